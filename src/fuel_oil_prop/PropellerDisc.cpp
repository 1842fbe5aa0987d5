/*
 * Drives the host's propeller disc settings for one engine through the adapter. on_enable takes
 * the override and writes the fixed texture and blade settings, then update recalculates angle,
 * transparency, width and texture position from engine speed, light and blade pitch, using the
 * curves built in the constructor. The rotation angle is read from the host and written back to
 * the same place, so the host's value carries the motion from frame to frame. on_disable gives the
 * override back.
 */
#include "fuel_oil_prop/PropellerDisc.h"

#include <cmath>

#include "engine/FiniteValues.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// The comparison is strict, so exactly 180 rpm still shows blades and not a disc.
constexpr float DISC_MIN_RPM = 180.0f;

} // namespace

// The first four curves are looked up by rpm, the side width by blade pitch in degrees. The
// apparent speed is in turns per second, and a negative value turns the picture backwards.
PropellerDisc::PropellerDisc(ISimAdapter& adapter, int engine_number)
    : mApparentSpeed({{100, -4}, {1000, -3}, {1500, 2}, {2000, -1}, {2700, -0.1f}})
    , mDiscAlpha({{0, 0}, {100, 0.2f}, {300, 1}, {1000, 0.6f}, {2700, 0.5f}})
    , mSideAlpha({{0, 0}, {100, 0.0125f}, {1000, 0.08f}, {2700, 0.06f}})
    , mDiscS({{0, 0}, {2700, 2}})
    , mSideWidth({{0, 0.05f}, {12, 0.1f}, {40, 0.2f}})
    , mAdapter(adapter)
    , mEngineNumber(engine_number)
{
}

PropellerDisc::~PropellerDisc() = default;

void PropellerDisc::on_enable()
{
    // The texture's dimensions and rows and the blade count are the host's ints.
    const int n = mEngineNumber;
    mAdapter.set_int(DataId::flightmodel2_engines_prop_disc_override, n, 1);
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_side_length_ratio, n, 1.0f);
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_disc_width, n, 0.08f);
    // This and the inside alpha are starting values; the first unpaused update replaces them with
    // ones that depend on speed and light.
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_disc_alpha_front, n, 1.0f);
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_disc_alpha_inside, n, 1.0f);
    mAdapter.set_int(DataId::flightmodel2_engines_prop_disc_disc_s_dim, n, 4);
    mAdapter.set_int(DataId::flightmodel2_engines_prop_disc_disc_t_dim, n, 1);
    mAdapter.set_int(DataId::flightmodel2_engines_prop_disc_disc_t, n, 0);
    mAdapter.set_int(DataId::flightmodel2_engines_prop_disc_side_number_of_blades, n, 456);
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_side_s, n, 24.0f);
    mAdapter.set_int(DataId::flightmodel2_engines_prop_disc_side_s_dim, n, 32);
    mAdapter.set_int(DataId::flightmodel2_engines_prop_disc_side_t_dim, n, 1);
    mAdapter.set_int(DataId::flightmodel2_engines_prop_disc_side_t, n, 0);
    mAdapter.set_int(DataId::flightmodel2_engines_prop_disc_side_is_billboard, n, 0);
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_side_alpha_front, n, 0.0f);
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_side_alpha_inside, n, 0.0f);
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_disc_alpha_side, n, 0.0f);
}

void PropellerDisc::on_disable()
{
    // Only the override is released; the other settings keep what was last written, and on_enable
    // writes its own set again.
    mAdapter.set_int(DataId::flightmodel2_engines_prop_disc_override, mEngineNumber, 0);
}

void PropellerDisc::update(float dt)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const int n = mEngineNumber;
    const float rpm =
        Helpers::rads_to_rpm(FiniteValues::host_float(mAdapter, DataId::flightmodel_engine_engn_tacrad, n));
    mAdapter.set_int(DataId::flightmodel2_engines_prop_is_disc, n, rpm > DISC_MIN_RPM ? 1 : 0);

    const float host_angle =
        FiniteValues::host_float(mAdapter, DataId::flightmodel2_engines_prop_rotation_angle_deg, n);
    // At 1500 rpm the curve gives 2 turns per second, so a frame of 0.02 s adds 14.4 degrees. fmod
    // keeps the sign, so backward motion can leave an angle between -360 and 0.
    const float angle = std::fmod(host_angle + mApparentSpeed.get_y_value(rpm) * 360.0f * dt, 360.0f);
    if (std::isfinite(angle)) {
        // The result is the next frame's starting angle, so a value that is not finite must not be
        // stored. The side view gets the same angle to turn along with the blades.
        mAdapter.set_float(DataId::flightmodel2_engines_prop_rotation_angle_deg, n, angle);
        mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_side_angle, n, angle);
    }

    // Dark (-1) to full daylight (1).
    const float light = 2.0f * FiniteValues::host_float(mAdapter, DataId::graphics_misc_cockpit_light_level_r) - 1.0f;
    // At 1000 rpm and a light level of 0.75 the light factor is 0.5, which gives a disc alpha of
    // 0.3 and a side alpha of 0.04.
    const float disc_alpha = mDiscAlpha.get_y_value(rpm) * light;
    const float side_alpha = mSideAlpha.get_y_value(rpm) * light;
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_disc_alpha_front, n, disc_alpha);
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_disc_alpha_inside, n, disc_alpha);
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_side_alpha_side, n, side_alpha);
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_side_alpha_to_camera, n, side_alpha);

    const float pitch = FiniteValues::host_float(mAdapter, DataId::flightmodel2_engines_prop_pitch_deg, n);
    // A pitch of 26 degrees lies midway between the points at 12 and 40, giving a width of 0.15.
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_side_width, n, mSideWidth.get_y_value(pitch));
    mAdapter.set_float(DataId::flightmodel2_engines_prop_disc_disc_s, n, mDiscS.get_y_value(rpm));
}

} // namespace ZYR
