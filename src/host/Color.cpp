/*
 * Defines the named palette and converts colours from the 0-255 scale to the forms other code
 * needs: ratios for OpenGL and CSS text. The setters funnel into the four-component one, and both
 * to_css overloads into a single bounded formatter. Values are stored as given, so a component
 * outside 0-255 yields a ratio outside 0-1.
 */
#include "host/Color.h"

#include <cstdio>

#include "helpers/Helpers.h"

namespace ZYR {

const Color Color::red(255, 0, 0);
const Color Color::yellow(255, 255, 0);
const Color Color::green(0, 255, 0);
const Color Color::white(255, 255, 255);
const Color Color::lightGray(230, 230, 230);
const Color Color::gray(180, 180, 180);
const Color Color::paperwhite(255, 254, 250);
const Color Color::black(0, 0, 0);
const Color Color::darkorange(230, 114, 37);
const Color Color::orange(255, 102, 0);
const Color Color::cherryred(255, 0, 0);
const Color Color::darkgreen(44, 124, 12);
const Color Color::darkred(204, 0, 0);
const Color Color::avgas(167, 205, 251);
const Color Color::jeta1(255, 241, 153);
const Color Color::windowHandle(29, 34, 42);
const Color Color::windowCloseButton(225, 100, 92);
const Color Color::windowBackground(43, 53, 66);
const Color Color::panelBackground(35, 43, 54);
const Color Color::buttonBackgroundGray(75, 80, 89);
const Color Color::buttonBackgroundBlue(69, 119, 178);

float Color::get_red_ratio() const
{
    return red_value / 255.0f;
}
float Color::get_green_ratio() const
{
    return green_value / 255.0f;
}
float Color::get_blue_ratio() const
{
    return blue_value / 255.0f;
}
float Color::get_alpha_ratio() const
{
    return alpha_value / 255.0f;
}

void Color::set_color(Color const& other)
{
    set_color(other.red_value, other.green_value, other.blue_value, other.alpha_value);
}

void Color::set_color(float red, float green, float blue)
{
    // 255 is fully opaque on this scale, so any earlier alpha is lost.
    set_color(red, green, blue, 255.0f);
}

void Color::set_color(float red, float green, float blue, float alpha)
{
    red_value = red;
    green_value = green;
    blue_value = blue;
    alpha_value = alpha;
}

bool Color::equals(Color const& other) const
{
    // Alpha counts too: two colours that differ only in opacity are not equal.
    return Helpers::float_eq(blue_value, other.blue_value) && Helpers::float_eq(red_value, other.red_value) &&
        Helpers::float_eq(green_value, other.green_value) && Helpers::float_eq(alpha_value, other.alpha_value);
}

void Color::to_opengl_rgb_array(float (&out)[3]) const
{
    out[0] = get_red_ratio();
    out[1] = get_green_ratio();
    out[2] = get_blue_ratio();
}

void Color::to_opengl_rgba_array(float (&out)[4]) const
{
    out[0] = get_red_ratio();
    out[1] = get_green_ratio();
    out[2] = get_blue_ratio();
    out[3] = get_alpha_ratio();
}

namespace {

// Never writes past size, even should the text not fit.
int format_css(char* out, std::size_t size, float red, float green, float blue)
{
    // The format rounds to whole numbers and leaves alpha out, so 114.4 appears as 114.
    int n = std::snprintf(out, size, "rgb(%.0f, %.0f, %.0f)", red, green, blue);
    if (n < 0) {
        if (size > 0)
            out[0] = '\0';
        return 0;
    }
    // On truncation snprintf returns the length the full text would have had. The clamp gives the
    // length actually stored: "rgb(255, 0, 0)" has 14 characters, but with a size of 8 the result
    // is 7.
    return static_cast<std::size_t>(n) < size ? n : static_cast<int>(size) - 1;
}

} // namespace

int Color::to_css(char* out) const
{
    return format_css(out, CSS_BUFFER_SIZE, red_value, green_value, blue_value);
}

std::string Color::to_css() const
{
    char buffer[CSS_BUFFER_SIZE];
    // The returned length is that of the stored text, so the string is built without searching for
    // its end.
    int n = to_css(buffer);
    return std::string(buffer, static_cast<std::size_t>(n));
}

} // namespace ZYR
