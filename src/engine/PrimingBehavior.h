#pragma once

#include <vector>

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/IValueProvider.h"

namespace ZYR {

class Cylinders;
class IRatioProvider;
class ISimAdapter;

// The mass of fuel standing in the cylinder heads of one engine, kg: primers, pumps and
// squirts fill it while the engine turns slowly, cranking sweeps it, warm heads
// evaporate it and a running engine burns it off.
class PrimingBehavior : public IUpdate, public ISystemVisitable, public IValueProvider
{
public:
    PrimingBehavior(const Cylinders& cylinders, const IRatioProvider& fuel_available, const ISimAdapter& adapter);
    ~PrimingBehavior() override;

    void update(float dt) override;
    float get_valueprovider_value() const override;
    void accept(ISystemVisitor& visitor) override;

    void add_fuelflow_data_provider(const IValueProvider& inflow);
    void set_unflooding_constant(float kgs);
    void set_fuel_burn_kgsec(float kgs);
    void set_running_min_rpm(float rpm);
    float get_fuel_in_head_kg() const;
    unsigned get_engine_number() const;

private:
    std::vector<const IValueProvider*> mInflowProviders;
    const ISimAdapter& mSim;
    const Cylinders& mCylinders;
    const IRatioProvider& mFuelAvailable;
    float mFuelInHeadKg = 0.0f;
    float mRunningMinRpm = 500.0f;
    float mUnfloodingConstant = 0.0025f;
    float mFuelBurnKgsec = 0.01f;
};

} // namespace ZYR
