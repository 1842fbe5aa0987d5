#pragma once

#include <memory>

namespace ZYR {

class BitmapFont;
class ISimAdapter;

// The bitmap fonts of the panel units' displays, from the package's image folder.
class PanelFonts
{
public:
    PanelFonts() = delete;

    // A font of the image folder ("font/digital_red"): pitch in pixels, or negative for
    // proportional spacing. Missing files, or a host without drawing, draw nothing.
    static std::unique_ptr<BitmapFont> load(const ISimAdapter& adapter, const char* name, float scale, int pitch);
};

} // namespace ZYR
