#pragma once

#include "core/IRatioProvider.h"
#include "core/IUpdate.h"
#include "core/LambdaValueProvider.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;
class IValueProvider;

// The misfires of the first seconds after an engine catches: pops that get shorter
// as the start window, longer for a cold engine, runs out. As a power ratio it cuts
// the engine to 1 % while a pop runs below 1500 rpm.
class CombustionStartBehavior : public IUpdate, public IRatioProvider
{
public:
    CombustionStartBehavior(ISimAdapter& adapter, const Cylinders& cylinders);
    ~CombustionStartBehavior() override;

    void update(float dt) override;
    float get_ratioprovider_value() const override;

    void set_startup_length_valueprovider(const IValueProvider& provider);
    void set_isteresis_rpm(float low, float high);
    void set_pops_length_s(float min, float max);
    float get_pop_ratio() const;

private:
    ISimAdapter& mSim;
    const Cylinders& mCylinders;
    LambdaValueProvider mDefaultStartupLength;
    const IValueProvider* mStartupLength;
    float mStartTime = -1.0f;
    float mNextPopTime = -1.0f;
    float mPopRemainingS = -1.0f;
    float mHysteresisLowRpm = 100.0f;
    float mHysteresisHighRpm = 400.0f;
    float mWindowLengthS = 0.0f;
    float mMinPopLengthS = 0.05f;
    float mMaxPopLengthS = 0.6f;
    float mPopRatio = 0.0f;
    bool mStarted = false;
    bool mPopping = false;
};

} // namespace ZYR
