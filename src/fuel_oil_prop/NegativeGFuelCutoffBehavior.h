#pragma once

#include "core/IRatioProvider.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// Passes a carburetted engine's fuel supply through, but cuts it once the aircraft has
// spent the cut-off time at zero or negative g (less the time at positive g since).
class NegativeGFuelCutoffBehavior : public IUpdate, public IRatioProvider
{
public:
    NegativeGFuelCutoffBehavior(const ISimAdapter& adapter, const IRatioProvider& fuel_source, float cutoff_s);
    ~NegativeGFuelCutoffBehavior() override;

    void update(float dt) override;
    float get_ratioprovider_value() const override;

private:
    const ISimAdapter& mSim;
    const IRatioProvider& mFuelSource;
    float mNegativeGTime = 0.0f;
    float mCutoffTime;
};

} // namespace ZYR
