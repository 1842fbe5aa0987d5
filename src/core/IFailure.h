#pragma once

namespace ZYR {

// A condition that makes a system fail; the system trips on the first one that holds.
class IFailure
{
public:
    virtual bool is_failing() const = 0;
    // Shown to the pilot and logged when the failure trips.
    virtual const char* get_message() const = 0;
    virtual const char* get_description() const = 0;
    virtual ~IFailure() = default;
};

} // namespace ZYR
