#include "ui/TextBox.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "ui/TextCharacters.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

namespace {

// Hosts may report fonts narrower than a pixel per character: the caret
// arithmetic divides by this width.
int at_least_one(int width)
{
    return std::max(1, width);
}

std::string format_whole(double value)
{
    char text[512];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

const Color mFocusBorder(103.02f, 195.7f, 235.977f);

} // namespace

TextBox::TextBox(IGraphicsAdapter& graphics_adapter, Window& window, const std::string& text, unsigned x, unsigned y,
                 unsigned width)
    : Control(graphics_adapter, text, x, y, width, 15)
    , window(window)
{
    if (!text.empty()) {
        char_width = at_least_one(measure(text) / TextCharacters::count(text));
        visible_chars = static_cast<int>(width) / char_width;
    }
}

std::string TextBox::text() const
{
    return caption;
}

void TextBox::text(const std::string& value)
{
    edit_buffer = value;
    dirty = true;
    blur_keyboard();
}

void TextBox::on_change(ChangeCallback callback, long user1, long user2, long user3)
{
    change_callback = callback;
    user[0] = user1;
    user[1] = user2;
    user[2] = user3;
}

bool TextBox::leading_number(const std::string& text, double& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    double result = 0.0;
    bool digits = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        result = result * 10.0 + (text[i] - '0');
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            result += (text[i] - '0') * scale;
            scale /= 10.0;
            digits = true;
        }
    }
    if (!digits)
        return false;
    value = negative ? -result : result;
    return true;
}

void TextBox::on_keyboard_focus()
{
    edit_buffer = caption;
    if (!edit_buffer.empty()) {
        caret_px = buffer_width();
        char_width = at_least_one(caret_px / TextCharacters::count(edit_buffer));
    } else {
        caret_px = 0;
        char_width = at_least_one(measure("A"));
    }
}

void TextBox::clean_up_number()
{
    double v = 0.0;
    if (!leading_number(caption, v)) {
        caption = "0";
        return;
    }
    if (max_v > 0.0f && v > max_v)
        caption = format_whole(max_v);
    else if (v < min_v)
        caption = format_whole(min_v);
}

void TextBox::on_keyboard_blur()
{
    if (dirty) {
        caption = edit_buffer;
        if (numeric_mode)
            clean_up_number();
        dirty = false;
        if (change_callback != nullptr)
            change_callback(this, user[0], user[1], user[2]);
    }
    edit_buffer.clear();
}

bool TextBox::handle_mouse(int mx, int, IWindow::MouseStatus, void*)
{
    caret_px = 0;
    if (char_width > 0 && !edit_buffer.empty()) {
        const int r = mx - x();
        caret_px = std::min(r - (r % char_width) + 1, buffer_width());
    }
    return false;
}

bool TextBox::handle_wheel(int, int, int clicks, void*)
{
    if (!numeric_mode)
        return true;
    double v = 0.0;
    leading_number(edit_buffer, v);
    v += clicks;
    if (max_v > 0.0f && v > max_v)
        v = max_v;
    v = std::max(v, static_cast<double>(min_v));
    edit_buffer = format_whole(v);
    dirty = true;
    return true;
}

bool TextBox::passes_numeric_filter(char key, IWindow::VirtualKey virtual_key) const
{
    switch (virtual_key) {
        case IWindow::VK_BACK:
        case IWindow::VK_LEFT:
        case IWindow::VK_RIGHT:
        case IWindow::VK_RETURN:
        case IWindow::VK_ESCAPE:
        case IWindow::VK_HOME:
        case IWindow::VK_END:
            return true;
        default:
            break;
    }
    return key == 8 || key == '+' || key == '-' || std::isdigit(static_cast<unsigned char>(key));
}

bool TextBox::handle_plain_key(char key)
{
    const int i = caret_index();
    const int n = TextCharacters::count(edit_buffer);
    // Removes the character at index k, whatever its bytes.
    auto erase = [this](int k) {
        const std::size_t from = TextCharacters::offset(edit_buffer, k);
        edit_buffer.erase(from, TextCharacters::offset(edit_buffer, k + 1) - from);
    };
    switch (key) {
        case 8:
            if (edit_buffer.empty())
                return false;
            if (i >= n) {
                erase(n - 1);
                caret_px -= char_width;
            } else if (i > 0) {
                erase(i - 1);
                caret_px -= char_width;
            }
            dirty = true;
            return true;
        case 127:
            if (edit_buffer.empty())
                return false;
            if (i < n)
                erase(i);
            dirty = true;
            return true;
        case 29:
            if (caret_px <= buffer_width() - char_width)
                caret_px += char_width;
            return true;
        case 28:
            if (caret_px >= char_width)
                caret_px -= char_width;
            return true;
        case 'P':
            caret_px = 0;
            return true;
        case 'W':
            caret_px = buffer_width();
            return true;
        case 27:
            dirty = false;
            blur_keyboard();
            return true;
        case 13:
            blur_keyboard();
            return true;
        default:
            return false;
    }
}

void TextBox::handle_key(char key, const IWindow::KeyFlag& flags, IWindow::VirtualKey virtual_key, int)
{
    if (!flags.key_down)
        return;
    if (numeric_mode && !passes_numeric_filter(key, virtual_key))
        return;
    const bool plain = !flags.control && !flags.shift;
    if (plain && handle_plain_key(key))
        return;
    const bool alphanumeric = key >= 0 && std::isalnum(static_cast<unsigned char>(key));
    if (!alphanumeric && key != ' ' && key != '-')
        return;
    edit_buffer.insert(TextCharacters::offset(edit_buffer, std::max(caret_index(), 0)), 1, key);
    caret_px += char_width;
    dirty = true;
}

void TextBox::draw_gl(const Window& in)
{
    // Depth testing off: the field and its text lie at the border's depth, and the
    // host's window phase keeps its depth test strict, so they would be hidden.
    graphics_adapter.set_graphics_state(0, 0, 0, 1, 1, 0, 0);
    const int X = in.get_x() + x();
    const int Y = in.get_y() - y();
    const int w = width();
    const int h = height();
    const bool focused = has_keyboard_focus();
    graphics_adapter.draw_abs_rect(X, Y, X + w, Y - h, focused ? mFocusBorder : Color::white);
    graphics_adapter.draw_abs_rect(X + 1, Y - 1, X + w - 1, Y - h + 1, Color::white);
    const std::string& shown = focused ? edit_buffer : caption;
    const int tx = caret_px > w - 4 ? X + w - 5 - caret_px : X + 2;
    if (in.get_support_scissoring()) {
        graphics_adapter.begin_scissor(X + 1, Y, X + w - 1, Y - h);
        if (!shown.empty())
            graphics_adapter.draw_string(shown.c_str(), Color::black, tx, Y - 11, 0);
        graphics_adapter.end_scissor();
    } else {
        graphics_adapter.draw_string(unclipped_text(shown, focused).c_str(), Color::black, X + 2, Y - 11, 0);
    }
    if (focused)
        graphics_adapter.draw_abs_line(tx + caret_px, Y - 3, tx + caret_px, Y - h + 3, Color::black, 1);
}

const std::string& TextBox::unclipped_text(const std::string& shown, bool focused) const
{
    Unclipped& u = unclipped;
    if (u.valid && u.focused == focused && u.caret_px == caret_px && u.char_width == char_width &&
        u.visible_chars == visible_chars && u.width == width() && u.source == shown) {
        return u.text;
    }
    u.valid = true;
    u.focused = focused;
    u.caret_px = caret_px;
    u.char_width = char_width;
    u.visible_chars = visible_chars;
    u.width = width();
    u.source = shown;
    if (!focused && fits(shown)) {
        // A text that fits is shown whole: the caret's room is kept only while editing.
        u.text = shown;
        return u.text;
    }
    // Without clipping the text is cut to the characters that fit around the caret.
    const int length = TextCharacters::count(shown);
    const int m = visible_chars;
    int c = caret_index();
    u.text.clear();
    if (c > m - 1) {
        c = std::min(c, length);
        const int start = std::max(0, c - m + 1);
        if (start < c)
            u.text = TextCharacters::part(shown, start, c - start);
    } else if (m - 1 > 0) {
        u.text = TextCharacters::part(shown, 0, m - 1);
    }
    if (u.text.empty())
        u.text = shown;
    return u.text;
}

bool TextBox::fits(const std::string& text) const
{
    return measure(text) <= width() - 2;
}

} // namespace UI
} // namespace ZYR
