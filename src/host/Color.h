#pragma once
#include <cstddef>
#include <string>

namespace ZYR {

// An RGBA colour, components on the 0-255 scale, neither clamped nor rounded.
class Color
{
public:
    // constexpr so that the palette is constant-initialised, valid before any code runs.
    constexpr Color(float red, float green, float blue)
        : Color(red, green, blue, 255.0f)
    {
    }
    constexpr Color(float red, float green, float blue, float alpha)
        : red_value(red)
        , blue_value(blue)
        , green_value(green)
        , alpha_value(alpha)
    {
    }
    virtual ~Color() = default;

    float get_red() const { return red_value; }
    float get_green() const { return green_value; }
    float get_blue() const { return blue_value; }
    float get_alpha() const { return alpha_value; }
    float get_red_ratio() const;
    float get_green_ratio() const;
    float get_blue_ratio() const;
    float get_alpha_ratio() const;

    void set_red(float value) { red_value = value; }
    void set_green(float value) { green_value = value; }
    void set_blue(float value) { blue_value = value; }
    void set_alpha(float value) { alpha_value = value; }
    void set_color(Color const& other);
    // Alpha goes back to opaque.
    void set_color(float red, float green, float blue);
    void set_color(float red, float green, float blue, float alpha);

    bool equals(Color const& other) const;
    void to_opengl_rgb_array(float (&out)[3]) const;
    void to_opengl_rgba_array(float (&out)[4]) const;

    // Holds the css text of any colour: three floats of up to 40 characters each and the frame.
    static constexpr std::size_t CSS_BUFFER_SIZE = 160;
    // Writes "rgb(r, g, b)" into out, which holds CSS_BUFFER_SIZE characters; returns its length.
    int to_css(char* out) const;
    std::string to_css() const;

    static const Color red;
    static const Color yellow;
    static const Color green;
    static const Color white;
    static const Color lightGray;
    static const Color gray;
    static const Color paperwhite;
    static const Color black;
    static const Color darkorange;
    static const Color orange;
    static const Color cherryred;
    static const Color darkgreen;
    static const Color darkred;
    static const Color avgas;
    static const Color jeta1;
    static const Color windowHandle;
    static const Color windowCloseButton;
    static const Color windowBackground;
    static const Color panelBackground;
    static const Color buttonBackgroundGray;
    static const Color buttonBackgroundBlue;

private:
    // Blue is declared before green; constructors and setters take red, green, blue.
    float red_value;
    float blue_value;
    float green_value;
    float alpha_value;
};

} // namespace ZYR
