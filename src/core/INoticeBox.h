#pragma once
#include <string>

namespace ZYR {

// A modal box that tells the user something, with one button that closes it.
class INoticeBox
{
public:
    // A box without a title of its own ignores it.
    virtual void set_title(const std::string&) {}
    virtual void add_line(const std::string& line) = 0;
    virtual void ok_button(bool show, const char* caption) = 0;
    virtual void show(unsigned width, unsigned height, bool vr) = 0;
    virtual ~INoticeBox() = default;
};

} // namespace ZYR
