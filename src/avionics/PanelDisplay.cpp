/*
 * Connects a panel unit's draw function to the host's gauge phase and gives it pass selection,
 * fonts, filled rectangles and timer texts. The draw function calls begin_pass for a pass and
 * draws its content only on true. Without a graphics adapter registration, fonts and fills all do
 * nothing.
 */
#include "avionics/PanelDisplay.h"

#include "avionics/PanelText.h"

#include <cmath>

#include "helpers/Strings.h"
#include "host/BitmapFont.h"
#include "host/IGraphicsAdapter.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"

namespace ZYR {

PanelDisplay::PanelDisplay(ISimAdapter& adapter, std::function<void()> draw)
    : mAdapter(adapter)
    , mGraphics(adapter.get_graphics_adapter())
{
    if (mGraphics != nullptr) {
        mHandle = mGraphics->register_draw_callback(IExtraGraphicsLibrary::GAUGES, std::move(draw));
    }
}

PanelDisplay::~PanelDisplay()
{
    // Handle 0 stands for no registration.
    if (mGraphics != nullptr && mHandle != 0) {
        mGraphics->unregister_draw_callback(mHandle);
    }
}

bool PanelDisplay::begin_pass(Pass pass, bool depth_writing) const
{
    if (mGraphics == nullptr || mAdapter.get_int(DataId::graphics_view_panel_render_type) != pass) {
        return false;
    }
    mGraphics->set_graphics_state(0, 0, 0, 0, 1, 0, depth_writing ? 1 : 0);
    return true;
}

std::unique_ptr<BitmapFont> PanelDisplay::load_font(const char* name, float scale, int advance) const
{
    const ISimFilesAdapter* files = mAdapter.get_files_adapter();
    if (mGraphics == nullptr || files == nullptr) {
        return nullptr;
    }
    // Starts as an empty string, so it is terminated even if nothing is written to it.
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    files->get_image_path(path, sizeof path, name);
    std::unique_ptr<BitmapFont> font(new BitmapFont(*mGraphics, path));
    font->set_default_scale(scale);
    font->set_monospaced(advance);
    return font;
}

void PanelDisplay::fill(int x1, int y1, int x2, int y2, const Color& colour) const
{
    if (mGraphics != nullptr) {
        mGraphics->draw_abs_rect(x1, y1, x2, y2, colour);
    }
}

const char* PanelDisplay::format_timer(PanelText& text, float seconds, const char* short_format,
                                       const char* long_format)
{
    // Values go to the formats as doubles, so these need floating conversions such as %.0f. A
    // reading of 59.5 already takes the long format, as 0 and 59.5.
    if (seconds <= 59.0f) {
        return text.of(short_format, static_cast<double>(seconds));
    }
    // 125 s gives 2 and 5. The seconds keep their fraction, so the format decides the rounding.
    if (seconds < 3600.0f) {
        return text.of(long_format, static_cast<double>(std::floor(seconds / 60.0f)),
                       static_cast<double>(std::fmod(seconds, 60.0f)));
    }
    // 3725 s gives 1 and 2: the odd 5 seconds are dropped, not rounded into the minutes.
    return text.of(long_format, static_cast<double>(std::floor(seconds / 3600.0f)),
                   static_cast<double>(std::floor(std::fmod(seconds, 3600.0f) / 60.0f)));
}

} // namespace ZYR
