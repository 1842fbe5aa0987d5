/*
 * Installs itself as the logger for as long as it lives, gathers the written text in one string,
 * and lets a test read it back without line prefixes or count a phrase in it.
 */
#include "LogCapture.h"

#include "core/Log.h"

namespace ZYRTest {

LogCapture::LogCapture()
{
    ZYR::Log::set_logger(*this);
    ZYR::Log::log("\n");
    // Comes last because the newline above may land in this capture too.
    mText.clear();
}

LogCapture::~LogCapture()
{
    ZYR::Log::unset_logger();
}

std::string LogCapture::lines() const
{
    static const std::string mPrefixStart = "[ZYR ";
    static const std::string mPrefixEnd = "] ";
    std::string out;
    std::string::size_type at = 0;
    while (at < mText.size()) {
        const std::string::size_type newline = mText.find('\n', at);
        const std::string::size_type end = newline == std::string::npos ? mText.size() : newline + 1;
        std::string::size_type start = at;
        if (mText.compare(at, mPrefixStart.size(), mPrefixStart) == 0) {
            // The prefix must close within its own line, or the line is kept whole. For "[ZYR 1.5]
            // ready" the bracket is at 8, so the copy starts at 10 with "ready".
            const std::string::size_type close = mText.find(mPrefixEnd, at);
            if (close != std::string::npos && close < end) {
                start = close + mPrefixEnd.size();
            }
        }
        out.append(mText, start, end - start);
        at = end;
    }
    return out;
}

int LogCapture::count(const std::string& part) const
{
    int n = 0;
    // Moves on by one character, so overlapping matches count: "aa" is found twice in "aaa".
    for (std::string::size_type at = mText.find(part); at != std::string::npos; at = mText.find(part, at + 1)) {
        ++n;
    }
    return n;
}

} // namespace ZYRTest
