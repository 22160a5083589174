/*
 * Turns stored bytes into text for widgets and back. BytesToDisplay works from the front: it takes
 * a sequence that Utf8SequenceLength accepts as one character, and otherwise sends a single byte
 * through Cp1252ToUnicode. DisplayToBytes writes UTF-8 alone, so byte 0xE9, shown as its
 * Windows-1252 letter, comes back as the two bytes C3 A9.
 */
#include "text_codec.h"

namespace afx {
namespace {

// Windows-1252 for 0x80..0x9F; the five unassigned bytes map to the C1
// control of the same value, as the old platform's conversion did.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t Cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kCp1252High[byte - 0x80];
    // Outside 0x80..0x9F, Windows-1252 has the same values as Unicode.
    return byte;
}

// Length of the well-formed UTF-8 sequence at the start of s, or 0.
int Utf8SequenceLength(std::string_view s, char32_t& codePoint)
{
    // s must hold at least one byte, as s[0] is read without a check.
    const auto b0 = static_cast<unsigned char>(s[0]);
    int length = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, codePoint = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, codePoint = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, codePoint = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < static_cast<std::size_t>(length))
        return 0;
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80)
            return 0;
        // For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // min rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (codePoint < min || codePoint > 0x10FFFF || surrogate)
        return 0;
    return length;
}

}  // namespace

QString BytesToDisplay(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        char32_t codePoint = 0;
        int length = Utf8SequenceLength(bytes, codePoint);
        if (length == 0) {
            text.append(QChar(Cp1252ToUnicode(static_cast<unsigned char>(bytes[0]))));
            // Only the one byte is consumed, so a valid sequence right after it is still
            // recognised.
            length = 1;
        } else {
            text.append(QString::fromUcs4(&codePoint, 1));
        }
        bytes.remove_prefix(static_cast<std::size_t>(length));
    }
    return text;
}

std::string DisplayToBytes(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace afx
