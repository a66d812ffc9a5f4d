#pragma once
// A file name is bytes, a Qt text UTF-16. QString::fromUtf8 and QFile::decodeName (the
// locale's, UTF-8 here) turn each byte that is no UTF-8 into U+FFFD, so a name such as
// "bad\xFF\xFEname.txt" could never come back to its file. Here such a byte becomes the lone
// low surrogate U+DC00 + byte (U+DC80 to U+DCFF), which no UTF-8 text can hold, and turns
// back into the same byte: a path shown in a text box reaches the file call exactly.
#include "platform/utf8_sequence.h"

#include <QString>

#include <string>
#include <string_view>

namespace quire {

namespace path_text_detail {

inline constexpr char16_t EscapedByte = 0xDC00;

}  // namespace path_text_detail

/// The path's bytes as a text: UTF-8 as itself, every other byte as its escape.
inline QString pathText(std::string_view bytes)
{
    using namespace path_text_detail;
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            text.append(QLatin1Char(static_cast<char>(*p++)));
            continue;
        }
        const Utf8Sequence sequence = decodeUtf8Sequence(p, end);
        if (sequence.length == 0) {
            text.append(QChar(static_cast<char16_t>(EscapedByte + *p++)));
            continue;
        }
        text.append(QStringView(QChar::fromUcs4(sequence.code)));
        p += sequence.length;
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
