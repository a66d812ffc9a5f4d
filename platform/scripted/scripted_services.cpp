#include "platform/scripted/scripted_services.h"

#include <cctype>
#include <charconv>
#include <cstdio>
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

double ScriptedNumberServices::toDouble(const std::string& text) const
{
    const std::string plain = plainSpelling(text, decimalSeparator).value();
    return std::stod(plain);
}

std::string ScriptedNumberServices::toText(double value) const
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

}  // namespace quire
