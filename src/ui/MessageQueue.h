#pragma once
#include <string>
#include <vector>

#include "core/IMessageQueue.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// Collects the messages of the registered messengers for the screen. Only the
// collection exists yet; the message window comes with the window toolkit.
class MessageQueue : public IMessageQueue, public IUpdate
{
public:
    static constexpr double POLL_INTERVAL_S = 0.05;

    explicit MessageQueue(const ISimAdapter& adapter);
    ~MessageQueue() override;
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    void add_messenger(const IMessenger& messenger) override;
    // At most every POLL_INTERVAL_S of host time and outside replay, the
    // message of every messenger whose type the settings let through.
    void update(float dt) override;

    std::size_t get_messenger_count() const;
    const std::vector<std::string>& get_current_messages() const;

private:
    const ISimAdapter& mSimAdapter;
    std::vector<const IMessenger*> mMessengers;
    std::vector<std::string> mCurrent;
    double mLastPoll = -1.0;
};

} // namespace ZYR
