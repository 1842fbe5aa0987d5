#pragma once
#include <memory>

#include "core/INoticeBox.h"

namespace ZYR {

class IGraphicsAdapter;
class MessageBox;

// The notice shown as the toolkit's message box in a host window.
class MessageNoticeBox : public INoticeBox
{
public:
    explicit MessageNoticeBox(IGraphicsAdapter& graphics);
    ~MessageNoticeBox() override;

    void set_title(const std::string& title) override;
    void add_line(const std::string& line) override;
    void ok_button(bool show, const char* caption) override;
    void show(unsigned width, unsigned height, bool vr) override;

private:
    std::unique_ptr<MessageBox> mBox;
};

} // namespace ZYR
