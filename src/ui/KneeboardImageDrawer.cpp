/*
 * Loads a chart's pictures at construction, draws the page picture into a given rectangle and
 * opens the zoom view in a window that is built once and then shown again. The image description
 * is kept by reference and read again when that window is built, so it must outlive the drawer.
 */
#include "ui/KneeboardImageDrawer.h"

#include <set>
#include <string>

#include "core/Log.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/IGraphicsImage.h"
#include "ui/Image.h"
#include "ui/KneeboardImage.h"
#include "ui/Panel.h"

namespace ZYR {

namespace {

// A chart that is not installed is told once, on whichever page it stands.
void tell_if_missing(const IGraphicsImage& picture, const std::string& path)
{
    static std::set<std::string> told;
    // The insertion succeeds only for a path not yet in the set, and the order of the tests keeps
    // loaded pictures out of it.
    if (!picture.loaded() && told.insert(path).second)
        Log::log((std::string("Cannot load image ") + picture.error() + "\n").c_str());
}

} // namespace

KneeboardImageDrawer::KneeboardImageDrawer(IGraphicsAdapter& graphics_adapter, const KneeboardImage& image)
    : mGraphics(graphics_adapter)
    , mImage(image)
    , mPicture(graphics_adapter.new_image(image.get_path().c_str()))
{
    mPicture->load();
    tell_if_missing(*mPicture, image.get_path());
    if (image.get_zoom_path() != image.get_path()) {
        mZoomPicture.reset(graphics_adapter.new_image(image.get_zoom_path().c_str()));
        mZoomPicture->load();
        tell_if_missing(*mZoomPicture, image.get_zoom_path());
    }
}

KneeboardImageDrawer::~KneeboardImageDrawer() = default;

void KneeboardImageDrawer::draw(int x1, int y1, int x2, int y2) const
{
    // The picture takes unsigned coordinates, where -1 would turn into a huge number, so a
    // rectangle with any negative edge is not drawn at all.
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) {
        return;
    }
    mPicture->draw(static_cast<unsigned>(x1), static_cast<unsigned>(y1), static_cast<unsigned>(x2),
                   static_cast<unsigned>(y2));
}

unsigned KneeboardImageDrawer::width() const
{
    return mPicture->width();
}

unsigned KneeboardImageDrawer::height() const
{
    return mPicture->height();
}

// Reaches the page picture only: a separate zoom picture and a zoom window already built keep
// their shares.
void KneeboardImageDrawer::set_width_perc(float ratio)
{
    mPicture->set_width_perc(ratio);
}

void KneeboardImageDrawer::set_height_perc(float ratio)
{
    mPicture->set_height_perc(ratio);
}

bool KneeboardImageDrawer::is_loaded() const
{
    return mPicture->loaded();
}

void KneeboardImageDrawer::zoom() const
{
    if (!mZoomWindow) {
        const IGraphicsImage& picture = mZoomPicture ? *mZoomPicture : *mPicture;
        unsigned w = picture.width();
        unsigned h = picture.height();
        if (w == 0 || h == 0) {
            // Nothing to show: the zoom image did not load.
            return;
        }
        int left = 0, top = 0, right = 0, bottom = 0;
        mGraphics.get_main_screen_bounds(&left, &top, &right, &bottom);
        const int limit = top - bottom - 160;
        // A picture too tall for the screen shrinks in proportion. With a screen from 0 to 1080
        // the limit is 920, so 1200 by 1840 becomes 600 by 920. The width comes first because it
        // needs the old height.
        if (limit > 0 && h > static_cast<unsigned>(limit)) {
            w = w * static_cast<unsigned>(limit) / h;
            h = static_cast<unsigned>(limit);
        }
        mZoomWindow.reset(new UI::Window(mGraphics, "", w, h));
        mZoomWindow->set_position(IWindow::CENTER);
        const int margin = static_cast<int>(mZoomWindow->get_top_margin());
        mZoomWindow->add_control(
            new UI::Panel(mGraphics, 0, margin, static_cast<int>(w), static_cast<int>(h), Color::paperwhite));
        auto* image = new UI::Image(mGraphics, mImage.get_zoom_path(), "", 0, static_cast<unsigned>(margin), w, h);
        // The window's image is a separate object, so it is given the shares that the size above
        // was measured with.
        image->set_width_perc(picture.get_width_perc());
        image->set_height_perc(picture.get_height_perc());
        image->sharpen(true);
        mZoomWindow->add_control(image);
    }
    mZoomWindow->show();
}

} // namespace ZYR
