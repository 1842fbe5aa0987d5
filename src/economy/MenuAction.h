#pragma once

#include "core/IAction.h"

namespace ZYR {

// The base of a menu entry's action.
class MenuAction : public IAction
{
public:
    ~MenuAction() override = default;
    virtual void unexecute() {}
    virtual bool controls_camera() const { return false; }
};

} // namespace ZYR
