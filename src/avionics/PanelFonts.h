#pragma once

#include <memory>

namespace ZYR {

class BitmapFont;
class PanelDisplay;

// The fonts of displays whose screens hold them by reference, so that there is always one.
class PanelFonts
{
public:
    PanelFonts() = delete;

    // The display's font, or one that draws nothing when the host has no drawing.
    static std::unique_ptr<BitmapFont> load(const PanelDisplay& display, const char* name, float scale, int advance);
};

} // namespace ZYR
