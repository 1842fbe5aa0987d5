#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class ISimAdapter;

// Sets the parking brake and waits until the host reports it fully set.
class ParkingBrakeAutomaticAction : public OneWayAutomaticAction
{
public:
    explicit ParkingBrakeAutomaticAction(ISimAdapter& adapter);
    ~ParkingBrakeAutomaticAction() override;

    void update_action(float dt) override;

private:
    ISimAdapter& mSim;
};

} // namespace ZYR
