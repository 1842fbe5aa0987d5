#pragma once
#include <string>
#include <vector>

#include "core/IMessageQueue.h"
#include "core/IUpdate.h"
#include "ui/MessageWindow.h"

namespace ZYR {

class ISimAdapter;

// Polls the parts' messengers twenty times a second of host time and shows
// the distinct texts the user wants to see in a strip at the top of the main
// screen, or in VR in a strip placed for VR.
class MessageQueue : public IUpdate, public IMessageQueue
{
public:
    static constexpr double POLL_INTERVAL_S = 0.05;

    explicit MessageQueue(const ISimAdapter& sim_adapter);
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;
    void update(float dt) override;
    ~MessageQueue() override;
    void add_messenger(const IMessenger& messenger) override;

    std::size_t get_messenger_count() const { return messengers.size(); }
    // The strips while they exist, else null.
    const UI::MessageWindow* get_message_window() const { return message_window.get(); }
    const UI::MessageWindow* get_vr_message_window() const { return vr_message_window.get(); }

private:
    bool wanted(const IMessenger& messenger, bool replay) const;
    // Fills the texts of this poll.
    void collect();
    void show(bool vr);
    void hide(bool vr);

    const ISimAdapter& sim_adapter;
    float last_poll_time = 0.0f;
    std::vector<const IMessenger*> messengers;
    // The distinct texts of the last poll are the first mTextCount; the strings keep their
    // room from one poll to the next, so that a steady message costs no allocation.
    std::vector<std::string> mTexts;
    std::size_t mTextCount = 0;
    UI::Window::Handle<UI::MessageWindow> message_window;
    UI::Window::Handle<UI::MessageWindow> vr_message_window;
};

} // namespace ZYR
