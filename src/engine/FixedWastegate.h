#pragma once

#include "core/IUpdate.h"

namespace ZYR {

class TurboRpmProvider;

// A wastegate set once: the turbocharger always gets the same share of the exhaust.
class FixedWastegate : public IUpdate
{
public:
    FixedWastegate(TurboRpmProvider& turbo, float ratio);
    ~FixedWastegate() override;

    void update(float dt) override;

private:
    TurboRpmProvider& mTurbo;
    float mRatio;
};

} // namespace ZYR
