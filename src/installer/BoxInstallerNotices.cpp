/*
 * Shows the installer's notices as message boxes and its yes/no questions as confirmation boxes.
 * Each new box is stored in a list that owns it, filled line by line, then shown. A question also
 * stores its answer function, and the click handler finds it again by its index in the list.
 * Entries are not removed while this object lives, so indexes and box pointers stay valid.
 */
#include "installer/BoxInstallerNotices.h"

#include "ui/ConfirmBox.h"
#include "ui/MessageBox.h"

namespace ZYR {

BoxInstallerNotices::BoxInstallerNotices(IGraphicsAdapter& adapter)
    : graphics_adapter(adapter)
{
}

BoxInstallerNotices::~BoxInstallerNotices() = default;

MessageBox& BoxInstallerNotices::open(const InstallerNotice& notice)
{
    boxes.push_back(std::make_unique<MessageBox>(graphics_adapter));
    MessageBox& box = *boxes.back();
    box.set_title(notice.title);
    for (const std::string& line : notice.lines) {
        box.add_line(line);
    }
    box.ok_button(true, notice.button);
    box.show(static_cast<unsigned>(notice.width), static_cast<unsigned>(notice.height), notice.vr);
    return box;
}

void BoxInstallerNotices::show_message(const InstallerNotice& notice)
{
    // The pointer survives later growth of the list, since the vector moves the unique_ptr and not
    // the box it owns.
    message_box = &open(notice);
}

void BoxInstallerNotices::close_message()
{
    if (message_box != nullptr) {
        message_box->close();
    }
}

void BoxInstallerNotices::show_flight_model_notice(const InstallerNotice& notice)
{
    open(notice);
}

void BoxInstallerNotices::ask(const InstallerNotice& question, std::function<void(bool)> answer)
{
    questions.push_back(Question{std::make_unique<ConfirmBox>(graphics_adapter), std::move(answer)});
    ConfirmBox& box = *questions.back().box;
    box.set_title(question.title);
    for (const std::string& line : question.lines) {
        box.add_line(line);
    }
    box.on_click(&BoxInstallerNotices::on_answer, reinterpret_cast<long>(this), static_cast<long>(questions.size() - 1),
                 0);
    box.show(static_cast<unsigned>(question.width), static_cast<unsigned>(question.height));
}

void BoxInstallerNotices::on_answer(bool yes, long notices, long question, long)
{
    BoxInstallerNotices& self = *reinterpret_cast<BoxInstallerNotices*>(notices);
    const std::size_t index = static_cast<std::size_t>(question);
    // The answer may ask again, which moves the list: keep what this answer needs.
    std::function<void(bool)> answer = self.questions[index].answer;
    ConfirmBox* box = self.questions[index].box.get();
    if (answer) {
        answer(yes);
    }
    box->close();
}

void BoxInstallerNotices::cancel_questions()
{
    for (Question& question : questions) {
        // The answer is emptied before the box closes, so on_answer finds nothing to call if a
        // click still arrives.
        question.answer = nullptr;
        question.box->close();
    }
}

} // namespace ZYR
