#pragma once

#include "core/IRatioProvider.h"
#include "core/IUpdate.h"

namespace ZYR {

class Carburettor;
class ISimAdapter;

// Short power losses of an iced carburettor: stumbles every few seconds under heavy
// ice, more often while the heat melts it.
class CarburettorIcePowerRatioProvider : public IRatioProvider, public IUpdate
{
public:
    CarburettorIcePowerRatioProvider(const ISimAdapter& adapter, const Carburettor& carburettor);
    ~CarburettorIcePowerRatioProvider() override;

    float get_ratioprovider_value() const override;
    void update(float dt) override;

private:
    const ISimAdapter& mSim;
    const Carburettor& mCarburettor;
    float mNextStumbleTime = -1.0f;
    float mStumbleRemainingS = -1.0f;
    float mPendingDelayS = 0.0f;
    float mRatio = 1.0f;
};

} // namespace ZYR
