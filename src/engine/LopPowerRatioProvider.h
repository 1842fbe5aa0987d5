/*
 * Declares a power ratio that update() computes from the exhaust temperatures and the getter hands
 * out unchanged.
 */
#pragma once

#include "core/IRatioProvider.h"
#include "core/IUpdate.h"

namespace ZYR {

class Egt;
class ISimAdapter;

// The beat of cylinders misfiring far lean of peak.
class LopPowerRatioProvider : public IRatioProvider, public IUpdate
{
public:
    LopPowerRatioProvider(const ISimAdapter& adapter, const Egt& egt);
    ~LopPowerRatioProvider() override;

    float get_ratioprovider_value() const override;
    void update(float dt) override;

    void set_limit_egt(float limit_f);

private:
    const ISimAdapter& mSimAdapter;
    const Egt& mEgt;
    float mRatio = 1.0f;
    // Far below any restart threshold, so the first lean frame begins a new pulse at once.
    float mPulseTimer = -1000.0f;
    float mLimitEgt = -100.0f;
};

} // namespace ZYR
