#pragma once

#include "economy/MenuAction.h"

namespace ZYR {

class ISimAdapter;
class Towing;

// The menu entry, side-menu icon and "tavermond/zyr/towing/toggle" command that
// switch tow mode on and off.
class TowingMenuAction : public MenuAction
{
public:
    TowingMenuAction(ISimAdapter& adapter, Towing& towing);
    ~TowingMenuAction() override;
    TowingMenuAction(const TowingMenuAction&) = delete;
    TowingMenuAction& operator=(const TowingMenuAction&) = delete;

    bool execute() override;
    void unexecute() override;
    bool controls_camera() const override;

private:
    ISimAdapter& mSimAdapter;
    Towing& mTowing;
    unsigned mCommandHandle = 0;
};

} // namespace ZYR
