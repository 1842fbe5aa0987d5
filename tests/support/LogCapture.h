#pragma once
#include <string>

#include "core/ILogger.h"

namespace ZYRTest {

// Collects what Log writes while it lives.
class LogCapture : public ZYR::ILogger
{
public:
    // Ends any line a former logger left open, so the capture starts on a line of its own.
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void log(const char* text) const override { mText += text; }

    // Everything written, the "[ZYR time] " line prefixes included.
    const std::string& text() const { return mText; }
    // The same, without the line prefixes.
    std::string lines() const;
    bool contains(const std::string& part) const { return mText.find(part) != std::string::npos; }
    int count(const std::string& part) const;
    void clear() { mText.clear(); }

private:
    mutable std::string mText;
};

} // namespace ZYRTest
