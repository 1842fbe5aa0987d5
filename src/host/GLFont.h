#pragma once
#include <string>

#include "host/GLFontDescriptor.h"

namespace ZYR {

class IGraphicsAdapter;
class IGraphicsImage;
class ISimFilesAdapter;

// The face of the report font; any value other than 0, 1 and 3 means NORMAL.
enum FontType : int {
    SMALL = 0,
    SMALL_BOLD = 1,
    NORMAL = 2,
    NORMAL_BOLD = 3
};

// The maintenance report's font: four faces cut from the atlas "menu/fonts.png".
class GLFont
{
public:
    GLFont(IGraphicsAdapter& adapter, ISimFilesAdapter const& files);
    virtual ~GLFont() = default;
    GLFont(const GLFont&) = delete;
    GLFont& operator=(const GLFont&) = delete;

    // x is where the text starts, y the reference height of its first line (two
    // thirds of a line above, one third below); spaces wrap at wrap_width.
    // Each returns the text's width on one line.
    unsigned write(const char* text, unsigned x, unsigned y, unsigned wrap_width) const;
    unsigned write(const char* text, unsigned x, unsigned y, unsigned wrap_width, FontType type) const;
    unsigned write(const char* text, unsigned x, unsigned y, unsigned wrap_width, float scale, FontType type) const;
    // At the scale the face was last written with.
    unsigned measure_string(const char* text, FontType type) const;
    const GLFontDescriptor& typeToDescriptor(FontType type) const;

private:
    // ASCII: a character outside the atlas's range takes half a cell, blank.
    static bool has_glyph(const void* font, char32_t code);

    IGraphicsImage* atlas = nullptr;
    GLFontDescriptor faces[4];
    // A text as the faces can show it, kept from one text to the next.
    mutable std::string shown;
};

} // namespace ZYR
