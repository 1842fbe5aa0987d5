#pragma once
#include <ostream>
#include <streambuf>

namespace ZYR {

class ILogger;

// Stream buffer with no put area: every character reaches overflow at once.
class XPLoggingBuffer : public std::streambuf
{
protected:
    int_type overflow(int_type ch) override;
};

// The single log sink. Lines start with "[ZYR hh:mm:ss] ".
// Worker threads may log: their lines are kept whole and handed to the host
// from the main thread (the thread that installed the sink) in order.
class Log : public std::ostream
{
public:
    static void set_logger(const ILogger& logger);
    static void unset_logger();
    static void log(const char* text);
    static void log(const char* text, long double value);
    // The stream of the calling thread; characters go out one at a time.
    static Log& log();
    // Writes the lines that worker threads completed; called on the main thread.
    static void flush_pending();

private:
    explicit Log(std::streambuf* buffer);
};

} // namespace ZYR
