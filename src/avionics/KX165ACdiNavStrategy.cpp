/*
 * Draws a course needle into the LED matrix inherited from the base class and lets the pilot set
 * or centre the OBS course. Each update reads the host's flag and station type, then clears the
 * matrix and redraws it as either the needle or the word FLAG. The arrow and LOC getters answer
 * from the values stored by the latest update. Knob turns pass through turn(), which tunes or
 * moves the course depending on whether the knob is pulled.
 */
#include "avionics/KX165ACdiNavStrategy.h"

#include <cmath>

#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const int mLocalizerType = 8;
const unsigned mDottedRow = 2;

struct Segment {
    unsigned row;
    unsigned column;
};

// The word FLAG in the four character cells, and a dashed line after it.
const Segment mFlag[] = {{0, 2},  {0, 3},  {0, 8},  {0, 9}, {0, 11}, {0, 12}, {1, 2}, {1, 5}, {1, 8},
                         {1, 10}, {1, 11}, {2, 2},  {2, 8}, {2, 9},  {2, 12}, {3, 2}, {3, 5}, {3, 8},
                         {3, 10}, {3, 11}, {3, 13}, {4, 5}, {4, 6},  {4, 11}, {4, 12}};

} // namespace

KX165ACdiNavStrategy::KX165ACdiNavStrategy(ISimAdapter& adapter, unsigned n)
    : KX165ANavStrategy(adapter, n)
    , mElement(n == 1 ? 2 : 3)
{
}

KX165ACdiNavStrategy::~KX165ACdiNavStrategy() = default;

void KX165ACdiNavStrategy::update(float dt)
{
    KX165ANavStrategy::update(dt);
    mBlink.update(get_elapsed_time(), dt);
    ISimAdapter& adapter = get_adapter();
    const int flag = adapter.get_int(DataId::cockpit2_radios_indicators_nav_flag_from_to_pilot, mElement);
    mLocalizer = adapter.get_int(DataId::cockpit2_radios_indicators_nav_type, mElement) == mLocalizerType;
    mArrowUp = flag == 1 && !mLocalizer;
    mArrowDown = flag == 2 && !mLocalizer;
    // From 2 s on, every update with MODE still down copies the bearing to the station into the
    // OBS course, so the course follows the bearing until release.
    if (get_mode_press_elapsed_time() >= 2.0f && is_mode_pressed()) {
        adapter.set_float(DataId::cockpit2_radios_actuators_nav_obs_deg_mag_pilot, mElement,
                          adapter.get_float(DataId::cockpit2_radios_indicators_nav_bearing_deg_mag, mElement));
    }
    set_cdi_all_zero();
    if (flag != 0) {
        show_needle();
    } else {
        show_flag();
    }
    // Copies the unit's active frequency into the array element that the readings above come from;
    // a newly tuned frequency therefore reaches them in a later update at the earliest.
    adapter.set_int(DataId::cockpit2_radios_actuators_nav_frequency_hz, mElement, get_active_freq());
}

void KX165ACdiNavStrategy::show_needle()
{
    const float dots = get_adapter().get_float(DataId::cockpit2_radios_indicators_nav_hdef_dots_pilot, mElement);
    // At 10 dots or more the edge column is lit directly, without waiting for the filtered value
    // to arrive there.
    if (dots <= -10.0f) {
        mFilter.push_value(0.0f);
        set_cdi(1, 1);
        set_cdi(3, 1);
    } else if (dots >= 10.0f) {
        mFilter.push_value(30.0f);
        set_cdi(1, 30);
        set_cdi(3, 30);
    } else {
        // Full scale at 2.5 dots either side of the centre column 15.
        mFilter.push_value(static_cast<float>(std::lround(dots / 2.5f * 15.0f) + 15));
    }
    const int column = static_cast<int>(mFilter.get_value());
    // Past full scale on the left the value goes negative: -5 dots gives -30 + 15 = -15. Cast to
    // unsigned, that would become a huge column number, so no needle is drawn.
    if (column >= 0) {
        set_cdi(1, static_cast<unsigned>(column));
        set_cdi(3, static_cast<unsigned>(column));
    }
    for (unsigned i = 0; i < CDI_COLUMNS; ++i) {
        if (i != 16) {
            set_cdi(mDottedRow, i);
        }
    }
}

void KX165ACdiNavStrategy::show_flag()
{
    for (const Segment& segment : mFlag) {
        set_cdi(segment.row, segment.column);
    }
    // The whole run is set, but the panel has no element in this row where column % 3 is 1, which
    // is what makes the line look dashed.
    for (unsigned i = 17; i <= 30; ++i) {
        set_cdi(mDottedRow, i);
    }
}

void KX165ACdiNavStrategy::turn(bool large, bool up)
{
    // With the knob pushed in, a turn tunes the active frequency. Pulled out, both knobs move the
    // course by one degree and the large flag no longer matters.
    if (!is_knob_pulled()) {
        step_host(get_active_id(), large, up);
        return;
    }
    ISimAdapter& adapter = get_adapter();
    float course = adapter.get_float(DataId::cockpit2_radios_actuators_nav_obs_deg_mag_pilot, mElement);
    course += up ? 1.0f : -1.0f;
    // Wraps at both ends: 360 + 1 becomes 1 and 0 - 1 becomes 359, while 360 itself is kept.
    if (course > 360.0f) {
        course -= 360.0f;
    } else if (course < 0.0f) {
        course += 360.0f;
    }
    adapter.set_float(DataId::cockpit2_radios_actuators_nav_obs_deg_mag_pilot, mElement, course);
}

void KX165ACdiNavStrategy::on_large_knob_change(bool up)
{
    KX165ANavStrategy::on_large_knob_change(up);
    turn(true, up);
}

void KX165ACdiNavStrategy::on_small_knob_change(bool up)
{
    KX165ANavStrategy::on_small_knob_change(up);
    turn(false, up);
}

int KX165ACdiNavStrategy::get_active_freq() const
{
    return get_host_active();
}

float KX165ACdiNavStrategy::get_stdby_brightness() const
{
    return 0.0f;
}

int KX165ACdiNavStrategy::get_obs() const
{
    const long course =
        std::lround(get_adapter().get_float(DataId::cockpit2_radios_actuators_nav_obs_deg_mag_pilot, mElement));
    // North is shown as 360, so a course of 0.4, which rounds to 0, also reads 360.
    return course == 0 ? 360 : static_cast<int>(course);
}

float KX165ACdiNavStrategy::get_obs_brightness() const
{
    // On a localizer the course number is hidden because the panel writes LOC in the same field.
    return get_adapter().get_int(DataId::cockpit2_radios_indicators_nav_type, mElement) != mLocalizerType ? 1.0f : 0.0f;
}

bool KX165ACdiNavStrategy::is_obs_on() const
{
    // Steady while the knob is in; blinking tells the pilot that turns now move the course.
    return !is_knob_pulled() || mBlink.is_lit();
}

bool KX165ACdiNavStrategy::is_loc() const
{
    return mLocalizer;
}

bool KX165ACdiNavStrategy::is_arrow_up_on() const
{
    return mArrowUp;
}

bool KX165ACdiNavStrategy::is_arrow_down_on() const
{
    return mArrowDown;
}

bool KX165ACdiNavStrategy::is_arrow_left_on() const
{
    return mLocalizer;
}

bool KX165ACdiNavStrategy::is_arrow_right_on() const
{
    return mLocalizer;
}

int KX165ACdiNavStrategy::get_next_mode() const
{
    return is_mode_released_after_press() ? 3 : 2;
}

void KX165ACdiNavStrategy::deactivate()
{
    KX165ANavStrategy::deactivate();
    // The panel draws from the current mode's matrix, so an old needle left here could appear on
    // return, before the next update redraws it.
    set_cdi_all_zero();
}

void KX165ACdiNavStrategy::on_after_swap_press()
{
    swap_host_frequencies();
}

} // namespace ZYR
