#pragma once

#include <memory>

#include "core/LinearInterpolation.h"
#include "core/system/System.h"

namespace ZYR {

class PowerManager;

// A thrust correction through the host's plug-in axial force: a curve of the engine's
// power ratio times a curve of the indicated airspeed, in newtons. No wear of its own.
class AdditionalThrust : public System
{
public:
    // Both curves hold their end values; the caller owns the result.
    static std::unique_ptr<AdditionalThrust> from_linear_interpolation(ISimAdapter& adapter, const PowerManager& power,
                                                                       Points power_ratio_curve, Points ias_kt_curve);

    // Without curves it does nothing.
    AdditionalThrust(ISimAdapter& adapter, const PowerManager& power);
    ~AdditionalThrust() override;

    void update(float dt) override;
    bool is_running() const override;

private:
    float power_factor() const;
    float ias_factor() const;

    const PowerManager& mPower;
    std::unique_ptr<LinearInterpolation> mPowerRatioCurve;
    std::unique_ptr<LinearInterpolation> mIasCurve;
};

} // namespace ZYR
