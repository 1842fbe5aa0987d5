/*
 * Turns the age of an event into either a copied text and its length, or 0 for nothing to show.
 */
#include "airframe/TipMessage.h"

#include <cstdio>

#include "core/IMessenger.h"

namespace ZYR {

int TipMessage::write(char* buffer, double event_time, double now, const char* text)
{
    if (event_time <= -1.0 || now - event_time >= SHOW_TIME_S) {
        return 0;
    }
    return copy(buffer, text);
}

int TipMessage::copy(char* buffer, const char* text)
{
    // snprintf answers the full length of the text even when it had to cut it, so a cut text is
    // reported as BUFFER_SIZE - 1, the characters that fit before the terminator.
    const int length = std::snprintf(buffer, IMessenger::BUFFER_SIZE, "%s", text);
    return length < IMessenger::BUFFER_SIZE ? length : IMessenger::BUFFER_SIZE - 1;
}

} // namespace ZYR
