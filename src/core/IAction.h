#pragma once

namespace ZYR {

class IAction
{
public:
    // Performs the action; true when it was done.
    virtual bool execute() = 0;
    virtual ~IAction() = default;
};

} // namespace ZYR
