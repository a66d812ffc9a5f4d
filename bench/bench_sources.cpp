#include "bench/bench_sources.h"

#include "platform/ansi_code_page.h"

#include <iconv.h>

#include <array>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string_view>

namespace quire::bench {
namespace {

constexpr std::string_view CrLf = "\r\n";

// Words of both alphabets, so that the novel holds the high windows-1251 bytes a Russian
// book has and the plain ASCII of names and quotations.
constexpr std::array RussianWords = {
    "и", "в", "не", "он", "на", "что", "она", "как", "было", "сказал", "время", "человек", "глаза",
    "рука", "дом", "жизнь", "теперь", "никогда", "письмо", "дорога", "утром", "вечером", "тихо",
    "говорил", "думала", "Петербург", "Москва", "граф", "княжна", "сердце", "молча", "снова",
};
constexpr std::array LatinWords = {
    "the", "of", "and", "Paris", "London", "monsieur", "madame", "bien", "sur", "ja", "nein",
    "quod", "erat", "demonstrandum", "sir", "yes", "merci", "adieu",
};

/// How the Russian words are written: in the page's code page, or as a UTF-8 file has them.
enum class Encoding { Windows1251, Utf8 };

class ProseWriter {
public:
    explicit ProseWriter(std::uint64_t seed, Encoding encoding = Encoding::Windows1251)
        : random_(seed), utf8_(encoding == Encoding::Utf8)
    {
        for (const char* word : RussianWords) russian_.push_back(utf8_ ? std::string(word) : toAnsi(word));
    }

    /// Appends words and spaces until text has grown by length bytes, the last word cut to fit
    /// (in UTF-8 between two characters, a space filling what is left).
    void appendWords(std::string& text, std::size_t length)
    {
        const std::size_t end = text.size() + length;
        while (text.size() < end) {
            if (text.size() + 1 < end && !text.empty() && text.back() != ' ' && text.back() != '\n') text += ' ';
            const std::string_view word = nextWord();
            std::size_t cut = std::min(word.size(), end - text.size());
            while (utf8_ && cut > 0 && cut < word.size() && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
            if (cut == 0) text += ' ';
            else text.append(word.substr(0, cut));
        }
    }

    /// A length drawn evenly from half the mean to one and a half times the mean.
    std::size_t lengthAround(std::size_t mean)
    {
        return std::uniform_int_distribution<std::size_t>(mean / 2, mean + mean / 2)(random_);
    }

private:
    std::string_view nextWord()
    {
        const auto pick = std::uniform_int_distribution<std::size_t>(0, 99)(random_);
        if (pick < 70) return russian_[pick % russian_.size()];
        return LatinWords[pick % LatinWords.size()];
    }

    std::mt19937_64 random_;
    bool utf8_;
    std::vector<std::string> russian_;
};

// Writes through a buffer of a few megabytes, so that no source is ever held whole here.
class SourceFile {
public:
    explicit SourceFile(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "wb"))
    {
        if (file_ == nullptr) throw std::runtime_error("cannot write " + path);
    }
    ~SourceFile()
    {
        if (file_ != nullptr) std::fclose(file_);
    }
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    /// The buffer to append to; flush() hands it to the file.
    std::string& buffer() { return buffer_; }
    /// Writes the buffer out once it holds a few megabytes, or always when forced.
    void flush(bool force = false)
    {
        if (!force && buffer_.size() < (4u << 20)) return;
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
            throw std::runtime_error("cannot write " + path_);
        written_ += buffer_.size();
        buffer_.clear();
    }
    /// Flushes and closes; returns the bytes written.
    std::uint64_t finish()
    {
        flush(true);
        const bool ok = std::fclose(file_) == 0;
        file_ = nullptr;
        if (!ok) throw std::runtime_error("cannot write " + path_);
        return written_;
    }

private:
    std::string path_;
    std::FILE* file_;
    std::string buffer_;
    std::uint64_t written_ = 0;
};

struct ProseShape {
    std::int64_t paragraphs;
    std::size_t meanBytes;  ///< of a paragraph with its CR LF
};

BenchSource writeProse(const std::string& name, const std::string& path, ProseShape shape, std::uint64_t seed,
                       Encoding encoding = Encoding::Windows1251)
{
    ProseWriter writer(seed, encoding);
    SourceFile file(path);
    for (std::int64_t i = 0; i < shape.paragraphs; ++i) {
        writer.appendWords(file.buffer(), writer.lengthAround(shape.meanBytes) - CrLf.size());
        file.buffer().append(CrLf);
        file.flush();
    }
    return {name, path, file.finish(), shape.paragraphs + 1};
}

BenchSource writeSingleLine(const std::string& path, std::size_t bytes)
{
    ProseWriter writer(3);
    SourceFile file(path);
    constexpr std::size_t Chunk = 1u << 20;
    for (std::size_t done = 0; done < bytes; done += Chunk) {
        writer.appendWords(file.buffer(), std::min(Chunk, bytes - done));
        file.flush();
    }
    return {"single line", path, file.finish(), 1};
}

BenchSource writeEmptyLines(const std::string& path, std::int64_t lines)
{
    SourceFile file(path);
    for (std::int64_t i = 0; i < lines; ++i) {
        file.buffer().append(CrLf);
        file.flush();
    }
    return {"empty lines", path, file.finish(), lines + 1};
}

/// UTF-8 text, all of it in the code page, in that code page.
std::string inCodePage(const std::string& utf8, const char* codePage)
{
    const iconv_t cd = iconv_open(codePage, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no code page ") + codePage);
    std::string out(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    char* outPtr = out.data();
    std::size_t inLeft = utf8.size(), outLeft = out.size();
    const bool whole = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!whole) throw std::runtime_error(std::string("the novel is not all in ") + codePage);
    out.resize(out.size() - outLeft);
    return out;
}

/// The file's text in a code page of one byte a character, written beside it: the same book
/// in that code page.
BenchSource writeTwin(const BenchSource& utf8, const char* codePage, const std::string& name, const std::string& path)
{
    std::FILE* in = std::fopen(utf8.path.c_str(), "rb");
    if (in == nullptr) throw std::runtime_error("cannot read " + utf8.path);
    std::string text(utf8.bytes, '\0');
    const bool read = std::fread(text.data(), 1, text.size(), in) == text.size();
    std::fclose(in);
    if (!read) throw std::runtime_error("cannot read " + utf8.path);
    SourceFile file(path);
    file.buffer() = inCodePage(text, codePage);
    return {name, path, file.finish(), utf8.passes};
}

}  // namespace

std::vector<const BenchSource*> BenchSources::all() const
{
    return {&novel, &novelUtf8, &paragraphsTenth, &paragraphs, &paragraphsUtf8, &singleLine, &emptyLines};
}

BenchSource writeUtf8Paragraphs(const std::string& folder, SourceScale scale)
{
    return writeProse("paragraphs UTF-8", folder + "/paragraphs-utf8.txt",
                      {scale == SourceScale::Full ? 1'000'000 : 5'000, 80}, 2, Encoding::Utf8);
}

EncodedSources writeEncodedSources(const std::string& folder, SourceScale scale)
{
    EncodedSources sources;
    // Some 800 bytes make 500 characters where seven words in ten are Russian.
    sources.novelUtf8 = writeProse("novel UTF-8", folder + "/novel-16mb-utf8.txt",
                                   {scale == SourceScale::Full ? 20'000 : 1'000, 800}, 4, Encoding::Utf8);
    sources.novelWindows1251 = writeTwin(sources.novelUtf8, "windows-1251", "novel 1251", folder + "/novel-16mb-1251.txt");
    sources.novelKoi8r = writeTwin(sources.novelUtf8, "KOI8-R", "novel KOI8-R", folder + "/novel-16mb-koi8r.txt");
    sources.paragraphsUtf8 = writeUtf8Paragraphs(folder, scale);
    return sources;
}

BenchSource writeNovel(const std::string& folder, SourceScale scale)
{
    return writeProse("novel", folder + "/novel.txt", {scale == SourceScale::Full ? 20'000 : 1'000, 470}, 1);
}

BenchSources writeBenchSources(const std::string& folder, SourceScale scale)
{
    const bool full = scale == SourceScale::Full;
    const std::int64_t million = full ? 1'000'000 : 5'000;
    BenchSources sources;
    sources.novel = writeNovel(folder, scale);
    sources.novelUtf8 = writeProse("novel UTF-8", folder + "/novel-utf8.txt", {full ? 20'000 : 1'000, 470}, 1, Encoding::Utf8);
    sources.paragraphsTenth = writeProse("paragraphs/10", folder + "/paragraphs-tenth.txt", {million / 10, 80}, 2);
    sources.paragraphs = writeProse("paragraphs", folder + "/paragraphs.txt", {million, 80}, 2);
    sources.paragraphsUtf8 = writeUtf8Paragraphs(folder, scale);
    sources.singleLine = writeSingleLine(folder + "/single-line.txt", full ? 100'000'000 : 1'000'000);
    sources.emptyLines = writeEmptyLines(folder + "/empty-lines.txt", million);
    if (full) sources.gigabyte = writeProse("1 GB novel", folder + "/gigabyte.txt", {2'200'000, 470}, 4);
    return sources;
}

}  // namespace quire::bench
