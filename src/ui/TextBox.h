#pragma once
#include <string>

#include "ui/Control.h"

namespace ZYR {
namespace UI {

// The one-line edit field. Edits go to a buffer that exists while the field
// has the keyboard focus and is committed when it loses it. The caret is kept
// in pixels on the assumption that all characters are equally wide.
class TextBox : public Control
{
public:
    using ChangeCallback = void (*)(TextBox* text_box, long user1, long user2, long user3);

    TextBox(IGraphicsAdapter& graphics_adapter, Window& window, const std::string& text, unsigned x, unsigned y,
            unsigned width);
    ~TextBox() override = default;
    std::string text() const override;
    bool can_focus_keyboard() const override { return true; }
    bool handle_mouse(int x, int y, IWindow::MouseStatus status, void* context) override;
    bool handle_wheel(int x, int y, int clicks, void* context) override;
    using Control::handle_wheel;
    void handle_key(char key, const IWindow::KeyFlag& flags, IWindow::VirtualKey virtual_key,
                    int losing_focus) override;
    void draw_gl(const Window& window) override;
    void on_keyboard_blur() override;
    void on_keyboard_focus() override;

    // Replaces the whole content and commits it at once.
    void text(const std::string& value);
    void numeric(bool value) { numeric_mode = value; }
    // Applied only when above 0.
    void max_value(float value) { max_v = value; }
    void min_value(float value) { min_v = value; }
    void on_change(ChangeCallback callback, long user1, long user2, long user3);

    const std::string& get_edit_buffer() const { return edit_buffer; }
    int get_caret_px() const { return caret_px; }
    int get_char_width() const { return char_width; }
    bool is_dirty() const { return dirty; }

    // The number a text begins with: an optional sign, digits and an optional
    // fraction; false when it begins with none.
    static bool leading_number(const std::string& text, double& value);

private:
    // Whether the text stands whole inside the field.
    bool fits(const std::string& text) const;
    // What a window without clipping shows of the text, worked out again only when the text,
    // the caret, the focus or the field's width changed.
    const std::string& unclipped_text(const std::string& shown, bool focused) const;
    int caret_index() const { return caret_px / char_width; }
    int buffer_width() const { return measure(edit_buffer); }
    bool passes_numeric_filter(char key, IWindow::VirtualKey virtual_key) const;
    // Steps that only keys without Control and Shift take; true when the key was used.
    bool handle_plain_key(char key);
    void clean_up_number();

    Window& window;
    std::string edit_buffer;
    bool numeric_mode = false;
    bool dirty = false;
    float max_v = 0.0f;
    float min_v = 0.0f;
    int caret_px = 0;
    int char_width = 1;
    int visible_chars = 0;
    struct Unclipped {
        bool valid = false;
        bool focused = false;
        int caret_px = 0;
        int char_width = 0;
        int visible_chars = 0;
        int width = 0;
        std::string source;
        std::string text;
    };
    mutable Unclipped unclipped;
    ChangeCallback change_callback = nullptr;
    long user[3] = {0, 0, 0};
};

} // namespace UI
} // namespace ZYR
