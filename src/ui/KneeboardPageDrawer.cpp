#include "ui/KneeboardPageDrawer.h"

#include <algorithm>
#include <cstdio>

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardImageDrawer.h"
#include "ui/KneeboardLable.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableCell.h"
#include "ui/KneeboardTableRow.h"
#include "ui/KneeboardTitle.h"
#include "ui/KneeboardTodo.h"
#include "ui/Window.h"

namespace ZYR {

namespace {
constexpr int TABLE_ROW_HEIGHT = 15;
}

KneeboardPageDrawer::KneeboardPageDrawer(IGraphicsAdapter& graphics_adapter, int y0)
    : graphics_adapter(graphics_adapter)
    , initial_y(y0)
    , y(y0)
{
}

KneeboardPageDrawer::~KneeboardPageDrawer() = default;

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

void KneeboardPageDrawer::set_width(float value) { width = value; }

void KneeboardPageDrawer::set_window(const UI::Window& value) { window = &value; }

void KneeboardPageDrawer::set_todo_start_counter(int value, int level)
{
    if (level >= 0 && level < 3) {
        todo_counters[level] = value;
    }
}

void KneeboardPageDrawer::on_click(int x, int y_down)
{
    click_x = x;
    click_y = y_down;
    click_pending = true;
}

const KneeboardImageDrawer* KneeboardPageDrawer::find_image_drawer(const std::string& path) const
{
    auto found = image_drawers.find(path);
    return found != image_drawers.end() ? found->second.get() : nullptr;
}

int KneeboardPageDrawer::text_width() const { return static_cast<int>(width - 2.0f * static_cast<float>(margin)); }

void KneeboardPageDrawer::visit(const KneeboardTitle& title)
{
    if (window == nullptr) {
        return;
    }
    const int wx = window->get_x();
    const int wy = window->get_y();
    const float tw = graphics_adapter.measure_string(title.get_label().c_str());
    y -= title.must_reset_counters() ? 35 : 25;
    const int x = wx + (static_cast<int>(window->get_width()) - static_cast<int>(tw)) / 2;
    graphics_adapter.draw_string(title.get_label().c_str(), title.get_color(), x, wy + y, text_width());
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
    y -= line_spacing;
    if (after_non_label) {
        y -= line_spacing;
    }
    graphics_adapter.draw_string(lable.get_label().c_str(), lable.get_color(), window->get_x() + margin,
                                 window->get_y() + y, text_width());
    y -= line_spacing * static_cast<int>(lable.lines());
    after_non_label = false;
}

void KneeboardPageDrawer::visit(const KneeboardTodo& todo)
{
    if (window == nullptr) {
        return;
    }
    const int wx = window->get_x();
    const int wy = window->get_y();
    const int indent = todo.get_indent();
    const Color& colour = todo.get_color();
    const int w_text = text_width();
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
        for (int deeper = indent + 1; deeper < 3; ++deeper) {
            todo_counters[deeper] = 1;
        }
        graphics_adapter.draw_string(number, colour, wx + margin + indent * indent_width, wy + y, 10000);
        x += static_cast<int>(graphics_adapter.measure_string(number));
    }

    const int available =
        static_cast<int>(static_cast<float>(w_text) - graphics_adapter.measure_string(number) -
                         static_cast<float>(indent * indent_width));
    const int label_width = static_cast<int>(graphics_adapter.measure_string(todo.get_label().c_str()));
    graphics_adapter.draw_string(todo.get_label().c_str(), colour, x, wy + y, available);
    x += label_width;

    const int action_width = static_cast<int>(graphics_adapter.measure_string(todo.get_todo().c_str()));
    graphics_adapter.draw_string(todo.get_todo().c_str(), colour,
                                 static_cast<int>(static_cast<float>(wx) + width - static_cast<float>(margin) -
                                                  static_cast<float>(action_width)),
                                 wy + y, w_text);

    const int limit = static_cast<int>(static_cast<float>(wx) + width - static_cast<float>(margin) - 3.0f -
                                       static_cast<float>(action_width));
    std::string dots;
    // A font that gives a dot no width would never reach the limit.
    if (graphics_adapter.measure_string(".") > 0.0f) {
        while (static_cast<float>(x) + graphics_adapter.measure_string(dots.c_str()) < static_cast<float>(limit)) {
            dots += '.';
        }
    }
    if (!dots.empty()) {
        graphics_adapter.draw_string(dots.c_str(), colour, x, wy + y, w_text);
    }

    after_non_label = true;
    if (available > 0 && label_width >= available) {
        y -= line_spacing;
    }
}

void KneeboardPageDrawer::visit(const KneeboardImage& image)
{
    if (window == nullptr) {
        return;
    }
    const int wx = window->get_x();
    const int wy = window->get_y();
    auto found = image_drawers.find(image.get_hash());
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
        h = static_cast<int>(static_cast<float>(h) * page_text_width / static_cast<float>(w));
        w = static_cast<int>(page_text_width);
    }
    const int x1 = static_cast<int>((width - static_cast<float>(w)) * 0.5f + static_cast<float>(wx));
    const int top = wy + y;
    if (drawer.is_loaded()) {
        drawer.draw(x1, top, x1 + w, top - h);
    } else {
        graphics_adapter.draw_abs_line(x1, top, x1 + w, top, Color::black, 1);
        graphics_adapter.draw_abs_line(x1 + w, top, x1 + w, top - h, Color::black, 1);
        graphics_adapter.draw_abs_line(x1 + w, top - h, x1, top - h, Color::black, 1);
        graphics_adapter.draw_abs_line(x1, top - h, x1, top, Color::black, 1);
    }

    const float left = (width - static_cast<float>(w)) / 2.0f;
    if (image.is_zoom_enabled() && click_pending && drawer.is_loaded() && left < static_cast<float>(click_x) &&
        static_cast<float>(click_x) < left + static_cast<float>(w) && -y < click_y && click_y < -y + h) {
        click_pending = false;
        drawer.zoom();
    }
    y -= h + line_spacing;
    after_non_label = true;
}

void KneeboardPageDrawer::visit(const KneeboardTable& table)
{
    if (window == nullptr) {
        return;
    }
    const int wx = window->get_x();
    const int wy = window->get_y();
    y -= 25;
    const unsigned columns = table.get_cols_number();
    // A table without columns draws its rows without width rather than dividing by zero.
    const int column_width =
        columns > 0 ? static_cast<int>(static_cast<float>(text_width()) / static_cast<float>(columns)) : 0;
    for (const KneeboardTableRow* row : table.get_rows()) {
        int offset = 0;
        int row_height = 0;
        for (const KneeboardTableCell* cell : row->get_cells()) {
            const int cx = wx + margin + offset;
            const int w = static_cast<int>(cell->get_colspan()) * column_width;
            const int ch = static_cast<int>(cell->get_rowspan()) * TABLE_ROW_HEIGHT;
            row_height = std::max(row_height, ch);
            const int ty = wy + y;
            if (cell->draw_top_border()) {
                graphics_adapter.draw_abs_line(cx, ty, cx + w, ty, cell->get_top_border_color(), 1);
            }
            if (cell->draw_bottom_border()) {
                graphics_adapter.draw_abs_line(cx, ty - ch, cx + w, ty - ch, cell->get_bottom_border_color(), 1);
            }
            if (cell->draw_right_border()) {
                graphics_adapter.draw_abs_line(cx + w, ty, cx + w, ty - ch, cell->get_right_border_color(), 1);
            }
            if (cell->draw_left_border()) {
                graphics_adapter.draw_abs_line(cx, ty, cx, ty - ch, cell->get_left_border_color(), 1);
            }
            const std::string& label = cell->get_label();
            if (!label.empty()) {
                const int tw = static_cast<int>(graphics_adapter.measure_string(label.c_str()));
                int x = cx;
                switch (cell->get_text_alignment()) {
                case KneeboardTableCell::LEFT:
                    x = cx;
                    break;
                case KneeboardTableCell::CENTER:
                    x = (w - tw) / 2 + cx;
                    break;
                case KneeboardTableCell::RIGHT:
                    x = cx + w - tw;
                    break;
                }
                graphics_adapter.draw_string(label.c_str(), table.get_color(), x,
                                             ty - 3 - ch / 2 + cell->get_top_padding(), w);
            }
            offset += w;
        }
        y -= row_height;
    }
    after_non_label = true;
}

} // namespace ZYR
