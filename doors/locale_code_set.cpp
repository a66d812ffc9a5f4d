#include "doors/locale_code_set.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>

namespace quire {
namespace {

constexpr const char* Utf8 = "UTF-8";
/// glibc's name of the code set of C and POSIX.
constexpr std::string_view Ascii = "ANSI_X3.4-1968";

/// An iconv descriptor for one conversion, closed at the end.
class Converter {
public:
    Converter(const std::string& to, const std::string& from) : cd_(::iconv_open(to.c_str(), from.c_str())) {}
    ~Converter()
    {
        if (opened()) ::iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    /// Converts the text, handing what it holds so far to the choice at each character iconv
    /// refuses: false from the choice gives up, true skips the character (UTF-8) and goes on.
    template <typename OnRefused>
    std::optional<std::string> convert(std::string_view text, OnRefused onRefused)
    {
        std::string out;
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char buffer[256];
        bool flushed = false;
        while (!flushed) {
            char* next = buffer;
            std::size_t room = sizeof buffer;
            // Once the text is through, one call with no input ends the output's shift state.
            flushed = inLeft == 0;
            const std::size_t done = ::iconv(cd_, flushed ? nullptr : &in, &inLeft, &next, &room);
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(next - buffer));
            if (done != static_cast<std::size_t>(-1)) continue;
            flushed = false;
            if (error == E2BIG) continue;
            if (!onRefused(out)) return std::nullopt;
            do {
                ++in;
                --inLeft;
            } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
        }
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

LocaleCodeSet::LocaleCodeSet(std::string name) : name_(std::move(name)) {}

LocaleCodeSet LocaleCodeSet::utf8()
{
    return LocaleCodeSet(Utf8);
}

LocaleCodeSet LocaleCodeSet::ofEnvironment()
{
    // A locale of its own rather than setlocale: the process's locale stays C for the rest.
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return utf8();
    const std::string name = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
    return name.empty() || name == Ascii ? utf8() : LocaleCodeSet(name);
}

const LocaleCodeSet& environmentCodeSet()
{
    static const LocaleCodeSet codeSet = LocaleCodeSet::ofEnvironment();
    return codeSet;
}

bool LocaleCodeSet::isUtf8() const
{
    return name_ == Utf8 || name_ == "utf8" || name_ == "UTF8";
}

std::optional<std::string> LocaleCodeSet::toUtf8(std::string_view text) const
{
    Converter converter(Utf8, name_);
    if (!converter.opened()) return std::nullopt;
    return converter.convert(text, [](std::string&) { return false; });
}

std::string LocaleCodeSet::fromUtf8(std::string_view utf8) const
{
    if (isUtf8()) return std::string(utf8);
    Converter transliterating(name_ + "//TRANSLIT", Utf8);
    if (!transliterating.opened()) return std::string(utf8);
    // What even transliteration cannot write is a question mark, one for each character.
    std::optional<std::string> text = transliterating.convert(utf8, [&](std::string& out) {
        out += '?';
        return true;
    });
    return *text;
}

}  // namespace quire
