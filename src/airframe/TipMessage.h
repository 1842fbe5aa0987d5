#pragma once

namespace ZYR {

// The shared rule of in-flight tips: a text shown until 20 s after the last violation.
class TipMessage
{
public:
    TipMessage() = delete;

    static constexpr double SHOW_TIME_S = 20.0;

    // Copies text into buffer (IMessenger::BUFFER_SIZE) when the event time is set
    // (above -1) and less than SHOW_TIME_S old; answers the length written, else 0.
    static int write(char* buffer, double event_time, double now, const char* text);
    // Copies text into buffer; answers its length.
    static int copy(char* buffer, const char* text);
};

} // namespace ZYR
