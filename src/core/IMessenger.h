#pragma once

namespace ZYR {

// A source of one on-screen message.
// Message types: 0 always shown, 1 information, 2 failure, 3 tip.
class IMessenger
{
public:
    // The caller's buffer holds this many characters.
    static constexpr int BUFFER_SIZE = 2048;

    // Copies the message into buffer and returns its length; returns 0 and leaves
    // the buffer alone when there is nothing to show.
    virtual int get_message(char* buffer) const = 0;
    virtual int get_message_type() const = 0;
    virtual ~IMessenger() = default;
};

} // namespace ZYR
