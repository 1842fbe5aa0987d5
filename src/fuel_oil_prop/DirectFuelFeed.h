#pragma once

#include "core/system/System.h"

namespace ZYR {

// A feed from one tank into another, without switch or power, that always runs up to
// the destination's capacity.
class DirectFuelFeed : public System
{
public:
    explicit DirectFuelFeed(ISimAdapter& adapter);
    ~DirectFuelFeed() override;

    void update(float dt) override;
    // Catches up on the fuel moved while the simulator was closed.
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

    void set_tank_from(unsigned tank);
    void set_tank_to(unsigned tank, float capacity_kg);
    void set_fuelflow_kgs(float kgs);

private:
    unsigned mTankFrom = 0;
    unsigned mTankTo = 1;
    float mCapacityKg = 0.0f;
    float mFuelflowKgs = 0.01512f;
};

} // namespace ZYR
