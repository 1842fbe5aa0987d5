/*
 * Picks one of three ranges from the commanded mixture ratio and works out the fuel flow for it.
 * The manual range passes on another provider's flow, scaled down near the bottom, while the rich
 * and lean ranges compute power times specific consumption, divided by a speed ratio and
 * multiplied by that range's enrichment. Each range also clears the other ranges' message timers
 * and starts its own, which get_message later compares with the elapsed time.
 */
#include "engine/AutomaticFuelFlowValueProvider.h"

#include <cmath>
#include <cstdio>

#include "engine/HeldAir.h"
#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "engine/FiniteValues.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/PowerManager.h"
#include "engine/SfcManager.h"
#include "host/ISimAdapter.h"

namespace ZYR {

AutomaticFuelFlowValueProvider::AutomaticFuelFlowValueProvider(const ISimAdapter& adapter,
                                                               const IValueProvider& manual_flow,
                                                               const IMixtureDataProvider& mixture,
                                                               const SfcManager& sfc, const PowerManager& power)
    : mSim(adapter)
    , mManualFlow(manual_flow)
    , mMixture(mixture)
    , mSfc(sfc)
    , mPower(power)
{
}

AutomaticFuelFlowValueProvider::~AutomaticFuelFlowValueProvider() = default;

float AutomaticFuelFlowValueProvider::get_valueprovider_value() const
{
    const float m = mMixture.get_commanded_mixture_ratio();
    const float t = static_cast<float>(mSim.get_elapsed_time());
    if (m <= mManualLimit) {
        mAutoleanMessageUntil = 0.0f;
        mAutorichMessageUntil = 0.0f;
        // Starts only on entry: set at 100, it ends at 104 and stays at 104, so the message is not
        // repeated until another range has reset it to 0.
        if (mManualMessageUntil <= 0.0f) {
            mManualMessageUntil = t + 4.0f;
        }
        float flow = mManualFlow.get_valueprovider_value();
        // Fades the flow to zero with the lever: a ratio of 0.25 gives 0.25 / 0.5, half the manual
        // flow. From 0.5 to 0.65 it passes unscaled.
        if (m <= mManualScaleLimit) {
            flow *= m / mManualScaleLimit;
        }
        return FiniteValues::or_fallback(flow, 0.0f);
    }
    // Only the automatic ranges need these three, so the manual range works without them.
    if (mRpmVsFfRatio == nullptr || mAutoleanEnrichment == nullptr || mAutorichEnrichment == nullptr) {
        return 0.0f;
    }
    const float power_w = mPower.get_current_best_power_hp() * 745.6999f;
    const float ratio = mPower.get_current_best_power_ratio();
    // The host's metres become feet: 3048 m gives 10000 ft.
    const float altitude_ft = static_cast<float>(HeldAir::elevation_m(mSim) / 0.3048);
    const float sfc = mSfc.get_real_sfc(ratio, altitude_ft);
    const float k = mRpmVsFfRatio->get_ratioprovider_value();
    float enrichment;
    if (m < mAutorichPosition) {
        mAutoleanMessageUntil = 0.0f;
        mManualMessageUntil = 0.0f;
        if (mAutorichMessageUntil <= 0.0f) {
            mAutorichMessageUntil = t + 4.0f;
        }
        enrichment = mAutorichEnrichment->get_ratioprovider_value();
    } else {
        mAutorichMessageUntil = 0.0f;
        mManualMessageUntil = 0.0f;
        if (mAutoleanMessageUntil <= 0.0f) {
            mAutoleanMessageUntil = t + 4.0f;
        }
        enrichment = mAutoleanEnrichment->get_ratioprovider_value();
    }
    // Without a speed ratio there is no automatic flow.
    if (!(k > 0.0f)) {
        // The negated test also catches NaN, which k <= 0 would let through to the division.
        return 0.0f;
    }
    // A k of 0.5 doubles the flow, and an enrichment of 1.1 adds a tenth.
    const float flow = power_w * sfc / k * enrichment;
    return std::isfinite(flow) ? flow : 0.0f;
}

int AutomaticFuelFlowValueProvider::get_message(char* buffer) const
{
    const float t = static_cast<float>(mSim.get_elapsed_time());
    const char* text = nullptr;
    if (t < mAutoleanMessageUntil) {
        text = "Mixture Auto Lean";
    } else if (t < mAutorichMessageUntil) {
        text = "Mixture Auto Rich";
    } else if (t < mManualMessageUntil) {
        text = "Mixture Manual Range";
    }
    // The buffer needs at least 21 bytes, for the longest text and its terminator. With no message
    // it is left untouched and the length is 0.
    return text != nullptr ? std::sprintf(buffer, "%s", text) : 0;
}

int AutomaticFuelFlowValueProvider::get_message_type() const
{
    return 1;
}

void AutomaticFuelFlowValueProvider::set_rpm_vs_ff_ratio(const IRatioProvider& ratio)
{
    mRpmVsFfRatio = &ratio;
}
void AutomaticFuelFlowValueProvider::set_autolean_enrichment_ratioprovider(const IRatioProvider& ratio)
{
    mAutoleanEnrichment = &ratio;
}
void AutomaticFuelFlowValueProvider::set_autorich_enrichment_ratioprovider(const IRatioProvider& ratio)
{
    mAutorichEnrichment = &ratio;
}
float AutomaticFuelFlowValueProvider::get_autorich_position_ratio() const
{
    return mAutorichPosition;
}

} // namespace ZYR
