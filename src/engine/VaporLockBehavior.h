#pragma once

#include "core/IMaxRatioRequest.h"
#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class Cylinders;
class FuelSystem;
class ISimAdapter;

// With vapour in the fuel lines a running engine burns only by chance, with the
// probability of the liquid share.
class VaporLockBehavior : public IUpdate, public IMaxRatioRequest, public IMessenger
{
public:
    VaporLockBehavior(const ISimAdapter& adapter, const Cylinders& cylinders, const FuelSystem& fuel_system);
    ~VaporLockBehavior() override;

    void update(float dt) override;
    float get_max_allowed_ratio() const override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

    bool is_vapor_locked() const;

private:
    const ISimAdapter& mSim;
    const Cylinders& mCylinders;
    const FuelSystem& mFuelSystem;
    bool mHold = false;
    float mMaxRatio = 0.0f;
    float mLastDrawTime = 0.0f;
    float mFirstUpdateTime = -1.0f;
};

} // namespace ZYR
