#pragma once

#include "core/IUpdate.h"
#include "core/IValueProvider.h"

namespace ZYR {

class FuelSystem;
class ICombustionDataProvider;
class IMixtureDataProvider;
class Starter;

// Fuel pushed into the heads while cranking with fuel pressure, kg/s, until the primed
// fuel is well inside the window or a backfire comes (unless flooding is allowed).
class EngineCrankValueFuelBoost : public IUpdate, public IValueProvider
{
public:
    EngineCrankValueFuelBoost(const Starter& starter, const IMixtureDataProvider& mixture,
                              const FuelSystem& fuel_system, const ICombustionDataProvider& combustion, float min_kgs,
                              float max_kgs);
    ~EngineCrankValueFuelBoost() override;

    void update(float dt) override;
    float get_valueprovider_value() const override;

    void set_allow_flooding(bool allow);
    float get_target_ff() const;

private:
    const Starter& mStarter;
    const IMixtureDataProvider& mMixture;
    const FuelSystem& mFuelSystem;
    const ICombustionDataProvider& mCombustion;
    float mMinKgs;
    float mMaxKgs;
    bool mAllowFlooding = false;
    float mValue = 0.0f;
};

} // namespace ZYR
