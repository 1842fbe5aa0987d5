/*
 * Converts between wide characters and UTF-8. encode chooses one to four bytes by the size of the
 * code point; decode reads the length from the first byte, collects the payload bits and then
 * checks that the result is a valid code point in its shortest form.
 */
#include "installer/Utf8.h"

namespace ZYR {

std::string Utf8::encode(const std::wstring& text)
{
    std::string out;
    for (wchar_t wc : text) {
        const char32_t c = static_cast<char32_t>(wc);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool Utf8::decode(const std::string& bytes, std::wstring& text, bool strict)
{
    // Smallest code point for each count of extra bytes. It rejects overlong forms: C0 AF yields
    // 0x2F, which is below 0x80.
    static const char32_t mMinimum[] = {0, 0x80, 0x800, 0x10000};
    text.clear();
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        // The top bits give the count of following bytes: 0xE2 >> 4 is 14, so two. A stray
        // continuation byte such as 0x82 gives -1.
        const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < bytes.size();
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Also refuses surrogates and values above U+10FFFF. For -1 the index becomes 0, so the
        // table is never read out of range.
        ok = ok && c >= mMinimum[extra < 0 ? 0 : extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (!ok) {
            if (strict) {
                // text keeps the characters decoded before the broken sequence.
                return false;
            }
            text += static_cast<wchar_t>(0xFFFD);
            // Skips a single byte, so a valid character right after the damage survives: E2 82 41
            // gives U+FFFD twice and then "A".
            ++i;
            continue;
        }
        text += static_cast<wchar_t>(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

} // namespace ZYR
