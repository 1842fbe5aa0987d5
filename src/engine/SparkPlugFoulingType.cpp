/*
 * Models how one kind of plug fouls and cleans. Two ramps over rpm give the strength of each
 * effect, and get_fouling_ratio_diff weighs them by mixture and frame time into one signed change.
 * It also keeps a delay timer between calls, so it should run once per frame and per engine.
 */
#include "engine/SparkPlugFoulingType.h"

namespace ZYR {

SparkPlugFoulingType::SparkPlugFoulingType(const char* name, const char* info, float unit_price)
    : mName(name ? name : "")
    , mInfo(info ? info : "")
    , mUnitPrice(unit_price)
{
}

void SparkPlugFoulingType::set_fouling_params(float fouling_time_s, float non_fouling_min_rpm, float fouling_max_rpm,
                                              float fouling_delay_s)
{
    mFoulingTimeS = fouling_time_s;
    mNonFoulingMinRpm = non_fouling_min_rpm;
    mFoulingMaxRpm = fouling_max_rpm;
    mFoulingDelayS = fouling_delay_s;
}

void SparkPlugFoulingType::set_cleaning_params(float cleaning_time_s, float cleaning_min_rpm, float cleaning_max_rpm)
{
    mCleaningTimeS = cleaning_time_s;
    mCleaningMinRpm = cleaning_min_rpm;
    mCleaningMaxRpm = cleaning_max_rpm;
}

const char* SparkPlugFoulingType::get_name() const
{
    return mName.c_str();
}

const char* SparkPlugFoulingType::get_info() const
{
    return mInfo.c_str();
}

float SparkPlugFoulingType::get_unit_price() const
{
    return mUnitPrice;
}

float SparkPlugFoulingType::get_non_fouling_min_rpm() const
{
    return mNonFoulingMinRpm;
}

// Falls from 1 to 0 between the two bounds: with 500 and 900 rpm, 600 rpm gives 1 - 100 / 400 =
// 0.75.
float SparkPlugFoulingType::get_fouling_ratio(float rpm) const
{
    if (rpm < mNonFoulingMinRpm) {
        return 1.0f;
    }
    // With the bounds the wrong way round this is a step at the lower one.
    if (rpm > mFoulingMaxRpm || mNonFoulingMinRpm >= mFoulingMaxRpm) {
        return 0.0f;
    }
    return 1.0f - (rpm - mNonFoulingMinRpm) / (mFoulingMaxRpm - mNonFoulingMinRpm);
}

// The mirror of the fouling ramp, rising from 0 to 1: with 1200 and 2000 rpm, 1400 rpm gives 200 /
// 800 = 0.25.
float SparkPlugFoulingType::get_cleaning_ratio(float rpm) const
{
    if (rpm < mCleaningMinRpm) {
        return 0.0f;
    }
    if (rpm > mCleaningMaxRpm || mCleaningMaxRpm <= mCleaningMinRpm) {
        return 1.0f;
    }
    return (rpm - mCleaningMinRpm) / (mCleaningMaxRpm - mCleaningMinRpm);
}

float SparkPlugFoulingType::get_fouling_ratio_diff(float rpm, float mixture, float dt)
{
    float fouling = get_fouling_ratio(rpm);
    if (mixture >= 0.6f) {
        if (mixture < 1.0f) {
            fouling *= (mixture - 0.6f) / 0.6f;
        }
        // A rich mixture at an rpm too high to foul drops through to the cleaning part below.
        if (fouling > 0.0f) {
            mFoulingElapsedS += dt;
            if (mFoulingElapsedS > mFoulingDelayS) {
                // Held at the delay, the timer passes it again on the next fouling frame, so
                // fouling goes on without a new wait, and running back never takes longer than the
                // delay.
                mFoulingElapsedS = mFoulingDelayS;
                return mFoulingTimeS > 0.0f ? fouling * dt / mFoulingTimeS : fouling;
            }
            return 0.0f;
        }
    }
    // The time built up in fouling conditions runs back before any cleaning.
    if (mFoulingElapsedS > 0.0f) {
        mFoulingElapsedS -= dt;
        return 0.0f;
    }
    float cleaning = get_cleaning_ratio(rpm);
    // Cleaning weakens as the mixture gets richer: full up to 0.4, half at 0.7 and none at 1.0.
    // Beyond 1.0 the factor turns negative, which the next test catches.
    if (mixture > 0.4f) {
        cleaning *= 1.0f - (mixture - 0.4f) / 0.6f;
    }
    if (!(cleaning > 0.0f)) {
        return 0.0f;
    }
    return mCleaningTimeS > 0.0f ? -cleaning * dt / mCleaningTimeS : -cleaning;
}

} // namespace ZYR
