#pragma once

#include "engine_models/OneWayAutomaticAction.h"
#include "host/CommandId.h"

namespace ZYR {

class ISimAdapter;

// Holds the host starter of a turbine until N1 passes 50 %; current twice: until
// N1 passes the minimum (then the after-minimum step runs and leads back here),
// and until the engine has started above 60 %. A starter still held when the step
// is destroyed is released.
class TurbineStarterAutomaticAction : public OneWayAutomaticAction
{
public:
    TurbineStarterAutomaticAction(ISimAdapter& adapter, int engine, float min_n1_percent);
    ~TurbineStarterAutomaticAction() override;

    void update_action(float dt) override;

    void set_afterminng_action(AutomaticAction& step);
    void set_afterstart_action(AutomaticAction& step);

private:
    CommandId starter_command() const;

    ISimAdapter& mSim;
    int mEngine;
    float mMinN1;
    // 1 and 2 hold the starter.
    int mState = 0;
    AutomaticAction* mAfterMinimum = nullptr;
    AutomaticAction* mAfterStart = nullptr;
};

} // namespace ZYR
