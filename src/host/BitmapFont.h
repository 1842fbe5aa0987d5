#pragma once
#include <map>
#include <string>

namespace ZYR {

class IGraphicsAdapter;
class IGraphicsImage;

// A font drawn from a PNG atlas and a BMFont text glyph file, for cockpit displays.
class BitmapFont
{
public:
    struct CharData {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xoffset = 0;
        // From the line's top down to the glyph's top.
        int yoffset = 0;
    };

    // base: a full path without extension; base.png is the atlas, base.fnt the glyphs.
    BitmapFont(IGraphicsAdapter& adapter, const char* base);
    virtual ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    // A pitch in pixels, or a negative value for proportional spacing.
    void set_monospaced(int pitch) { monospaced = pitch; }
    void set_default_scale(float scale) { default_scale = scale; }

    // x is the text's left end, y the top of its line; each returns the advance in pixels.
    // The text is UTF-8: a character of two bytes (as the degree sign) draws the glyph of its
    // code point; one the font lacks is drawn from glyphs it has, or left out.
    int write(const char* text, unsigned x, unsigned y) const;
    int write(const char* text, unsigned x, unsigned y, float alpha) const;
    int write(const char* text, unsigned x, unsigned y, float scale, int spacing, float alpha) const;
    int write(const char* text, unsigned x, unsigned y, float scale_x, float scale_y, int spacing, float alpha) const;

private:
    // The glyph for a character code, or null.
    const CharData* get_glyph(int id) const;
    static bool has_glyph(const void* font, char32_t code);
    void read_glyphs(const std::string& path);

    std::map<int, CharData*> glyphs;
    // The glyphs of the codes below 256 by code, which every readout draws: no search for one.
    const CharData* byte_glyphs[256] = {};
    IGraphicsImage* atlas = nullptr;
    int monospaced = -1;
    float default_scale = 1.0f;
    // A text as the glyphs can show it, kept from one text to the next.
    mutable std::string shown;
};

} // namespace ZYR
