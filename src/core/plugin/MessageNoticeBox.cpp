/*
 * Passes each notice call on to a MessageBox that it owns, keeping that type out of the header.
 */
#include "core/plugin/MessageNoticeBox.h"

#include "ui/MessageBox.h"

namespace ZYR {

MessageNoticeBox::MessageNoticeBox(IGraphicsAdapter& graphics)
    : mBox(std::make_unique<MessageBox>(graphics))
{
}

// Defined here because unique_ptr needs the complete MessageBox to delete it.
MessageNoticeBox::~MessageNoticeBox() = default;

void MessageNoticeBox::set_title(const std::string& title)
{
    mBox->set_title(title);
}

void MessageNoticeBox::add_line(const std::string& line)
{
    mBox->add_line(line);
}

void MessageNoticeBox::ok_button(bool show, const char* caption)
{
    // A null caption becomes an empty text before it is passed on.
    mBox->ok_button(show, caption != nullptr ? caption : "");
}

void MessageNoticeBox::show(unsigned width, unsigned height, bool vr)
{
    mBox->show(width, height, vr);
}

} // namespace ZYR
