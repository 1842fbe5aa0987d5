/*
 * Maps characters to unscaled atlas cells, and to drawn widths and line heights that follow the
 * scale set last.
 */
#include "host/GLFontDescriptor.h"

#include <utility>

namespace ZYR {

namespace {

bool in_atlas(char c)
{
    // Bytes from 0x80 up turn negative here and fail the range test, whether plain char is signed
    // or not.
    const signed char code = static_cast<signed char>(c);
    return code >= GLFontDescriptor::FIRST_CHAR && code <= GLFontDescriptor::LAST_CHAR;
}

} // namespace

GLFontDescriptor::GLFontDescriptor(unsigned x, unsigned y, unsigned cell_width, unsigned cell_height,
                                   unsigned chars_per_row)
    : x(x)
    , y(y)
    , cell_width(cell_width)
    , cell_height(cell_height)
    , line_height(cell_height)
    , chars_per_row(chars_per_row)
{
}

void GLFontDescriptor::set_chars_width(std::string chars, unsigned width)
{
    chars_width[std::move(chars)] = width;
}

unsigned GLFontDescriptor::get_x(char c) const
{
    if (!in_atlas(c) || chars_per_row == 0)
        return x;
    // With 10 characters per row, 'A' has index 65 - 33 = 32: column 2 here, row 3 in get_y.
    return x + static_cast<unsigned>(c - FIRST_CHAR) % chars_per_row * cell_width;
}

unsigned GLFontDescriptor::get_y(char c) const
{
    if (!in_atlas(c) || chars_per_row == 0)
        return y;
    return y + static_cast<unsigned>(c - FIRST_CHAR) / chars_per_row * cell_height;
}

unsigned GLFontDescriptor::get_cell_width(char c) const
{
    // Groups are searched in key order, so a character in two groups takes the width of the lower
    // key.
    for (const auto& group : chars_width)
        if (c != '\0' && group.first.find(c) != std::string::npos)
            return group.second;
    return cell_width / 2;
}

unsigned GLFontDescriptor::get_char_width(char c) const
{
    // The fraction is dropped: 7 at scale 1.5 gives 10.
    return static_cast<unsigned>(static_cast<float>(get_cell_width(c)) * scale);
}

unsigned GLFontDescriptor::get_line_height() const
{
    return static_cast<unsigned>(static_cast<float>(line_height) * scale);
}

} // namespace ZYR
