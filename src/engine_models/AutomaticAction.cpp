/*
 * Gives a start step its life cycle: update() waits out the delay, then calls update_action() each
 * frame until end() is called, and then drops mRunning. An inactive step stops at once, without
 * waiting or acting. get_next() reads mRunning, so it must follow update() in the frame; once it
 * is false, the step is rewound for another run and nullptr is given.
 */
#include "engine_models/AutomaticAction.h"

#include <algorithm>
#include <cstring>

namespace ZYR {

AutomaticAction::AutomaticAction() = default;

AutomaticAction::~AutomaticAction() = default;

void AutomaticAction::update(float dt)
{
    if (!is_active()) {
        mRunning = false;
        mEnded = true;
    } else if (mDelay > mElapsed) {
        // The frame that completes the delay does not act yet: with a delay of 1.5 and dt 0.5,
        // three updates wait and the fourth calls update_action().
        mRunning = true;
        mElapsed += dt;
    } else if (mEnded) {
        // end() takes effect here, one update later, so the message still shows in the frame that
        // acted.
        mRunning = false;
    } else {
        mRunning = true;
        update_action(dt);
    }
}

AutomaticAction* AutomaticAction::get_next()
{
    if (mRunning)
        return this;
    rewind();
    return nullptr;
}

void AutomaticAction::rewind()
{
    mRunning = false;
    mEnded = false;
    mElapsed = 0.0f;
}

int AutomaticAction::get_message(char* buffer) const
{
    if (!mHasMessage || !mRunning)
        return 0;
    // Never more than the queue's buffer holds, whatever the text's length.
    const std::size_t length = std::min<std::size_t>(mMessage.size(), IMessenger::BUFFER_SIZE - 1);
    std::memcpy(buffer, mMessage.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int AutomaticAction::get_message_type() const
{
    return 0;
}

void AutomaticAction::update_action(float)
{
    end();
}

bool AutomaticAction::is_active() const
{
    return true;
}

void AutomaticAction::set_delay(float seconds)
{
    mDelay = seconds;
    mElapsed = 0.0f;
}

void AutomaticAction::set_message(const char* text)
{
    mHasMessage = text != nullptr;
    if (mHasMessage)
        mMessage.assign(text);
    else
        mMessage.clear();
}

const char* AutomaticAction::get_message() const
{
    return mMessage.c_str();
}

bool AutomaticAction::has_message() const
{
    return mHasMessage;
}

void AutomaticAction::end()
{
    mEnded = true;
}

bool AutomaticAction::is_running() const
{
    return mRunning;
}

} // namespace ZYR
