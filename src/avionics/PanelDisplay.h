#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ZYR {

class BitmapFont;
class Color;
class PanelText;
class IGraphicsAdapter;
class ISimAdapter;

// The drawing hooks of a panel unit drawn into the 3-D cockpit: one callback in the host's
// gauge phase, the panel pass the host is drawing, and the unit's fonts from the package's
// image folder, each loaded once when the unit is built.
class PanelDisplay
{
public:
    // "sim/graphics/view/panel_render_type": the unlit face, then the lit segments.
    enum Pass : int {
        UNLIT = 1,
        LIT = 2
    };

    // Registers draw in the gauge phase; nothing is drawn without a graphics adapter.
    PanelDisplay(ISimAdapter& adapter, std::function<void()> draw);
    ~PanelDisplay();
    PanelDisplay(const PanelDisplay&) = delete;
    PanelDisplay& operator=(const PanelDisplay&) = delete;

    // True when the host draws this pass now; the graphics state for it is then set
    // (alpha blending only, depth writing as asked).
    bool begin_pass(Pass pass, bool depth_writing) const;
    // name: a font of the image folder without extension ("font/digital_red"); a negative
    // advance keeps proportional spacing. Null without a graphics or files adapter.
    std::unique_ptr<BitmapFont> load_font(const char* name, float scale, int advance) const;
    // False for an alpha that moves no channel of the 8-bit panel texture by half a step: a
    // display fading out ends on such values, and what they would draw cannot show.
    static bool shows(float alpha) { return alpha * 255.0f >= 0.5f; }
    // Fills the rectangle between two opposite corners.
    void fill(int x1, int y1, int x2, int y2, const Color& colour) const;
    // A timer readout: up to 59 s the short format of the seconds, then the long format of
    // minutes and seconds, from one hour on of hours and minutes.
    static const char* format_timer(PanelText& text, float seconds, const char* short_format, const char* long_format);

private:
    ISimAdapter& mAdapter;
    IGraphicsAdapter* mGraphics;
    unsigned mHandle = 0;
};

} // namespace ZYR
