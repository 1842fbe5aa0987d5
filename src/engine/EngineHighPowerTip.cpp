/*
 * Times how long the power stays above the continuous rating and offers one of two texts, built
 * once in the constructor. update moves the timer, and get_message picks the text from it and from
 * the power at that moment.
 */
#include "engine/EngineHighPowerTip.h"

#include <algorithm>
#include <cstring>

#include "engine/PowerManager.h"
#include "helpers/Helpers.h"

namespace ZYR {

EngineHighPowerTip::EngineHighPowerTip(const PowerManager& power, float max_continuous_ratio, float time_limit_s)
    : mPower(power)
    , mMaxContinuousRatio(max_continuous_ratio)
    , mTimeLimitS(time_limit_s)
{
    const int engine = static_cast<int>(power.get_engine_number()) + 1;
    // A limit of 300 s is shown as 5 minutes; fractions are rounded by the format.
    const double minutes = time_limit_s / 60.0;
    mExceededText = Helpers::format(
        "Engine %d exceeded the Maximum Continuous Power time limit of %.0f minutes. Reduce power.", engine, minutes);
    mAboutToText = Helpers::format("Engine %d is about to exceeded the Maximum Continuous Power time limit of %.0f "
                                   "minutes. Be ready to reduce power.",
                                   engine, minutes);
}

EngineHighPowerTip::~EngineHighPowerTip() = default;

void EngineHighPowerTip::update(float dt)
{
    if (mPower.get_current_best_power_ratio() > mMaxContinuousRatio) {
        // Up to one frame past the limit, so that an even frame time still gets past it.
        if (mTimeAboveS <= mTimeLimitS) {
            mTimeAboveS += dt;
        }
    } else if (mTimeAboveS > 0.0f) {
        // The timer runs back gradually, so a short dip in power does not grant the full time
        // again.
        mTimeAboveS -= dt;
    }
}

int EngineHighPowerTip::get_message(char* buffer) const
{
    // Reducing power silences the tip at once, even while the timer is still above a threshold.
    if (!(mPower.get_current_best_power_ratio() > mMaxContinuousRatio)) {
        return 0;
    }
    const std::string* text = nullptr;
    if (mTimeAboveS > mTimeLimitS) {
        text = &mExceededText;
    } else if (mTimeAboveS > 0.8f * mTimeLimitS) {
        text = &mAboutToText;
    }
    if (text == nullptr) {
        return 0;
    }
    // One byte is kept for the terminator, so a longer text is cut to fit the buffer.
    const std::size_t length = std::min<std::size_t>(text->size(), BUFFER_SIZE - 1);
    std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int EngineHighPowerTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
