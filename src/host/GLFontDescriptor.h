#pragma once
#include <map>
#include <string>

namespace ZYR {

// One face of the report font: glyphs '!' to '}' on a fixed grid of an atlas,
// each as wide as its width group says.
class GLFontDescriptor
{
public:
    GLFontDescriptor(unsigned x, unsigned y, unsigned cell_width, unsigned cell_height, unsigned chars_per_row);
    virtual ~GLFontDescriptor() = default;

    void set_line_height(unsigned height) { line_height = height; }
    // A group with the same characters is replaced.
    void set_chars_width(std::string chars, unsigned width);
    // Only the scale changes after construction; writing with a scale is const.
    void set_scale(float value) const { scale = value; }

    // The atlas position of the character's cell; the face's origin outside '!' to '}'.
    unsigned get_x(char c) const;
    unsigned get_y(char c) const;
    // Unscaled width in the atlas; half a cell for characters of no group.
    unsigned get_cell_width(char c) const;
    unsigned get_char_width(char c) const;
    unsigned get_cell_height() const { return cell_height; }
    unsigned get_line_height() const;

    static constexpr int FIRST_CHAR = '!';
    static constexpr int LAST_CHAR = '}';

private:
    unsigned x;
    unsigned y;
    unsigned cell_width;
    unsigned cell_height;
    unsigned line_height;
    unsigned chars_per_row;
    mutable float scale = 1.0f;
    std::map<std::string, unsigned> chars_width;
};

} // namespace ZYR
