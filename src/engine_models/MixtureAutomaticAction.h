#pragma once

#include "core/IActivated.h"
#include "core/RatioProvider.h"
#include "engine/IMaxMixtureRatioRequest.h"
#include "engine/IMinMixtureRatioRequest.h"
#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class IRatioProvider;
class MixtureHandle;

// Holds the mixture lever at its ratio from the step until a later step disables
// the request; disabled it sets no limit.
class MixtureAutomaticAction : public OneWayAutomaticAction,
                               public IMinMixtureRatioRequest,
                               public IMaxMixtureRatioRequest,
                               public IActivated
{
public:
    MixtureAutomaticAction(MixtureHandle& handle, float ratio);
    MixtureAutomaticAction(MixtureHandle& handle, const IRatioProvider& ratio);
    ~MixtureAutomaticAction() override;

    void update_action(float dt) override;
    float get_min_allowed_mixture_ratio() const override;
    float get_max_allowed_mixture_ratio() const override;
    void on_enable() override;
    void on_disable() override;

private:
    MixtureHandle& mHandle;
    RatioProvider mFixedRatio;
    const IRatioProvider& mRatio;
    bool mEnabled = false;
};

} // namespace ZYR
