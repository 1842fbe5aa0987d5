#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;
class Starter;

// Cranks with the magnetos at the start position until the engine turns at the
// start rpm, the starter overheats or the cranking time is up; then both magnetos.
class PistonStarterAutomaticAction : public OneWayAutomaticAction
{
public:
    PistonStarterAutomaticAction(ISimAdapter& adapter, Starter& starter, const Cylinders& cylinders);
    ~PistonStarterAutomaticAction() override;

    void update_action(float dt) override;

    void set_start_magneto(int position);
    void set_max_starter_time(float seconds);
    void set_start_rpm(float rpm);

private:
    ISimAdapter& mSim;
    Starter& mStarter;
    const Cylinders& mCylinders;
    int mStartMagneto = 3;
    float mCrankingTime = 0.0f;
    float mMaxCrankingTime = 10.0f;
    float mStartRpm = 500.0f;
};

} // namespace ZYR
