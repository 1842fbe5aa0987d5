#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/IKneeboardEntryVisitor.h"

namespace ZYR {

class IGraphicsAdapter;
class KneeboardImageDrawer;
class KneeboardPage;

namespace UI {
class Window;
}

// Lays a kneeboard page out top-down in one walk and draws it into a window:
// every entry is drawn at the current offset below the window's top edge and
// moves it down by its own height.
class KneeboardPageDrawer : public IKneeboardEntryVisitor
{
public:
    KneeboardPageDrawer(IGraphicsAdapter& graphics_adapter, int y0);
    KneeboardPageDrawer(const KneeboardPageDrawer&) = delete;
    KneeboardPageDrawer& operator=(const KneeboardPageDrawer&) = delete;

    void visit(const KneeboardTitle& title) override;
    void visit(const KneeboardTodo& todo) override;
    void visit(const KneeboardLable& lable) override;
    void visit(const KneeboardImage& image) override;
    void visit(const KneeboardTable& table) override;
    ~KneeboardPageDrawer() override;

    void reset();
    // The page starts offset pixels below the window's top edge.
    void set_initial_y(int offset);
    void set_width(float width);
    void set_window(const UI::Window& window);
    void set_todo_start_counter(int value, int level);
    // A click relative to the window (y downwards), tested against the zoomable images.
    void on_click(int x, int y);

    int get_y() const { return y; }
    // How far below its start the page reaches when drawn at that width in the window,
    // worked out without drawing anything.
    static int measure_height(IGraphicsAdapter& graphics_adapter, const KneeboardPage& page, const UI::Window& window,
                              float width);
    bool is_click_pending() const { return click_pending; }
    const KneeboardImageDrawer* find_image_drawer(const std::string& path) const;

private:
    int text_width() const;
    // The text broken at words into lines no wider than the width (a word wider
    // than a line is cut), worked out once per entry and width.
    const std::vector<std::string>& lines_of(const void* entry, const std::string& text, int width);
    int measured(const std::string& text) const;

    IGraphicsAdapter& graphics_adapter;
    // By the image's path: each picture is loaded once for the drawer's life.
    std::map<std::string, std::unique_ptr<KneeboardImageDrawer>> image_drawers;
    std::map<std::pair<const void*, int>, std::vector<std::string>> wrapped;
    const UI::Window* window = nullptr;
    int indent_width = 15;
    float width = 0.0f;
    int margin = 20;
    int line_spacing = 12;
    int initial_y;
    int y;
    int todo_counters[3] = {1, 1, 1};
    int click_x = 0;
    int click_y = 0;
    bool click_pending = false;
    bool after_non_label = false;
    // Lays out only: the pictures are not drawn.
    bool measuring = false;
};

} // namespace ZYR
