#include "host/GlyphFallback.h"

#include <cstddef>

namespace ZYR {

namespace {

// What stands for a character, first choice first: a choice is taken when the font has
// each of its characters.
struct Substitute {
    char32_t code;
    const char* choices[2];
};

const Substitute mSubstitutes[] = {
    {0x00A0, {" "}},              // no-break space
    {0x00A9, {"(C)"}},            // copyright sign
    {0x00AE, {"(R)"}},            // registered sign
    {0x00B1, {"+/-"}},            // plus-minus sign
    {0x00B2, {"2"}},              // superscript two
    {0x00B3, {"3"}},              // superscript three
    {0x00B7, {"."}},              // middle dot
    {0x00C6, {"AE"}},             // capital ae
    {0x00D7, {"x"}},              // multiplication sign
    {0x00DF, {"ss"}},             // sharp s
    {0x00E6, {"ae"}},             // small ae
    {0x00F7, {"/"}},              // division sign
    {0x2010, {"-"}},              // hyphen
    {0x2011, {"-"}},              // no-break hyphen
    {0x2013, {"-"}},              // en dash
    {0x2014, {"-"}},              // em dash
    {0x2018, {"'"}},              // left single quote
    {0x2019, {"'"}},              // right single quote
    {0x201C, {"\""}},             // left double quote
    {0x201D, {"\""}},             // right double quote
    {0x2022, {"\xC2\xB7", "*"}},  // bullet: a middle dot or a star
    {0x2026, {"..."}},            // ellipsis
    {0x2070, {"\xC2\xB0"}},       // superscript zero, which texts write for the degree sign
    {0x2122, {"TM"}},             // trade mark sign
    {0x2212, {"-"}},              // minus sign
};

// The letters U+00C0 to U+00FF without their marks; a space where the table above or nothing serves.
const char mPlainLetters[] = "AAAAAA CEEEEIIIIDNOOOOO OUUUUY  aaaaaa ceeeeiiiidnooooo ouuuuy y";

// The code point at `at` and the bytes it takes. A byte that starts no valid sequence is
// one character of its own, which no font has.
char32_t next(const unsigned char* at, std::size_t* length)
{
    const unsigned char lead = at[0];
    const int extra = lead < 0x80 ? 0
        : (lead & 0xE0) == 0xC0   ? 1
        : (lead & 0xF0) == 0xE0   ? 2
        : (lead & 0xF8) == 0xF0   ? 3
                                  : -1;
    *length = 1;
    if (extra < 0)
        return 0xFFFD;
    char32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1Fu : extra == 2 ? lead & 0x0Fu : lead & 0x07u;
    for (int k = 1; k <= extra; ++k) {
        if ((at[k] & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | (at[k] & 0x3Fu);
    }
    static const char32_t mLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < mLeast[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0xFFFD;
    *length = static_cast<std::size_t>(extra) + 1;
    return code;
}

bool is_layout(char32_t code)
{
    return code == U' ' || code == U'\n' || code == U'\r' || code == U'\t';
}

bool shows(char32_t code, GlyphFallback::HasGlyph has, const void* font)
{
    return is_layout(code) || has(font, code);
}

// Whether the font shows every character of one of our own substitutes.
bool shows_all(const char* text, GlyphFallback::HasGlyph has, const void* font)
{
    for (const auto* at = reinterpret_cast<const unsigned char*>(text); *at != 0;) {
        std::size_t length = 0;
        if (!shows(next(at, &length), has, font))
            return false;
        at += length;
    }
    return true;
}

// Adds what the font shows for a character it lacks: a substitute it has, or nothing.
void append_substitute(std::string& shown, char32_t code, GlyphFallback::HasGlyph has, const void* font)
{
    for (const Substitute& s : mSubstitutes) {
        if (s.code != code)
            continue;
        for (const char* choice : s.choices)
            if (choice != nullptr && shows_all(choice, has, font)) {
                shown += choice;
                return;
            }
        return;
    }
    if (code >= 0xC0 && code <= 0xFF) {
        const char letter = mPlainLetters[code - 0xC0];
        if (letter != ' ' && has(font, static_cast<unsigned char>(letter)))
            shown += letter;
    }
}

} // namespace

const char* GlyphFallback::fit(const char* text, HasGlyph has, const void* font, std::string& shown)
{
    if (text == nullptr)
        return text;
    const auto* begin = reinterpret_cast<const unsigned char*>(text);
    bool rewritten = false;
    for (const unsigned char* at = begin; *at != 0;) {
        std::size_t length = 0;
        const char32_t code = next(at, &length);
        const bool kept = shows(code, has, font);
        if (!kept && !rewritten) {
            // Only a text the font cannot show whole is copied.
            shown.assign(text, static_cast<std::size_t>(at - begin));
            rewritten = true;
        }
        if (kept && rewritten)
            shown.append(reinterpret_cast<const char*>(at), length);
        else if (!kept)
            append_substitute(shown, code, has, font);
        at += length;
    }
    return rewritten ? shown.c_str() : text;
}

} // namespace ZYR
