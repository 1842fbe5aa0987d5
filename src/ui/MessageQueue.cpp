/*
 * Polls the registered messengers at intervals and shows their distinct texts in a message window,
 * one for the desktop and another for VR. Each poll in update runs collect, then hide if no text
 * was found or show otherwise. The texts stay in mTexts between polls, with mTextCount telling how
 * many are current.
 */
#include "ui/MessageQueue.h"

#include <algorithm>
#include <cstring>

#include "core/GeneralSettings.h"
#include "core/IMessenger.h"
#include "host/IGraphicsAdapter.h"
#include "host/ISimAdapter.h"

namespace ZYR {

MessageQueue::MessageQueue(const ISimAdapter& sim_adapter)
    : sim_adapter(sim_adapter)
{
}

MessageQueue::~MessageQueue()
{
    if (message_window)
        message_window->close();
    if (vr_message_window)
        vr_message_window->close();
}

// Only the address is kept, so the messenger must stay alive as long as the queue is updated.
void MessageQueue::add_messenger(const IMessenger& messenger)
{
    messengers.push_back(&messenger);
}

// A replay silences every messenger, including types that have no setting of their own.
bool MessageQueue::wanted(const IMessenger& messenger, bool replay) const
{
    if (replay)
        return false;
    const GeneralSettings& settings = *GeneralSettings::get_instance();
    switch (messenger.get_message_type()) {
        case 1:
            return settings.get_setting(info_messages_on);
        case 2:
            return settings.get_setting(failure_messages_on);
        case 3:
            return settings.get_setting(tip_messages_on);
        default:
            return true;
    }
}

// Strings are reused between polls: after three messages and then one, mTexts still holds three
// entries but mTextCount is 1, so readers must stop at the count.
void MessageQueue::collect()
{
    const bool replay = sim_adapter.get_int(DataId::operation_prefs_replay_mode) >= 1;
    mTextCount = 0;
    char buffer[IMessenger::BUFFER_SIZE];
    for (const IMessenger* messenger : messengers) {
        if (!wanted(*messenger, replay))
            continue;
        buffer[0] = '\0';
        if (messenger->get_message(buffer) == 0)
            continue;
        // Taken up to the terminator within the buffer, whatever length the messenger answered.
        const std::size_t length = strnlen(buffer, sizeof buffer);
        const auto end = mTexts.begin() + static_cast<std::ptrdiff_t>(mTextCount);
        // Searches only this poll's texts; leftovers beyond the count would wrongly suppress a
        // message.
        const bool seen = std::any_of(mTexts.begin(), end, [&](const std::string& text) {
            return text.size() == length && std::memcmp(text.data(), buffer, length) == 0;
        });
        if (seen)
            continue;
        if (mTextCount == mTexts.size())
            mTexts.emplace_back();
        mTexts[mTextCount++].assign(buffer, length);
    }
}

void MessageQueue::update(float)
{
    const double now = sim_adapter.get_elapsed_time();
    if (!(last_poll_time <= now - POLL_INTERVAL_S))
        return;
    last_poll_time = static_cast<float>(now);
    const bool vr = sim_adapter.get_int(DataId::graphics_vr_enabled) != 0;
    collect();
    if (mTextCount == 0)
        hide(vr);
    else
        show(vr);
}

// The desktop window is released, whereas the VR window is kept and, in VR, stays open but empty
// at a height of 20.
void MessageQueue::hide(bool vr)
{
    if (vr_message_window) {
        if (!vr && vr_message_window->is_visible())
            vr_message_window->close();
        vr_message_window->clear_messages();
        vr_message_window->height(20);
    }
    if (message_window) {
        message_window->close();
        message_window.reset();
    }
}

// Both windows are created and filled whatever the mode, so a switch to or from VR only swaps
// which one is visible.
void MessageQueue::show(bool vr)
{
    IGraphicsAdapter* adapter = sim_adapter.get_graphics_adapter();
    if (adapter == nullptr)
        return;
    IGraphicsAdapter& graphics = *adapter;
    if (!vr_message_window) {
        int l = 0;
        int t = 0;
        int r = 0;
        int b = 0;
        graphics.get_main_screen_bounds(&l, &t, &r, &b);
        vr_message_window.reset(new UI::MessageWindow(graphics, "", static_cast<unsigned>((t - b) / 3), true));
    }
    if (!message_window)
        message_window.reset(new UI::MessageWindow(graphics, "", 5, false));
    message_window->set_messages(mTexts.data(), mTextCount);
    vr_message_window->set_messages(mTexts.data(), mTextCount);
    if (!vr) {
        if (vr_message_window->is_visible())
            vr_message_window->close();
        if (!message_window->is_visible())
            message_window->show();
    } else {
        if (!vr_message_window->is_visible())
            vr_message_window->show();
        if (message_window->is_visible())
            message_window->close();
    }
    // Three messages ask for at least 5 + 20 * 3 = 65, and more if the content needs it.
    vr_message_window->height(
        std::max(static_cast<unsigned>(5 + 20 * mTextCount), vr_message_window->content_height()));
    // Tall enough for its lines: they are not drawn below the window's edge.
    message_window->height(std::max(30u, message_window->content_height()));
}

} // namespace ZYR
