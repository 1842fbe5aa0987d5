/*
 * Adds a course and a DME readout to the HSI. update() runs the base HSI, fades the brightness
 * with the power, copies the OBS values between host items and works out both numbers; draw(),
 * called back by the display, only formats and paints what update() left in the members.
 */
#include "avionics/AS399AHSI.h"

#include <cmath>

#include "avionics/PanelDisplay.h"
#include "core/IRatioProvider.h"
#include "helpers/Numbers.h"
#include "helpers/Strings.h"
#include "host/BitmapFont.h"
#include "host/Color.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Black to the eye; the face's own red tint.
const Color mFace(15.0f, 0.0f, 0.0f);

} // namespace

AS399AHSI::AS399AHSI(ISimAdapter& adapter, const IGyroDataSource& gyro, const IRatioProvider& power)
    : HSI(adapter, gyro)
    , mPower(power)
{
    // The display holds a callback into this object and also loads the font, so it has to exist
    // before load_font() is called.
    mDisplay.reset(new PanelDisplay(adapter, [this] { draw(); }));
    mFont = mDisplay->load_font("font/digital_orange", 0.4f, 20);
}

AS399AHSI::~AS399AHSI()
{
    // Removes the display, and with it the callback into draw(), while the font and text members
    // still exist.
    mDisplay.reset();
}

void AS399AHSI::save_state(IDataReceiver&) const {}

void AS399AHSI::load_state(const IDataProvider&) {}

void AS399AHSI::update(float dt)
{
    HSI::update(dt);
    const bool on = mPower.get_ratioprovider_value() > 0.0f;
    const float rate = on ? 20.0f : 5.0f;
    // Lights up four times faster than it fades: with dt 0.02 a dark readout goes from 0 to 0.4, a
    // lit one from 1 to 0.9. The limit is needed for long frames, where dt 0.1 with power on would
    // step from 0 to 2.
    mBrightness = Helpers::limit_between(mBrightness + ((on ? 1.0f : 0.0f) - mBrightness) * dt * rate, 0.0f, 1.0f);
    if (!on) {
        // Any loss of power restarts the 5 s wait that update_dme() checks; the count stops once
        // the wait is over.
        mPoweredTime = 0.0f;
    } else if (mPoweredTime < 5.0f) {
        mPoweredTime += dt;
    }
    update_obs();
    const float course =
        std::fmod(get_adapter().get_float(DataId::cockpit2_radios_actuators_nav_obs_deg_mag_pilot, 0), 360.0f);
    // fmod keeps the sign of its input, so -10 stays -10 and becomes 350 here, while 370 has
    // already become 10. A value that is not finite keeps the last course.
    if (std::isfinite(course)) {
        mCourse = course < 0.0f ? course + 360.0f : course;
    }
    update_dme(dt);
}

// The source selector decides which item leads. At 0 the nav1 OBS is copied to the HSI and the
// common OBS item; at 2 the common item is copied to the HSI and nav1. Other settings write
// nothing, and neither does a leading value that is not finite, so it cannot spread.
void AS399AHSI::update_obs()
{
    ISimAdapter& adapter = get_adapter();
    switch (adapter.get_int(DataId::cockpit2_radios_actuators_hsi_source_select_pilot)) {
        case 0: {
            const float obs = adapter.get_float(DataId::cockpit2_radios_actuators_nav1_obs_deg_mag_pilot);
            if (!std::isfinite(obs)) {
                break;
            }
            adapter.set_float(DataId::cockpit2_radios_actuators_hsi_obs_deg_mag_pilot, obs);
            adapter.set_float(DataId::cockpit_radios_obs_mag, obs);
            break;
        }
        case 2: {
            const float obs = adapter.get_float(DataId::cockpit_radios_obs_mag);
            if (!std::isfinite(obs)) {
                break;
            }
            adapter.set_float(DataId::cockpit2_radios_actuators_hsi_obs_deg_mag_pilot, obs);
            adapter.set_float(DataId::cockpit2_radios_actuators_nav1_obs_deg_mag_pilot, obs);
            break;
        }
        default:
            break;
    }
}

void AS399AHSI::update_dme(float dt)
{
    ISimAdapter& adapter = get_adapter();
    // Dashes are the default, so the early return below needs no further step.
    mDmeReadout = -1.0f;
    const int selector = adapter.get_int(DataId::cockpit_switches_dme_radio_selector);
    const bool has_dme = (selector == 1 && adapter.get_int(DataId::cockpit_radios_nav1_has_dme) != 0) ||
        (selector == 2 && adapter.get_int(DataId::cockpit_radios_nav2_has_dme) != 0);
    if (!has_dme || mPoweredTime < 5.0f) {
        return;
    }
    // Distance and time are sampled together, so the switch between them acts at once without
    // waiting for a new sample. The timer advances only while a selected radio has DME and the 5 s
    // have passed.
    if (mSampleTimer >= 1.5f) {
        const bool first = selector == 1;
        mDmeDistance = adapter.get_float(first ? DataId::cockpit2_radios_indicators_nav1_dme_distance_nm
                                               : DataId::cockpit2_radios_indicators_nav2_dme_distance_nm);
        const float minutes = adapter.get_float(first ? DataId::cockpit2_radios_indicators_nav1_dme_time_min
                                                      : DataId::cockpit2_radios_indicators_nav2_dme_time_min);
        // Times over 99 minutes become -1, which draw() shows as dashes.
        mDmeTime = minutes > 99.0f ? -1.0f : minutes;
        mSampleTimer = 0.0f;
    }
    mSampleTimer += dt;
    // Checked after sampling, so the samples stay current while the DME source is off. With no
    // source set the check is skipped.
    if (mDmePower != nullptr && mDmePower->get_ratioprovider_value() <= 0.0f) {
        mDmeReadout = -1.0f;
        return;
    }
    mDmeReadout = adapter.get_int(DataId::cockpit_switches_dme_distance_or_time) != 0 ? mDmeTime : mDmeDistance;
}

// Only the address is kept, so the source must outlive this instrument.
void AS399AHSI::set_dme_power_source(const IRatioProvider& source)
{
    mDmePower = &source;
}

void AS399AHSI::set_dme_distance_coordinates(int x, int y, int width, int height)
{
    mDmeX = x;
    mDmeY = y;
    mDmeWidth = width;
    mDmeHeight = height;
}

void AS399AHSI::set_course_coordinates(int x, int y, int width, int height)
{
    mCourseX = x;
    mCourseY = y;
    mCourseWidth = width;
    mCourseHeight = height;
}

float AS399AHSI::get_brightness() const
{
    return mBrightness;
}

float AS399AHSI::get_dme_readout() const
{
    return mDmeReadout;
}

void AS399AHSI::draw()
{
    if (!mFont) {
        return;
    }
    const int course_x = mCourseX + mCourseWidth - 70;
    const int course_y = mCourseY - 5;
    const int dme_x = mDmeX + 10;
    const int dme_y = mDmeY - 5;
    // The unlit pass paints the faces first and then faint 888 digits over them, at the same
    // positions the lit digits use.
    if (mDisplay->begin_pass(PanelDisplay::UNLIT, false)) {
        mDisplay->fill(mDmeX, mDmeY, mDmeX + mDmeWidth, mDmeY - mDmeHeight, mFace);
        mDisplay->fill(mCourseX, mCourseY, mCourseX + mCourseWidth, mCourseY - mCourseHeight, mFace);
        mFont->write("888", course_x, course_y, 0.12f);
        mFont->write("88.8", dme_x, dme_y, 0.12f);
        return;
    }
    if (PanelDisplay::shows(mBrightness) && mDisplay->begin_pass(PanelDisplay::LIT, false)) {
        mFont->write(mCourseText.of("%03.0f", static_cast<double>(mCourse)), course_x, course_y, mBrightness);
        const char* dme = "--.-";
        if (!(mDmeReadout <= -1.0f)) {
            // Up to 99.9 one decimal is shown, so 12.34 reads 12.3. Above that the decimal goes,
            // so 99.96 reads 100 and not 100.0, and 123.4 reads 123.
            dme = mDmeReadout <= 99.9f ? mDmeText.of("%02.1f", static_cast<double>(mDmeReadout))
                                       : mDmeText.of("%03.0f", static_cast<double>(mDmeReadout));
        }
        mFont->write(dme, dme_x, dme_y, mBrightness);
    }
}

} // namespace ZYR
