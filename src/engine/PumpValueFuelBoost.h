#pragma once

#include "core/IUpdate.h"
#include "core/IValueProvider.h"

namespace ZYR {

class FuelPump;
class IMixtureDataProvider;
class ISimAdapter;

// The flow an electric pump pushes into the engine, kg/s, optionally only while the engine is stopped.
class PumpValueFuelBoost : public IUpdate, public IValueProvider
{
public:
    PumpValueFuelBoost(const ISimAdapter& adapter, const FuelPump& pump, const IMixtureDataProvider& mixture);
    ~PumpValueFuelBoost() override;

    void update(float dt) override;
    float get_valueprovider_value() const override;

    void with_engine_off_only(bool off_only);
    void set_min_max_ff_ratios(float a, float b);
    float get_target_ff() const;

private:
    const ISimAdapter& mSim;
    const FuelPump& mPump;
    // Held for the engine models; the pump's flow already carries the mixture.
    const IMixtureDataProvider& mMixture;
    float mA = 0.5f;
    float mB = 0.5f;
    bool mEngineOffOnly = false;
    float mValue = 0.0f;
};

} // namespace ZYR
