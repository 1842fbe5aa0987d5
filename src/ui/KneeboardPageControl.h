#pragma once
#include "ui/Control.h"
#include "ui/KneeboardPageDrawer.h"

namespace ZYR {

class KneeboardPage;

namespace UI {

// One kneeboard page on paper white inside any window. Lay it out from the
// window's left edge: the drawer places text from there and centres titles on
// the window. Its images do not zoom.
class KneeboardPageControl : public Control
{
public:
    KneeboardPageControl(IGraphicsAdapter& graphics_adapter, const KneeboardPage& page, unsigned x, unsigned y,
                         unsigned width, unsigned height);
    ~KneeboardPageControl() override;
    void draw_gl(const Window& window) override;

private:
    const KneeboardPage& page;
    KneeboardPageDrawer drawer;
};

} // namespace UI
} // namespace ZYR
