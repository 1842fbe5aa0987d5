#pragma once
#include <string>
#include <vector>

#include "host/Color.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

// A translucent strip of message lines near the top of the main screen, or
// placed in the VR space.
class MessageWindow : public Window
{
public:
    MessageWindow(IGraphicsAdapter& graphics_adapter, const std::string& text, unsigned y_offset, bool vr);
    ~MessageWindow() override = default;
    void draw_gl() override;
    void get_start_coords(int& x, int& y) const override;

    void add_message(const std::string& text)
    {
        messages.push_back(text);
        wrapped_for = -1;
    }
    void clear_messages()
    {
        messages.clear();
        wrapped_for = -1;
    }
    // The lines to show; the same lines as now change nothing.
    void set_messages(const std::string* texts, std::size_t count);
    const std::vector<std::string>& get_messages() const { return messages; }
    // The height that holds every line, wrapped ones included.
    unsigned content_height() const;

private:
    static constexpr int MARGIN = 10;
    static constexpr int STEP = 20;

    int wrap_width() const;
    // The wrapped lines of each message, worked out again only when the messages or the width change.
    const std::vector<int>& line_counts() const;

    std::vector<std::string> messages;
    mutable std::vector<int> lines;
    mutable int wrapped_for = -1;
    Color background = Color(0, 0, 0, 96);
    unsigned y_offset;
};

} // namespace UI
} // namespace ZYR
