/*
 * Adds a wind-driven yaw moment to the plug-in moment already in the host. The update works out
 * the wind's signed angle to the heading, looks up a coefficient for its size in the table filled
 * by add_pair, and multiplies that by the wind speed. The table covers one side, and the sign of
 * the angle picks the direction of the turn.
 */
#include "airframe/GroundWindEffectFix.h"

#include <cmath>
#include <cstdlib>

#include "host/ISimAdapter.h"

namespace ZYR {

GroundWindEffectFix::GroundWindEffectFix(ISimAdapter& adapter)
    : System(adapter)
{
}

GroundWindEffectFix::~GroundWindEffectFix() = default;

void GroundWindEffectFix::add_pair(int angle_deg, float coefficient)
{
    mTable.emplace(angle_deg, coefficient);
}

bool GroundWindEffectFix::is_running() const
{
    return true;
}

float GroundWindEffectFix::coefficient_at(int angle) const
{
    // Without their own points, 0 and 180 degrees stand for no effect.
    int low_angle = 0;
    float low = 0.0f;
    int high_angle = 180;
    float high = 0.0f;
    // The map runs in ascending angle, so the last point below is the nearest one and the first
    // point above ends the search.
    for (const auto& point : mTable) {
        if (point.first == angle) {
            return point.second;
        }
        if (point.first < angle && point.first >= low_angle) {
            low_angle = point.first;
            low = point.second;
        } else if (point.first > angle && point.first <= high_angle) {
            high_angle = point.first;
            high = point.second;
            break;
        }
    }
    if (high_angle <= low_angle) {
        return low;
    }
    // With a last point of 400 at 90 degrees, an angle of 135 lies halfway to the implied 0 at 180
    // and gives 200.
    return low + (high - low) * static_cast<float>(angle - low_angle) / static_cast<float>(high_angle - low_angle);
}

void GroundWindEffectFix::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused() || sim.get_int(DataId::operation_prefs_replay_mode) > 0 ||
        sim.get_int(DataId::flightmodel_failures_onground_any) == 0 ||
        // Only a full parking brake holds the aircraft: a brake on its way in (smooth brakes
        // ramp it over 2 s) still lets the wind turn a rolling aircraft.
        sim.get_float(DataId::cockpit2_controls_parking_brake_ratio) >= 1.0f ||
        sim.get_float(DataId::flightmodel_position_groundspeed) <= 0.05f) {
        return;
    }
    const float now = sim.get_float(DataId::time_zulu_time_sec);
    // The moment is added to the stored value, so a second pass at the same clock reading must not
    // add it again.
    if (std::fabs(mLastSimTime - now) <= 1e-7f) {
        mLastSimTime = now;
        return;
    }
    const float wind = sim.get_float(DataId::cockpit2_gauges_indicators_wind_speed_kts);
    const float heading = sim.get_float(DataId::flightmodel_position_psi);
    const float wind_heading = sim.get_float(DataId::cockpit2_gauges_indicators_wind_heading_deg_mag);
    // Wraps the difference to -180..179 whole degrees; the extra +360 is needed because % keeps a
    // negative sign. Heading 10 and wind 350 give -160, then 200, then 20.
    const int angle = ((static_cast<int>(heading - wind_heading + 180.0f) % 360) + 360) % 360 - 180;
    const float moment = wind * coefficient_at(std::abs(angle));
    const float yaw = sim.get_float(DataId::flightmodel_forces_n_plug_acf);
    sim.set_float(DataId::flightmodel_forces_n_plug_acf, angle < 0 ? yaw - moment : yaw + moment);
    mLastSimTime = now;
}

} // namespace ZYR
