#pragma once
#include <string>

namespace ZYR {

// Texts are UTF-8 and fonts hold only some characters: a character a font has no
// glyph for is drawn from characters it has ("TM" for the trade mark sign, "e" for
// "é"), or left out, rather than as a font's replacement mark.
class GlyphFallback
{
public:
    // Whether the font has a glyph for the code point.
    using HasGlyph = bool (*)(const void* font, char32_t code);

    GlyphFallback() = delete;

    // The text itself when the font has each of its characters; otherwise the text as the
    // font can show it, written into `shown`, whose storage serves the next text too.
    // Spaces and line breaks always stay: they place glyphs, they are none.
    static const char* fit(const char* text, HasGlyph has, const void* font, std::string& shown);
};

} // namespace ZYR
