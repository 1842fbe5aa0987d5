#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/Control.h"

namespace ZYR {

class IGraphicsImage;
class ISimAdapter;

namespace UI {

class MissingPicture;

// A PNG picture, loaded on its first draw, with an optional tooltip (the
// control's text) shown while the mouse is over it.
class Image : public Control
{
public:
    using ClickFunction = std::function<IWindow::HandlerResult(int x, int y)>;

    Image(IGraphicsAdapter& graphics_adapter, const std::string& path, const std::string& tooltip, unsigned x,
          unsigned y, unsigned width, unsigned height);
    ~Image() override;
    bool handle_mouse(int x, int y, IWindow::MouseStatus status, void* context) override;
    void draw_gl(const Window& window) override;

    void on_click(ClickFunction function);
    void sharpen(bool sharp);
    void set_width_perc(float perc);
    void set_height_perc(float perc);
    void dim_at_night(bool dim) { dim_at_night_on = dim; }
    void set_proxy(const ISimAdapter& proxy) { sim_adapter = &proxy; }

private:
    void draw_tooltip(int X, int top, int X2, int bottom);

    std::unique_ptr<IGraphicsImage> image;
    std::string path;
    bool load_attempted = false;
    bool dim_at_night_on = false;
    float tooltip_width = -1.0f;
    // The place of a picture that did not load, measured on its first draw.
    std::unique_ptr<MissingPicture> missing;
    const ISimAdapter* sim_adapter = nullptr;
    ClickFunction click_function = [](int, int) { return IWindow::NOT_HANDLED; };
};

} // namespace UI
} // namespace ZYR
