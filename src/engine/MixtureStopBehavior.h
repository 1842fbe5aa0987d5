#pragma once

#include "core/IMaxRatioRequest.h"
#include "core/IUpdate.h"

namespace ZYR {

class Cylinders;
class IMixtureDataProvider;
class Starter;

// Forbids combustion once a stopped engine has been cranked too long with a rich
// mixture: such an engine must be started lean.
class MixtureStopBehavior : public IUpdate, public IMaxRatioRequest
{
public:
    MixtureStopBehavior(const IMixtureDataProvider& mixture, const Starter& starter, const Cylinders& cylinders,
                        float mixture_limit, float crank_time_limit_s);
    ~MixtureStopBehavior() override;

    void update(float dt) override;
    float get_max_allowed_ratio() const override;

private:
    const IMixtureDataProvider& mMixture;
    const Starter& mStarter;
    const Cylinders& mCylinders;
    float mCrankTimeS = 0.0f;
    float mMixtureLimit;
    float mCrankTimeLimitS;
};

} // namespace ZYR
