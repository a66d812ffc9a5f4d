#pragma once
// Number conversions in the user's regional settings (decimal separator and so on).
#include <string>

namespace quire {

class NumberServices {
public:
    virtual ~NumberServices() = default;
    /// True when the text reads as a number in the regional format.
    virtual bool isNumeric(const std::string& text) const = 0;
    /// The text's value; only called on a text that passed isNumeric.
    virtual double toDouble(const std::string& text) const = 0;
    /// The number written in the regional format.
    virtual std::string toText(double value) const = 0;
};

}  // namespace quire
