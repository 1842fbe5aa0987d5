/*
 * Picks a power ratio from the magneto failures and the ignition setting, asking the host at every
 * call. Failures are looked at first, so they decide even when the ignition setting would give
 * another ratio.
 */
#include "engine/MagnetosPowerRatioProvider.h"

#include "host/ISimAdapter.h"

namespace ZYR {

MagnetosPowerRatioProvider::MagnetosPowerRatioProvider(ISimAdapter& adapter, float left_ratio, float right_ratio,
                                                       unsigned engine)
    : mSimAdapter(adapter)
    , mLeftRatio(left_ratio)
    , mRightRatio(right_ratio)
    , mEngineNumber(engine)
{
}

MagnetosPowerRatioProvider::MagnetosPowerRatioProvider(ISimAdapter& adapter, float ratio, unsigned engine)
    : MagnetosPowerRatioProvider(adapter, ratio, ratio, engine)
{
}

MagnetosPowerRatioProvider::~MagnetosPowerRatioProvider() = default;

float MagnetosPowerRatioProvider::get_ratioprovider_value() const
{
    // The host has magneto failures of the first two engines only.
    if (mEngineNumber <= 1) {
        const bool first = mEngineNumber == 0;
        // The value 6 alone counts as a failure here. The left side is asked first, so its ratio
        // is the answer when both sides read 6.
        if (mSimAdapter.get_int(first ? DataId::operation_failures_rel_maglft0
                                      : DataId::operation_failures_rel_maglft1) == 6) {
            return mLeftRatio;
        }
        if (mSimAdapter.get_int(first ? DataId::operation_failures_rel_magrgt0
                                      : DataId::operation_failures_rel_magrgt1) == 6) {
            return mRightRatio;
        }
    }
    const int position =
        mSimAdapter.get_int(DataId::cockpit2_engine_actuators_ignition_on, static_cast<int>(mEngineNumber));
    if (position == 2) {
        return mRightRatio;
    }
    if (position == 1) {
        return mLeftRatio;
    }
    // Reached for every setting other than 1 and 2, so both off (0) and both on (3) cost nothing
    // here.
    return 1.0f;
}

} // namespace ZYR
