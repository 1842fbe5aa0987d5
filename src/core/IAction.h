#pragma once

namespace ZYR {

class IAction {
public:
    virtual void execute() = 0;
    virtual ~IAction() = default;
};

} // namespace ZYR
