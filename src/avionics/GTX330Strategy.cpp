/*
 * Gives the panel's screens a common base: key handlers that do nothing until a screen overrides
 * them, an editing focus flag, and helpers for drawing, altitude, time and blinking. The base
 * itself stores just the focus and a reference to the host adapter, which must outlive the screen.
 */
#include "avionics/GTX330Strategy.h"

#include <cmath>
#include <cstdio>

#include "helpers/Helpers.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// The standard sea-level pressure and the altitude change per hectopascal near it.
const double mReferenceHpa = 1013.2;
const double mFeetPerHpa = 27.0;

} // namespace

const Color GTX330Strategy::HIGHLIGHT(212, 241, 98);

GTX330Strategy::GTX330Strategy(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

GTX330Strategy::~GTX330Strategy() = default;

void GTX330Strategy::update(float) {}
void GTX330Strategy::on_digit_press(unsigned) {}
void GTX330Strategy::on_alt_press() {}
void GTX330Strategy::on_vfr_press() {}
void GTX330Strategy::on_func_press() {}
void GTX330Strategy::on_clr_press() {}
void GTX330Strategy::on_crsr_press() {}
void GTX330Strategy::on_startstop_press() {}
void GTX330Strategy::on_stdby_press() {}
void GTX330Strategy::on_long_stdby_press() {}
void GTX330Strategy::draw(int, int, int, int) {}

int GTX330Strategy::get_next_mode() const
{
    // Zero lies outside the function pages' numbers, which start at 1.
    return 0;
}

void GTX330Strategy::deactivate() {}

void GTX330Strategy::focus()
{
    mHasFocus = true;
}

void GTX330Strategy::blur()
{
    mHasFocus = false;
}

bool GTX330Strategy::has_focus() const
{
    return mHasFocus;
}

ISimAdapter& GTX330Strategy::get_adapter() const
{
    return mSimAdapter;
}

IGraphicsAdapter* GTX330Strategy::graphics() const
{
    return mSimAdapter.get_graphics_adapter();
}

void GTX330Strategy::set_blending_state() const
{
    if (IGraphicsAdapter* g = graphics()) {
        g->set_graphics_state(0, 0, 0, 0, 1, 0, 0);
    }
}

double GTX330Strategy::pressure_altitude_ft() const
{
    const double elevation_ft =
        Helpers::m_to_ft(static_cast<float>(mSimAdapter.get_double(DataId::flightmodel_position_elevation)));
    const double pressure_hpa = Helpers::inhg_to_hpa(mSimAdapter.get_float(DataId::weather_barometer_sealevel_inhg));
    // With 1003.2 hPa at sea level, the difference of 10 hPa adds 270 ft to the elevation; a
    // pressure above the reference subtracts.
    return (mReferenceHpa - pressure_hpa) * mFeetPerHpa + elevation_ft;
}

std::string GTX330Strategy::format_time(float seconds)
{
    // 3725 s splits into 1 h, 2 min and 5 s and prints as 01:02:05.
    const float hours = std::floor(seconds / 3600.0f);
    const float minutes = std::floor((seconds - 3600.0f * hours) / 60.0f);
    const float rest = seconds - 3600.0f * hours - 60.0f * minutes;
    char text[64];
    std::snprintf(text, sizeof text, "%02.0f:%02.0f:%02.0f", hours, minutes, rest);
    return text;
}

void GTX330Strategy::step_blink(float& blink, float dt) const
{
    // At 0.75 s the phase is 1.5 and blink rises; at 0.25 s it is 0.5 and blink falls. The limits
    // are tested before the step, so with dt = 0.02 a rise goes 0, 0.4, 0.8, 1.2 and ends past 1
    // by part of a step.
    const double phase = std::fmod(mSimAdapter.get_elapsed_time() * 2.0, 2.0);
    if (phase >= 1.0) {
        if (blink < 1.0f) {
            blink += 20.0f * dt;
        }
    } else if (blink > 0.0f) {
        blink -= 20.0f * dt;
    }
}

} // namespace ZYR
