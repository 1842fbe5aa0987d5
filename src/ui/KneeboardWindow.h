#pragma once
#include <string>
#include <vector>

#include "ui/GraphicalWindow.h"
#include "ui/KneeboardPageDrawer.h"

namespace ZYR {

class IGraphicsImage;
class ISimAdapter;
class ISound;
class Kneeboard;

namespace UI {

// The paper clipboard: one tab per section along the top, the current page,
// turn-page corners at the bottom, a page-turn sound and night dimming.
class KneeboardWindow : public GraphicalWindow
{
public:
    KneeboardWindow(Kneeboard& kneeboard, ISimAdapter& sim_adapter);
    ~KneeboardWindow() override;
    int manage_clicks(int x, int y, IWindow::MouseStatus status) override;
    void ondraw() override;

    const KneeboardPageDrawer& get_page_drawer() const { return page_drawer; }

private:
    // Black over the area by how far the cockpit lights are dimmed; none in daylight.
    void dim(int x1, int y1, int x2, int y2) const;
    void register_tab(int left, int tab_width, unsigned index);
    void register_corner(int cx, int cy, bool forward);
    void play_page_sound() const;
    // A tab's width for its label, measured again only when the label changed.
    int tab_width(unsigned index, const std::string& label);

    Kneeboard& kneeboard;
    ISimAdapter& sim_adapter;
    KneeboardPageDrawer page_drawer;
    int corner_offset = 20;
    bool fetched = false;
    IGraphicsImage* paper = nullptr;
    ISound* page_sound = nullptr;
    std::vector<std::string> tab_labels;
    std::vector<int> tab_widths;
};

} // namespace UI
} // namespace ZYR
