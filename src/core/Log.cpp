/*
 * Sends log text from any thread to one installed logger, which is called from the main thread
 * while a lock is held. Main-thread text goes out at once, with a prefix at each line start.
 * Worker text collects per thread until a newline completes it, then waits in a shared queue that
 * the main thread empties between its own lines. Text logged while no logger is installed is
 * dropped.
 */
#include "core/Log.h"

#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/ILogger.h"
#include "helpers/Helpers.h"

namespace ZYR {

namespace {

struct LogState {
    // Recursive, so a logger that itself logs from inside its log call does not deadlock.
    std::recursive_mutex mMutex;
    const ILogger* mLogger = nullptr;
    // True when the main thread is at the start of a line; false while a line is still open.
    bool mAddPrefix = true;
    std::thread::id mMainThread;
    std::deque<std::string> mPending; // whole prefixed lines from worker threads
};

LogState& state()
{
    static LogState* mState = new LogState(); // lives to the process end, for late loggers
    return *mState;
}

std::string time_text()
{
    char time[16];
    Helpers::scurtime(time);
    return time;
}

std::string prefix()
{
    return "[ZYR " + time_text() + "] ";
}

// Caller holds the mutex and is on the main thread, at a line boundary.
void write_pending(LogState& s)
{
    // Stops while a main-thread line is open, so a worker's line cannot land in the middle of it.
    while (!s.mPending.empty() && s.mLogger != nullptr && s.mAddPrefix) {
        s.mLogger->log(s.mPending.front().c_str());
        s.mPending.pop_front();
    }
}

// One per thread, so the pieces of two workers' lines never mix.
thread_local std::string mWorkerLine;

} // namespace

XPLoggingBuffer::int_type XPLoggingBuffer::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof())) {
        return ch;
    }
    // The logger takes C text, so each character is sent as a string of length one.
    const char text[2] = {traits_type::to_char_type(ch), '\0'};
    Log::log(text);
    return ch;
}

Log::Log(std::streambuf* buffer)
    : std::ostream(buffer)
{
}

void Log::set_logger(const ILogger& logger)
{
    LogState& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mMutex);
    s.mLogger = &logger;
    // The calling thread becomes the main thread for all later checks.
    s.mMainThread = std::this_thread::get_id();
}

void Log::unset_logger()
{
    LogState& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mMutex);
    // Must come before the logger is cleared, as there would be nothing to write to afterwards.
    write_pending(s);
    s.mLogger = nullptr;
    s.mPending.clear();
}

void Log::log(const char* text)
{
    if (text == nullptr) {
        return;
    }
    LogState& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mMutex);
    if (s.mLogger == nullptr) {
        return;
    }
    if (std::this_thread::get_id() != s.mMainThread) {
        // Keep a worker's line whole; the main thread writes it.
        if (mWorkerLine.empty()) {
            mWorkerLine = prefix();
        }
        mWorkerLine += text;
        std::string::size_type end;
        // One text may complete several lines: "a\nb" queues the prefixed "a\n" and keeps "b"
        // under a fresh prefix.
        while ((end = mWorkerLine.find('\n')) != std::string::npos) {
            s.mPending.push_back(mWorkerLine.substr(0, end + 1));
            mWorkerLine.erase(0, end + 1);
            if (!mWorkerLine.empty()) {
                mWorkerLine.insert(0, prefix());
            }
        }
        return;
    }
    // Lines that workers finished earlier go out ahead of this text.
    write_pending(s);
    if (s.mAddPrefix) {
        s.mLogger->log("[ZYR ");
        s.mLogger->log(time_text().c_str());
        s.mLogger->log("] ");
        s.mAddPrefix = false;
    }
    s.mLogger->log(text);
    if (std::strchr(text, '\n') != nullptr) {
        s.mAddPrefix = true;
        write_pending(s);
    }
}

void Log::log(const char* text, long double value)
{
    {
        LogState& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mMutex);
        // Skips the formatting when there is no logger. The lock is released before the call
        // below, which checks again.
        if (s.mLogger == nullptr) {
            return;
        }
    }
    log(Helpers::format("%s: %Lf\n", text, value).c_str());
}

Log& Log::log()
{
    // Declared before the stream that points to it, so it is destroyed after that stream at thread
    // exit.
    thread_local std::unique_ptr<XPLoggingBuffer> mBuffer(new XPLoggingBuffer());
    thread_local std::unique_ptr<Log> mLog(new Log(mBuffer.get()));
    return *mLog;
}

void Log::flush_pending()
{
    LogState& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mMutex);
    // On any other thread the call does nothing.
    if (std::this_thread::get_id() == s.mMainThread) {
        write_pending(s);
    }
}

} // namespace ZYR
