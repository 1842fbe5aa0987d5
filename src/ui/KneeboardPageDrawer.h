#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/Color.h"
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
    // Resets, then draws the page: laid out again only when the page or any kneeboard's contents,
    // the window's place, the widths, the start, the numbering or what came before it changed;
    // otherwise its texts, lines and pictures are drawn again as they were laid out, with
    // nothing measured.
    void draw_page(const KneeboardPage& page);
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
    // One drawing of a laid-out page, on the screen.
    struct Drawn {
        enum Kind {
            TEXT,
            LINE,
            PICTURE
        };
        Kind kind;
        std::string text;
        Color colour;
        int x1, y1, x2, y2;
        // The wrap width of a text, the width of a line.
        int width;
        const KneeboardImageDrawer* picture;
        // A picture that zooms on a press inside it (relative to the window, y downwards).
        bool zooms;
        float zoom_left;
        int zoom_top, zoom_width, zoom_height;
    };
    // What a page's layout depends on besides the page itself.
    struct LayoutInputs {
        const KneeboardPage* page = nullptr;
        const UI::Window* window = nullptr;
        int window_x = 0;
        int window_y = 0;
        float width = 0.0f;
        unsigned window_width = 0;
        int initial_y = 0;
        int todo_start = 0;
        unsigned changes = 0;
        bool operator==(const LayoutInputs& other) const
        {
            return page == other.page && window == other.window && window_x == other.window_x &&
                window_y == other.window_y && width == other.width && window_width == other.window_width &&
                initial_y == other.initial_y && todo_start == other.todo_start && changes == other.changes;
        }
    };

    class Recorder;
    // Where the walk draws: through the recorder while draw_page lays a page out.
    IGraphicsAdapter& out() const;
    void put_picture(const KneeboardImageDrawer& picture, int x1, int y1, int x2, int y2);
    // Zooms the picture when a pending press lies inside it.
    void zoom_on_click(const KneeboardImageDrawer& picture, float left, int top, int w, int h);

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
    // The last page laid out by draw_page, as drawn, and where its walk ended.
    LayoutInputs laid_out;
    bool has_layout = false;
    std::vector<Drawn> drawn;
    std::unique_ptr<Recorder> recorder;
    bool recording = false;
    // Entries visited in the walk so far: a page that opens with a label lays out after
    // whatever entry the walk before ended with.
    int visited = 0;
    bool opens_with_label = false;
    bool started_after_non_label = false;
    int end_y = 0;
    bool end_after_non_label = false;
};

} // namespace ZYR
