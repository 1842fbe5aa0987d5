/*
 * Writes the trim limits into the host's aircraft data on each update, so a value changed
 * elsewhere is overwritten. The base class supplies the adapter, but its own update is not called
 * from here.
 */
#include "airframe/FallbackAileronTrim.h"

#include "core/GeneralSettings.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FallbackAileronTrim::FallbackAileronTrim(ISimAdapter& adapter, float trim_range, float trim_speed_ratio)
    : AileronTrim(adapter)
    , mTrimRange(trim_range)
    , mTrimSpeedRatio(trim_speed_ratio)
{
}

FallbackAileronTrim::~FallbackAileronTrim() = default;

void FallbackAileronTrim::update(float)
{
    ISimAdapter& sim = get_adapter();
    // Asked anew each frame, so switching the setting takes effect on the next update. The early
    // return leaves the trim speed as it was.
    if (GeneralSettings::get_instance()->get_setting(SettingsId::correct_roll)) {
        sim.set_float(DataId::aircraft_controls_acf_max_trim_ailn, 0.0f);
        sim.set_float(DataId::aircraft_controls_acf_min_trim_ailn, 0.0f);
        return;
    }
    sim.set_float(DataId::aircraft_controls_acf_ailn_trim_speedrat, mTrimSpeedRatio);
    sim.set_float(DataId::aircraft_controls_acf_max_trim_ailn, mTrimRange);
    sim.set_float(DataId::aircraft_controls_acf_min_trim_ailn, mTrimRange);
}

} // namespace ZYR
