#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "installer/IInstallerNotices.h"

namespace ZYR {

class ConfirmBox;
class IGraphicsAdapter;
class MessageBox;

// The setup's notices as the toolkit's message and confirmation boxes. Every
// box stays owned here until the notices are destroyed, so a box that a newer
// one replaced stays open until the user closes it.
class BoxInstallerNotices : public IInstallerNotices
{
public:
    explicit BoxInstallerNotices(IGraphicsAdapter& graphics_adapter);
    ~BoxInstallerNotices() override;

    void show_message(const InstallerNotice& notice) override;
    void close_message() override;
    void show_flight_model_notice(const InstallerNotice& notice) override;
    void ask(const InstallerNotice& question, std::function<void(bool)> answer) override;
    void cancel_questions() override;

private:
    struct Question {
        std::unique_ptr<ConfirmBox> box;
        std::function<void(bool)> answer;
    };
    MessageBox& open(const InstallerNotice& notice);
    static void on_answer(bool yes, long notices, long question, long);

    IGraphicsAdapter& graphics_adapter;
    std::vector<std::unique_ptr<MessageBox>> boxes;
    MessageBox* message_box = nullptr;
    std::vector<Question> questions;
};

} // namespace ZYR
