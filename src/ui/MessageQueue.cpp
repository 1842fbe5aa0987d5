#include "ui/MessageQueue.h"

#include "core/GeneralSettings.h"
#include "core/IMessenger.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

bool is_shown(int type)
{
    const GeneralSettings& settings = *GeneralSettings::get_instance();
    switch (type) {
    case 0:
        return true;
    case 1:
        return settings.get_setting(SettingsId::info_messages_on);
    case 2:
        return settings.get_setting(SettingsId::failure_messages_on);
    case 3:
        return settings.get_setting(SettingsId::tip_messages_on);
    default:
        return false;
    }
}

} // namespace

MessageQueue::MessageQueue(const ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

MessageQueue::~MessageQueue() = default;

void MessageQueue::add_messenger(const IMessenger& messenger) { mMessengers.push_back(&messenger); }

void MessageQueue::update(float)
{
    const double now = mSimAdapter.get_elapsed_time();
    if (mLastPoll >= 0.0 && now - mLastPoll < POLL_INTERVAL_S) {
        return;
    }
    if (mSimAdapter.get_int(DataId::operation_prefs_replay_mode) != 0) {
        return;
    }
    mLastPoll = now;
    mCurrent.clear();
    std::string buffer(IMessenger::BUFFER_SIZE, '\0');
    for (const IMessenger* messenger : mMessengers) {
        buffer[0] = '\0';
        const int length = messenger->get_message(&buffer[0]);
        if (length > 0 && is_shown(messenger->get_message_type())) {
            mCurrent.emplace_back(buffer.c_str());
        }
    }
}

std::size_t MessageQueue::get_messenger_count() const { return mMessengers.size(); }

const std::vector<std::string>& MessageQueue::get_current_messages() const { return mCurrent; }

} // namespace ZYR
