#pragma once
#include <memory>

#include "ui/Window.h"

namespace ZYR {

class IGraphicsAdapter;
class IGraphicsImage;
class KneeboardImage;

// The loaded pictures of one kneeboard image and its zoom window.
class KneeboardImageDrawer
{
public:
    // Loads the image, and the zoom image when it is another file.
    KneeboardImageDrawer(IGraphicsAdapter& graphics_adapter, const KneeboardImage& image);
    KneeboardImageDrawer(const KneeboardImageDrawer&) = delete;
    KneeboardImageDrawer& operator=(const KneeboardImageDrawer&) = delete;
    virtual ~KneeboardImageDrawer();

    void draw(int x1, int y1, int x2, int y2) const;
    // The picture's pixel size times its used fractions; 0 when it did not load.
    unsigned width() const;
    unsigned height() const;
    void set_width_perc(float ratio);
    void set_height_perc(float ratio);
    bool is_loaded() const;
    // Shows the zoom image in a window of its own, made on the first call.
    void zoom() const;
    const UI::Window* get_zoom_window() const { return mZoomWindow.get(); }

private:
    IGraphicsAdapter& mGraphics;
    const KneeboardImage& mImage;
    std::unique_ptr<IGraphicsImage> mPicture;
    // Null when the zoom image is the picture itself.
    std::unique_ptr<IGraphicsImage> mZoomPicture;
    mutable UI::Window::Handle<UI::Window> mZoomWindow;
};

} // namespace ZYR
