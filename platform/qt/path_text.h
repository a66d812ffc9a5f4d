#pragma once
// A file name is bytes, a Qt text UTF-16. QString::fromUtf8 and QFile::decodeName (the
// locale's, UTF-8 here) turn each byte that is no UTF-8 into U+FFFD, so a name such as
// "bad\xFF\xFEname.txt" could never come back to its file. Here such a byte becomes the lone
// low surrogate U+DC00 + byte (U+DC80 to U+DCFF), which no UTF-8 text can hold, and turns
// back into the same byte: a path shown in a text box reaches the file call exactly.
#include <QString>

#include <string>
#include <string_view>

namespace quire {

namespace path_text_detail {

inline constexpr char16_t EscapedByte = 0xDC00;

/// The length of the well-formed UTF-8 sequence at the start of the bytes, 0 when there is none.
inline std::size_t sequenceLength(std::string_view bytes)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto follows = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < bytes.size() && at(i) >= low && at(i) <= high;
    };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong forms, and no surrogates, which UTF-8 may not carry.
        const bool second = lead == 0xE0 ? follows(1, 0xA0) : lead == 0xED ? follows(1, 0x80, 0x9F) : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const bool second = lead == 0xF0 ? follows(1, 0x90) : lead == 0xF4 ? follows(1, 0x80, 0x8F) : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

}  // namespace path_text_detail

/// The path's bytes as a text: UTF-8 as itself, every other byte as its escape.
inline QString pathText(std::string_view bytes)
{
    using namespace path_text_detail;
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const std::size_t length = sequenceLength(bytes);
        if (length == 0) {
            text.append(QChar(static_cast<char16_t>(EscapedByte + static_cast<unsigned char>(bytes[0]))));
            bytes.remove_prefix(1);
            continue;
        }
        text.append(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length)));
        bytes.remove_prefix(length);
    }
    return text;
}

/// The text as the path's bytes: the escapes as the bytes they stand for, the rest as UTF-8.
inline std::string pathBytes(const QString& text)
{
    using namespace path_text_detail;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype plainFrom = 0;
    const auto flushPlain = [&](qsizetype to) {
        bytes += QStringView(text).sliced(plainFrom, to - plainFrom).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        const bool escaped = unit >= EscapedByte + 0x80 && unit <= EscapedByte + 0xFF &&
                             !(i > 0 && QChar::isHighSurrogate(text.at(i - 1).unicode()));
        if (!escaped) continue;
        flushPlain(i);
        bytes += static_cast<char>(unit - EscapedByte);
        plainFrom = i + 1;
    }
    flushPlain(text.size());
    return bytes;
}

}  // namespace quire
