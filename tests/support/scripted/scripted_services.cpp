#include "tests/support/scripted/scripted_services.h"

#include <cctype>
#include <charconv>
#include <string>

namespace quire {
namespace {

// The C locale's spelling of a regional number, or nothing when it is not one:
// an optional sign, digits, and at most one separator with digits on one side at least.
std::optional<std::string> plainSpelling(const std::string& text, char separator)
{
    std::string plain;
    bool digits = false, separated = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            plain += c;
        } else if (c == separator && !separated) {
            separated = true;
            plain += '.';
        } else if ((c == '+' || c == '-') && i == 0) {
            plain += c;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return plain;
}

}  // namespace

bool ScriptedNumberServices::isNumeric(const std::string& text) const
{
    return plainSpelling(text, decimalSeparator).has_value();
}

// from_chars and to_chars ignore the C locale, which a QApplication sets from the user's
// environment: under a comma locale strtod would stop at the point and printf would write a comma.
double ScriptedNumberServices::toDouble(const std::string& text) const
{
    const std::string plain = plainSpelling(text, decimalSeparator).value();
    const char* first = plain.data();
    const char* const last = first + plain.size();
    if (first != last && *first == '+') ++first;  // from_chars takes a minus sign only
    double value = 0;
    std::from_chars(first, last, value);
    return value;
}

std::string ScriptedNumberServices::toText(double value) const
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string text(buffer, end);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

}  // namespace quire
