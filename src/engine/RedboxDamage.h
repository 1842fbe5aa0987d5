#pragma once

#include <string>

#include "core/IDamage.h"
#include "core/IMessenger.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class Cylinders;
class Egt;
class ISimAdapter;
class PowerManager;

// High power with a mixture near peak EGT (the "red box") wears the engine after 10 s
// inside, the faster the nearer the engine is to its overhaul.
class RedboxDamage : public IDamage, public IUpdate, public IMessenger
{
public:
    RedboxDamage(const ISimAdapter& adapter, const PowerManager& power, const Egt& egt, const Cylinders& cylinders);
    ~RedboxDamage() override;

    double get_value_diff(float dt) const override;
    const char* get_description() const override;
    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

    void set_is_single_engine(bool single);
    // Status lost per second at that best power ratio and EGT offset from peak (F, rich positive).
    double get_rate(float best_power_ratio, float offset_from_peak_f) const;

private:
    const ISimAdapter& mAdapter;
    const PowerManager& mPower;
    const Egt& mEgt;
    const Cylinders& mCylinders;
    LinearInterpolation mRichLimitCurve;
    LinearInterpolation mLeanLimitCurve;
    bool mIsSingleEngine = true;
    float mTimeInsideS = 0.0f;
    double mCurrentDamage = 0.0;
    std::string mDescription;
};

} // namespace ZYR
