#pragma once

#include <memory>

#include "core/ISystemVisitable.h"
#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"
#include "engine/OatPowerRatioProvider.h"

namespace ZYR {

class IRpmProvider;
class ISimAdapter;

// The compressor link of a supercharged engine's manifold-pressure chain: raises the
// pressure of the link before it by a boost that grows with the impeller speed and falls
// in warm air.
class SuperCharger : public ISystemVisitable, public IValueProvider
{
public:
    SuperCharger(const ISimAdapter& adapter, const IValueProvider& upstream, const IRpmProvider& impeller_rpm,
                 unsigned engine_number);
    ~SuperCharger() override;

    void accept(ISystemVisitor& visitor) override;
    float get_valueprovider_value() const override;

    // The outlet pressure, inHg.
    float get_outlet_press() const;
    void set_boost_vs_rpm(Points points);
    void set_boost_mult(float multiplier);
    unsigned get_engine_number() const;

private:
    const IValueProvider& mUpstream;
    const IRpmProvider& mImpellerRpm;
    std::unique_ptr<LinearInterpolation> mBoostVsRpm;
    OatPowerRatioProvider mAirFactor;
    float mBoostMult = 1.0f;
    unsigned mEngineNumber;
};

} // namespace ZYR
