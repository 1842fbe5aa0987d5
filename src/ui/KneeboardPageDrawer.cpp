#include "ui/KneeboardPageDrawer.h"

#include <algorithm>
#include <cstdio>

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "ui/KneeboardChanges.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardImageDrawer.h"
#include "ui/KneeboardLable.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableCell.h"
#include "ui/KneeboardTableRow.h"
#include "ui/KneeboardTitle.h"
#include "ui/KneeboardTodo.h"
#include "ui/MeasuringGraphics.h"
#include "ui/MissingPicture.h"
#include "ui/TextCharacters.h"
#include "ui/Window.h"

namespace ZYR {

namespace {
// Height in pixels of one row span: a cell spanning two rows is 30 high before any growth from
// wrapped text.
constexpr int TABLE_ROW_HEIGHT = 15;
} // namespace

// Draws through the host and keeps every text and line it was given, in order.
class KneeboardPageDrawer::Recorder : public UI::MeasuringGraphics
{
public:
    Recorder(IGraphicsAdapter& host, std::vector<Drawn>& drawn)
        : UI::MeasuringGraphics(host)
        , host(host)
        , drawn(drawn)
    {
    }
    void draw_abs_line(int x1, int y1, int x2, int y2, Color const& colour, int line_width) override
    {
        host.draw_abs_line(x1, y1, x2, y2, colour, line_width);
        // The colour is stored by value, so a replay does not depend on the reference passed here.
        drawn.push_back(
            {Drawn::LINE, std::string(), colour, x1, y1, x2, y2, line_width, nullptr, false, 0.0f, 0, 0, 0});
    }
    void draw_string(const char* text, Color const& colour, int x, int y, int wrap) override
    {
        host.draw_string(text, colour, x, y, wrap);
        drawn.push_back({Drawn::TEXT, text, colour, x, y, 0, 0, wrap, nullptr, false, 0.0f, 0, 0, 0});
    }

private:
    IGraphicsAdapter& host;
    std::vector<Drawn>& drawn;
};

// y0 is taken with its sign, unlike the offset of set_initial_y: -40 here starts the page where
// set_initial_y(40) would. The recorder keeps a reference to drawn, so drawn must stay declared
// before it.
KneeboardPageDrawer::KneeboardPageDrawer(IGraphicsAdapter& graphics_adapter, int y0)
    : graphics_adapter(graphics_adapter)
    , initial_y(y0)
    , y(y0)
    , recorder(std::make_unique<Recorder>(graphics_adapter, drawn))
{
}

KneeboardPageDrawer::~KneeboardPageDrawer() = default;

int KneeboardPageDrawer::measure_height(IGraphicsAdapter& graphics_adapter, const KneeboardPage& page,
                                        const UI::Window& window, float width)
{
    // Every draw call of the walk goes to this measuring adapter, and the temporary drawer has its
    // own image drawers and wrap cache, so the caller's drawer is untouched.
    UI::MeasuringGraphics quiet(graphics_adapter);
    KneeboardPageDrawer drawer(quiet, 0);
    drawer.measuring = true;
    drawer.set_window(window);
    drawer.set_width(width);
    // The start number counts in the measurement: "10. " is wider than "9. " and can push a label
    // onto another line.
    drawer.set_todo_start_counter(page.get_todo_start_counter(), 0);
    // The page is walked directly, not through draw_page, so nothing is recorded. The walk starts
    // at 0 and goes down, hence the negated result.
    page.accept(drawer);
    return -drawer.get_y();
}

// Leaves after_non_label, a pending click and the recorded layout alone; they outlive a single
// drawing.
void KneeboardPageDrawer::reset()
{
    y = initial_y;
    std::fill(std::begin(todo_counters), std::end(todo_counters), 1);
}

void KneeboardPageDrawer::set_initial_y(int offset)
{
    initial_y = -offset;
    y = initial_y;
}

void KneeboardPageDrawer::set_width(float value)
{
    width = value;
}

void KneeboardPageDrawer::set_window(const UI::Window& value)
{
    window = &value;
}

void KneeboardPageDrawer::set_todo_start_counter(int value, int level)
{
    // Levels outside 0..2 are ignored, as there are only three counters.
    if (level >= 0 && level < 3) {
        todo_counters[level] = value;
    }
}

// Only notes the click. It stays pending until a zoomable image under it is drawn or another click
// replaces it.
void KneeboardPageDrawer::on_click(int x, int y_down)
{
    click_x = x;
    click_y = y_down;
    click_pending = true;
}

void KneeboardPageDrawer::draw_page(const KneeboardPage& page)
{
    // Done before the window check, so even without a window y and the counters end at their
    // starting values.
    reset();
    set_todo_start_counter(page.get_todo_start_counter(), 0);
    if (window == nullptr) {
        return;
    }
    // The window's position and width are compared beside its address because the same window
    // object can move or be resized.
    const LayoutInputs inputs{&page,
                              window,
                              window->get_x(),
                              window->get_y(),
                              width,
                              window->get_width(),
                              initial_y,
                              page.get_todo_start_counter(),
                              KneeboardChanges::count()};
    // What came before matters only to a page that opens with a label.
    if (has_layout && inputs == laid_out && (!opens_with_label || after_non_label == started_after_non_label)) {
        // Replays in recorded order, so whatever overlapped at layout overlaps the same way now.
        for (const Drawn& d : drawn) {
            switch (d.kind) {
                case Drawn::TEXT:
                    graphics_adapter.draw_string(d.text.c_str(), d.colour, d.x1, d.y1, d.width);
                    break;
                case Drawn::LINE:
                    graphics_adapter.draw_abs_line(d.x1, d.y1, d.x2, d.y2, d.colour, d.width);
                    break;
                case Drawn::PICTURE:
                    d.picture->draw(d.x1, d.y1, d.x2, d.y2);
                    // Clicks are not among the layout inputs, so each replay has to test the
                    // pending one itself.
                    if (d.zooms) {
                        zoom_on_click(*d.picture, d.zoom_left, d.zoom_top, d.zoom_width, d.zoom_height);
                    }
                    break;
            }
        }
        // Leaves the state a real walk would have left, for get_y and for a following page that
        // opens with a label.
        y = end_y;
        after_non_label = end_after_non_label;
        return;
    }
    // Lines are cached by entry address and width, so they survive a move or a resize and are
    // dropped only when contents changed.
    if (inputs.changes != laid_out.changes) {
        // An entry's address may now be another's.
        wrapped.clear();
    }
    drawn.clear();
    recording = true;
    visited = 0;
    opens_with_label = false;
    // Saved before the walk, because every visit overwrites after_non_label.
    started_after_non_label = after_non_label;
    page.accept(*this);
    recording = false;
    // Stored with the end position so that the next call can compare and replay. The recorded
    // picture pointers stay valid because image_drawers never drops an entry.
    laid_out = inputs;
    has_layout = true;
    end_y = y;
    end_after_non_label = after_non_label;
}

// In measure_height recording is off, so this returns the measuring adapter that its drawer was
// built on.
IGraphicsAdapter& KneeboardPageDrawer::out() const
{
    if (recording) {
        return *recorder;
    }
    return graphics_adapter;
}

void KneeboardPageDrawer::put_picture(const KneeboardImageDrawer& picture, int x1, int y1, int x2, int y2)
{
    // Pictures draw themselves rather than through the recorder, so they are added to the list by
    // hand. The zoom fields start empty and the image visit fills them in.
    picture.draw(x1, y1, x2, y2);
    if (recording) {
        drawn.push_back(
            {Drawn::PICTURE, std::string(), Color::black, x1, y1, x2, y2, 0, &picture, false, 0.0f, 0, 0, 0});
    }
}

void KneeboardPageDrawer::zoom_on_click(const KneeboardImageDrawer& picture, float left, int top, int w, int h)
{
    // The edges do not count: with left 100 and w 200, x from 101 to 299 hits. top is measured
    // downwards, like the click.
    if (click_pending && left < static_cast<float>(click_x) &&
        static_cast<float>(click_x) < left + static_cast<float>(w) && top < click_y && click_y < top + h) {
        // Clearing the flag lets one click zoom at most one picture.
        click_pending = false;
        picture.zoom();
    }
}

// Null until an image stored under this key has been visited, since drawers are created during the
// walk.
const KneeboardImageDrawer* KneeboardPageDrawer::find_image_drawer(const std::string& path) const
{
    auto found = image_drawers.find(path);
    return found != image_drawers.end() ? found->second.get() : nullptr;
}

int KneeboardPageDrawer::text_width() const
{
    // The margin is taken off both sides: a width of 400 leaves 360.
    return static_cast<int>(width - 2.0f * static_cast<float>(margin));
}

int KneeboardPageDrawer::measured(const std::string& text) const
{
    // The fraction is cut off, so a text of 100.9 still counts as fitting into 100.
    return static_cast<int>(graphics_adapter.measure_string(text.c_str()));
}

// Fills each line greedily with as many words as fit. The result has at least one line, even for
// an empty text, so callers may use back() and size() - 1. The returned reference stays valid
// while other entries are added to the map, until draw_page clears it before a walk.
const std::vector<std::string>& KneeboardPageDrawer::lines_of(const void* entry, const std::string& text, int limit)
{
    auto found = wrapped.find({entry, limit});
    if (found != wrapped.end()) {
        return found->second;
    }
    std::vector<std::string> lines(1);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = text.find(' ', at);
        const std::string word = text.substr(at, space == std::string::npos ? std::string::npos : space - at);
        at = space == std::string::npos ? text.size() : space + 1;
        // Two spaces in a row give an empty word; skipping it collapses runs of spaces into one.
        if (word.empty()) {
            continue;
        }
        const std::string joined = lines.back().empty() ? word : lines.back() + " " + word;
        if (measured(joined) <= limit) {
            lines.back() = joined;
            continue;
        }
        // The word starts a new line unless the current one is still empty, which avoids a blank
        // line before a long first word.
        if (!lines.back().empty()) {
            lines.emplace_back();
        }
        // A word wider than a whole line breaks after its last slash or hyphen that
        // fits, else where the line ends.
        std::string rest = word;
        // A single character wider than the limit is kept as it is, otherwise this loop would
        // never end.
        while (measured(rest) > limit && UI::TextCharacters::count(rest) > 1) {
            // The whole rest is known not to fit, so the search starts one character shorter and
            // shrinks from there, never below one.
            int n = UI::TextCharacters::count(rest) - 1;
            while (n > 1 && measured(UI::TextCharacters::part(rest, 0, n)) > limit) {
                --n;
            }
            const std::size_t mark = UI::TextCharacters::part(rest, 0, n).find_last_of("/-");
            // A mark at the very start is ignored, or it would stand alone on a line. With
            // "ABC/DEFGH" and room for six characters, the mark is at 3, n becomes 4, and the
            // lines are "ABC/" and "DEFGH". The mark is a string index, so it is turned back into
            // a character count.
            if (mark != std::string::npos && mark > 0) {
                n = UI::TextCharacters::count(rest.substr(0, mark + 1));
            }
            lines.back() = UI::TextCharacters::part(rest, 0, n);
            lines.emplace_back();
            rest = rest.substr(UI::TextCharacters::offset(rest, n));
        }
        lines.back() = rest;
    }
    return wrapped.emplace(std::make_pair(entry, limit), std::move(lines)).first->second;
}

void KneeboardPageDrawer::visit(const KneeboardTitle& title)
{
    if (window == nullptr) {
        return;
    }
    ++visited;
    const int wx = window->get_x();
    const int wy = window->get_y();
    const float tw = graphics_adapter.measure_string(title.get_label().c_str());
    // A title that restarts the numbering stands 10 pixels further from what is above it. With the
    // line below, a one-line title takes 47 or 37 pixels in all.
    y -= title.must_reset_counters() ? 35 : 25;
    const int window_width = static_cast<int>(window->get_width());
    if (static_cast<int>(tw) <= text_width()) {
        // Centred on the window, not on the page width: a text of 100 in a window of 400 starts
        // 150 from its left edge.
        const int x = wx + (window_width - static_cast<int>(tw)) / 2;
        out().draw_string(title.get_label().c_str(), title.get_color(), x, wy + y, text_width());
    } else {
        // Wider than the page: each line centred, all inside the margins.
        const auto& lines = lines_of(&title, title.get_label(), text_width());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                y -= line_spacing;
            }
            const int x = wx + (window_width - measured(lines[i])) / 2;
            out().draw_string(lines[i].c_str(), title.get_color(), x, wy + y, text_width());
        }
    }
    y -= line_spacing;
    if (title.must_reset_counters()) {
        std::fill(std::begin(todo_counters), std::end(todo_counters), 1);
    }
    after_non_label = true;
}

void KneeboardPageDrawer::visit(const KneeboardLable& lable)
{
    if (window == nullptr) {
        return;
    }
    // Must be read before visited is incremented. Once set it holds for the rest of the walk, and
    // draw_page then includes the preceding entry in its reuse test.
    opens_with_label = opens_with_label || (recording && visited == 0);
    ++visited;
    y -= line_spacing;
    // Labels in a row sit 12 pixels apart; one that follows another kind of entry drops 24.
    if (after_non_label) {
        y -= line_spacing;
    }
    // Counts the lines below the first, so 0 reserves no extra space.
    int extra_lines = static_cast<int>(lable.lines());
    if (measured(lable.get_label()) <= text_width()) {
        out().draw_string(lable.get_label().c_str(), lable.get_color(), window->get_x() + margin, window->get_y() + y,
                          text_width());
    } else {
        // Wrapped, it takes at least the lines it needs, so the next entry does not cover it.
        const auto& lines = lines_of(&lable, lable.get_label(), text_width());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            out().draw_string(lines[i].c_str(), lable.get_color(), window->get_x() + margin,
                              window->get_y() + y - line_spacing * static_cast<int>(i), text_width());
        }
        // A label declared with one extra line that wraps into three gets two, moving y down by
        // 24.
        extra_lines = std::max(extra_lines, static_cast<int>(lines.size()) - 1);
    }
    y -= line_spacing * extra_lines;
    after_non_label = false;
}

void KneeboardPageDrawer::visit(const KneeboardTodo& todo)
{
    if (window == nullptr) {
        return;
    }
    ++visited;
    const int wx = window->get_x();
    const int wy = window->get_y();
    const int indent = todo.get_indent();
    const Color& colour = todo.get_color();
    const int w_text = text_width();
    // Labels start 3 pixels right of the number's place: at indent 1 that is 20 + 15 + 3 = 38 from
    // the window's edge, plus the number's width if there is one.
    int x = wx + margin + indent * indent_width + 3;
    y -= 2 * line_spacing;

    char number[32] = "";
    if (todo.has_number()) {
        const int n = todo_counters[indent]++;
        if (indent % 2 == 1) {
            std::snprintf(number, sizeof number, "%c. ", static_cast<char>('a' + n - 1));
        } else {
            std::snprintf(number, sizeof number, "%u. ", static_cast<unsigned>(n));
        }
        // A new item restarts the lists nested below it, so the next sub-item is "a. " again.
        for (int deeper = indent + 1; deeper < 3; ++deeper) {
            todo_counters[deeper] = 1;
        }
        out().draw_string(number, colour, wx + margin + indent * indent_width, wy + y, 10000);
        x += static_cast<int>(graphics_adapter.measure_string(number));
    }

    const int available = static_cast<int>(static_cast<float>(w_text) - graphics_adapter.measure_string(number) -
                                           static_cast<float>(indent * indent_width));
    const int label_width = static_cast<int>(graphics_adapter.measure_string(todo.get_label().c_str()));
    const int action_width = static_cast<int>(graphics_adapter.measure_string(todo.get_todo().c_str()));
    const int action_x = static_cast<int>(static_cast<float>(wx) + width - static_cast<float>(margin) -
                                          static_cast<float>(action_width));
    // The label and dots should end 3 pixels before the action. With the window at 0, width 400
    // and an action 50 wide, the action starts at 330 and the limit is 327.
    const int limit = static_cast<int>(static_cast<float>(wx) + width - static_cast<float>(margin) - 3.0f -
                                       static_cast<float>(action_width));
    // Lines below the first that the item takes: its label's, and one for an
    // action that does not fit after the label's last line.
    int extra_lines = 0;
    if (x + label_width <= limit) {
        out().draw_string(todo.get_label().c_str(), colour, x, wy + y, available);
        x += label_width;
    } else {
        const int label_x = x;
        // The wrap width ignores the action, so the last line may still run past the limit; that
        // case is handled below.
        const auto& lines = lines_of(&todo, todo.get_label(), available);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            out().draw_string(lines[i].c_str(), colour, label_x, wy + y - line_spacing * static_cast<int>(i),
                              available);
        }
        extra_lines = static_cast<int>(lines.size()) - 1;
        x = label_x + measured(lines.back());
        // A label of two lines whose last one ends past the limit puts the action on a third,
        // making extra_lines 2. Without an action no row is added.
        if (x > limit && !todo.get_todo().empty()) {
            // The action goes right-aligned onto the next line, its dots from the label's left.
            ++extra_lines;
            x = label_x;
        }
    }
    const int row_y = wy + y - line_spacing * extra_lines;

    out().draw_string(todo.get_todo().c_str(), colour, action_x, row_y, w_text);

    std::string dots;
    // A font that gives a dot no width would never reach the limit.
    if (graphics_adapter.measure_string(".") > 0.0f) {
        // Stops at the first length that reaches the limit, so the last dot may pass it slightly:
        // from 100 to 110 with dots 4 wide, three are drawn, ending at 112.
        while (static_cast<float>(x) + graphics_adapter.measure_string(dots.c_str()) < static_cast<float>(limit)) {
            dots += '.';
        }
    }
    if (!dots.empty()) {
        out().draw_string(dots.c_str(), colour, x, row_y, w_text);
    }

    after_non_label = true;
    // The first line was already paid for by the step at the top, so only the extra ones are
    // added.
    y -= line_spacing * extra_lines;
}

void KneeboardPageDrawer::visit(const KneeboardImage& image)
{
    if (window == nullptr) {
        return;
    }
    ++visited;
    const int wx = window->get_x();
    const int wy = window->get_y();
    auto found = image_drawers.find(image.get_hash());
    // The size percentages are applied only when the drawer is created; later entries with the
    // same key reuse it unchanged.
    if (found == image_drawers.end()) {
        auto drawer = std::make_unique<KneeboardImageDrawer>(graphics_adapter, image);
        drawer->set_height_perc(image.get_height_perc());
        drawer->set_width_perc(image.get_width_perc());
        found = image_drawers.emplace(image.get_hash(), std::move(drawer)).first;
    }
    const KneeboardImageDrawer& drawer = *found->second;
    const float page_text_width = width - 2.0f * static_cast<float>(margin);

    int w = static_cast<int>(drawer.width());
    int h = static_cast<int>(drawer.height());
    if (!drawer.is_loaded()) {
        // A chart that is not installed keeps its place: an empty frame across the page.
        w = text_width();
        h = w * 3 / 4;
    } else if (static_cast<float>(w) > page_text_width) {
        // The height is scaled first because it needs the old w: 720 by 400 in a text width of 360
        // becomes 360 by 200.
        h = static_cast<int>(static_cast<float>(h) * page_text_width / static_cast<float>(w));
        w = static_cast<int>(page_text_width);
    }
    // Centred on the page width, unlike titles, which use the window's.
    const int x1 = static_cast<int>((width - static_cast<float>(w)) * 0.5f + static_cast<float>(wx));
    const int top = wy + y;
    // Measuring skips the drawing, but y still moves by the same height below.
    if (measuring) {
    } else if (drawer.is_loaded()) {
        put_picture(drawer, x1, top, x1 + w, top - h);
    } else {
        UI::MissingPicture(out(), image.get_path()).draw(out(), Color::black, image.get_color(), x1, top, x1 + w, top - h);
    }

    const float left = (width - static_cast<float>(w)) / 2.0f;
    if (image.is_zoom_enabled() && drawer.is_loaded()) {
        if (recording && !measuring) {
            // The last record is the picture put_picture has just added, as it records every
            // loaded picture during a recorded walk. Nothing else may be recorded in between.
            Drawn& picture = drawn.back();
            picture.zooms = true;
            picture.zoom_left = left;
            picture.zoom_top = -y;
            picture.zoom_width = w;
            picture.zoom_height = h;
        }
        // Also tested during a layout walk, so a click that coincides with a new layout is not
        // lost. y is negated to match the downward click.
        zoom_on_click(drawer, left, -y, w, h);
    }
    y -= h + line_spacing;
    after_non_label = true;
}

void KneeboardPageDrawer::visit(const KneeboardTable& table)
{
    if (window == nullptr) {
        return;
    }
    ++visited;
    const int wx = window->get_x();
    const int wy = window->get_y();
    y -= 25;
    // The column width is rounded down: 360 over 7 columns gives 51, leaving 3 pixels unused at
    // the right.
    const unsigned columns = table.get_cols_number();
    // A table without columns draws its rows without width rather than dividing by zero.
    const int column_width =
        columns > 0 ? static_cast<int>(static_cast<float>(text_width()) / static_cast<float>(columns)) : 0;
    for (const KneeboardTableRow* row : table.get_rows()) {
        // A cell whose text wraps makes the whole row taller by a line for each extra line.
        int growth = 0;
        // A first pass over the row, since its final height must be known before any border is
        // drawn. The second pass gets the same wrapped lines from the cache.
        for (const KneeboardTableCell* cell : row->get_cells()) {
            const int w = static_cast<int>(cell->get_colspan()) * column_width;
            // A cell without width has no room to wrap into.
            if (w > 0 && !cell->get_label().empty() && measured(cell->get_label()) > w) {
                const int lines = static_cast<int>(lines_of(cell, cell->get_label(), w).size());
                // The cell needing most lines decides: three lines add 24 pixels to every cell of
                // the row.
                growth = std::max(growth, (lines - 1) * line_spacing);
            }
        }
        int offset = 0;
        int row_height = 0;
        for (const KneeboardTableCell* cell : row->get_cells()) {
            const int cx = wx + margin + offset;
            const int w = static_cast<int>(cell->get_colspan()) * column_width;
            const int ch = static_cast<int>(cell->get_rowspan()) * TABLE_ROW_HEIGHT + growth;
            // The tallest cell sets how far y moves, row spans included: a span of 2 without
            // wrapping moves it by 30.
            row_height = std::max(row_height, ch);
            const int ty = wy + y;
            if (cell->draw_top_border()) {
                out().draw_abs_line(cx, ty, cx + w, ty, cell->get_top_border_color(), 1);
            }
            if (cell->draw_bottom_border()) {
                out().draw_abs_line(cx, ty - ch, cx + w, ty - ch, cell->get_bottom_border_color(), 1);
            }
            if (cell->draw_right_border()) {
                out().draw_abs_line(cx + w, ty, cx + w, ty - ch, cell->get_right_border_color(), 1);
            }
            if (cell->draw_left_border()) {
                out().draw_abs_line(cx, ty, cx, ty - ch, cell->get_left_border_color(), 1);
            }
            const std::string& label = cell->get_label();
            if (!label.empty()) {
                const int tw = measured(label);
                const bool wraps = w > 0 && tw > w;
                const std::vector<std::string>* lines = wraps ? &lines_of(cell, label, w) : nullptr;
                // With three lines, no padding and a cell 39 high, the lines land 10, 22 and 34
                // below the cell's top; a single line would sit at 22.
                const std::size_t count = wraps ? lines->size() : 1;
                // The lines sit as a block centred where a single line would be.
                int text_y = ty - 3 - ch / 2 + cell->get_top_padding() + line_spacing * static_cast<int>(count - 1) / 2;
                for (std::size_t i = 0; i < count; ++i) {
                    const std::string& text = wraps ? (*lines)[i] : label;
                    const int lw = wraps ? measured(text) : tw;
                    int x = cx;
                    // Each line is aligned by its own width, so wrapped lines centre separately:
                    // 80 in a cell of 120 starts 20 from its left.
                    switch (cell->get_text_alignment()) {
                        case KneeboardTableCell::LEFT:
                            x = cx;
                            break;
                        case KneeboardTableCell::CENTER:
                            x = (w - lw) / 2 + cx;
                            break;
                        case KneeboardTableCell::RIGHT:
                            x = cx + w - lw;
                            break;
                    }
                    out().draw_string(text.c_str(), table.get_color(), x, text_y, w);
                    text_y -= line_spacing;
                }
            }
            // Empty cells advance too, which keeps later cells in their columns.
            offset += w;
        }
        // Moved only after the whole row, as all its cells hang from the same top.
        y -= row_height;
    }
    after_non_label = true;
}

} // namespace ZYR
