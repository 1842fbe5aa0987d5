#pragma once
#include <string>
#include <vector>

#include "ui/Control.h"

namespace ZYR {

class Color;

namespace UI {

// A bar filled by a value within its bounds: from the left when wider than
// high, else from the bottom up; horizontal bars may carry labelled notches,
// whose labels below the bar the control's height then takes in.
class Progress : public Control
{
public:
    Progress(IGraphicsAdapter& graphics_adapter, unsigned x, unsigned y, unsigned width);
    Progress(IGraphicsAdapter& graphics_adapter, unsigned x, unsigned y, unsigned width, unsigned height);
    ~Progress() override = default;
    void draw_gl(const Window& window) override;

    void min_value(float value) { min_v = value; }
    void max_value(float value) { max_v = value; }
    // Kept within the bounds.
    void value(float value);
    float value() const { return current; }
    void set_alpha(float ratio) { fill_alpha = ratio; }
    void set_color_rgb(float red, float green, float blue);
    void set_color(const Color& colour);
    // A step of 0 or less keeps the previous step.
    void set_notches(float first, float last, float step);
    // The filled share of the bar, 0 to 1; 0 when the bounds are equal.
    float get_fill_ratio() const;

private:
    // Room below the bar for the notch labels.
    static constexpr int LABEL_ROW = 21;

    bool has_notches() const;
    void draw_notches(int X, int w, int top, int bottom) const;

    int bar_height;
    float min_v = 0.0f;
    float max_v = 100.0f;
    float current = 50.0f;
    float fill_red = 1.0f;
    float fill_green = 1.0f;
    float fill_blue = 1.0f;
    float fill_alpha = 0.35f;
    float notch_first = -1.0f;
    float notch_last = -1.0f;
    float notch_step = -1.0f;
    struct NotchLabel {
        std::string text;
        int width;
    };
    std::vector<NotchLabel> notch_labels;
};

} // namespace UI
} // namespace ZYR
