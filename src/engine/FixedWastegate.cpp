/*
 * Sends the same ratio to the turbocharger at each update, replacing whatever was set there in
 * between.
 */
#include "engine/FixedWastegate.h"

#include "engine/TurboRpmProvider.h"

namespace ZYR {

FixedWastegate::FixedWastegate(TurboRpmProvider& turbo, float ratio)
    : mTurbo(turbo)
    , mRatio(ratio)
{
}

FixedWastegate::~FixedWastegate() = default;

void FixedWastegate::update(float)
{
    mTurbo.set_wastegate_ratio(mRatio);
}

} // namespace ZYR
