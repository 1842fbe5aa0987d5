/*
 * Lets a caller ask whether something is running through a read-only query.
 */
#pragma once

namespace ZYR {

class IRunnable
{
public:
    virtual bool is_running() const = 0;
    virtual ~IRunnable() = default;
};

} // namespace ZYR
