#pragma once

namespace ZYR {

// Where Log writes: one already formatted piece of text, written unchanged.
class ILogger
{
public:
    virtual void log(const char* text) const = 0;
    virtual ~ILogger() = default;
};

} // namespace ZYR
