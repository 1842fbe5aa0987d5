#pragma once

#include "avionics/Indicator.h"
#include "avionics/LiquidWave.h"

namespace ZYR {

class IRatioProvider;

// The fuel gauge of one tank in kg: it follows the host's quantity slowly, leaves out the
// unusable fuel and reads up to a fifth high while the fuel sloshes.
class FuelQuantityIndicator : public Indicator
{
public:
    FuelQuantityIndicator(ISimAdapter& adapter, unsigned tank, unsigned dataref_number, float capacity_kg);
    ~FuelQuantityIndicator() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    // The needle, limited to the usable capacity.
    virtual float get_value() const;

    void set_unusable_fuel_kg(float kg);
    void set_powersource(const IRatioProvider& power);
    unsigned get_tank_number() const;
    unsigned get_dataref_number() const;
    // Over the usable capacity, 0..1; 0 when nothing is usable.
    float get_ratio() const;
    float get_real_value() const;
    float get_real_ratio() const;
    const LiquidWave& get_slosh() const;

private:
    float usable_kg() const;
    float ratio_of(float kg) const;
    bool is_powered() const;

    const IRatioProvider* mPower = nullptr;
    LiquidWave mSlosh;
    unsigned mTank;
    unsigned mDatarefNumber;
    float mUnusable = 0.0f;
    float mNeedle = 0.0f;
    float mCapacity;
    bool mSloshOn = true;
};

} // namespace ZYR
