/*
 * Watches the aircraft's height against one captured by a key press. Each update converts the
 * host's elevation to feet, and while the watch is active it repeats the sound and drops the watch
 * when the deviation grows too large. The code screen asks is_alert after updating this page and,
 * if it is true, brings the page to the front. Loss of power clears the heights and ends the
 * watch.
 */
#include "avionics/GTX330AltMonitorStrategy.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "avionics/PartSounds.h"
#include "core/IRatioProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

GTX330AltMonitorStrategy::GTX330AltMonitorStrategy(ISimAdapter& adapter, const IRatioProvider& power,
                                                   const BitmapFont& font)
    : GTX330PageStrategy(adapter, font, 3)
    , mPower(power)
{
}

GTX330AltMonitorStrategy::~GTX330AltMonitorStrategy() = default;

void GTX330AltMonitorStrategy::update(float dt)
{
    ISimAdapter& adapter = get_adapter();
    mAltitudeFt = Helpers::m_to_ft(static_cast<float>(adapter.get_double(DataId::flightmodel_position_elevation)));
    if (mPower.get_ratioprovider_value() <= 0.0f) {
        mAltitudeFt = 0.0f;
        mMonitoredAltitudeFt = 0.0f;
        mBlink = 0.0f;
        mLastAlertTime = 0.0;
        mActive = false;
        clear_next_request();
    }
    // The sound is created on the first update, not in the constructor, and each use checks it for
    // null.
    if (!mAlert) {
        mAlert = PartSounds::create_named(adapter, "garmin/leaving_altitude.wav", EQUALIZER_NONE);
    }
    if (mActive) {
        const int deviation = std::abs(deviation_ft());
        const double now = adapter.get_elapsed_time();
        // The deviation is in truncated whole feet, so 100.9 ft is still quiet and 101 ft sounds.
        // The time of the last alert spaces the repeats.
        if (deviation > 100 && now > mLastAlertTime + 5.0) {
            if (mAlert) {
                mAlert->play(false);
            }
            mLastAlertTime = now;
        }
        if (deviation > 1000) {
            mActive = false;
        }
    }
    step_blink(mBlink, dt);
}

void GTX330AltMonitorStrategy::draw(int x, int y, int width, int height)
{
    const int right = x + width;
    const int mid = y - height / 2;
    write("ALT MONITOR", right - 270, mid + 50);
    if (!mActive) {
        return;
    }
    const float difference = mAltitudeFt - mMonitoredAltitudeFt;
    // Rounds to the nearest ten feet and drops the sign: -137 ft is shown as 140.
    const int rounded = std::abs(static_cast<int>(std::round(difference / 10.0f) * 10.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%03.0f", static_cast<float>(rounded));
    write(text, right - 260, mid + 10, 0.8f);
    write("f", right - 170, mid);
    write("t", right - 150, mid - 15);
    // The word is steady below 100 ft and blinks from there. This uses the rounded figure, so it
    // blinks from 95 ft, before is_alert turns true.
    if (rounded < 100 || mBlink > 0.5f) {
        if (mAltitudeFt > mMonitoredAltitudeFt) {
            write("ABOVE", right - 130, mid - 15);
        } else if (mAltitudeFt < mMonitoredAltitudeFt) {
            write("BELOW", right - 130, mid - 15);
        }
    }
}

void GTX330AltMonitorStrategy::on_startstop_press()
{
    if (mActive) {
        mActive = false;
    } else {
        mActive = true;
        // Holds the altitude read by the last update, so the deviation starts at zero.
        mMonitoredAltitudeFt = mAltitudeFt;
    }
}

bool GTX330AltMonitorStrategy::is_alert() const
{
    return mActive && std::abs(deviation_ft()) > 100;
}

bool GTX330AltMonitorStrategy::is_active() const
{
    return mActive;
}

int GTX330AltMonitorStrategy::deviation_ft() const
{
    return static_cast<int>(mAltitudeFt - mMonitoredAltitudeFt);
}

} // namespace ZYR
