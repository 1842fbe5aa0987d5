/*
 * Tests whether an engine's mixture and power both lie within a fixed band. The monitor supplies
 * the mixture and the engine number, the host supplies the power, and nothing is remembered
 * between calls.
 */
#include "engine/LeanOfPeakWindow.h"

#include "engine/FiniteValues.h"
#include "engine/IStoichiometricMonitor.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LeanOfPeakWindow::LeanOfPeakWindow(const ISimAdapter& adapter, const IStoichiometricMonitor& monitor, float min_hp,
                                   float max_hp, float sfc_min, float sfc_max)
    : mAdapter(adapter)
    , mMonitor(monitor)
    , mMinW(Helpers::hp_to_watts(min_hp))
    , mMaxW(Helpers::hp_to_watts(max_hp))
    , mSfcMin(sfc_min)
    , mSfcMax(sfc_max)
{
}

bool LeanOfPeakWindow::is_inside() const
{
    if (!mMonitor.has_valid_data()) {
        return false;
    }
    const float sfc = mMonitor.get_average_sfc_ratio();
    // Outside the mixture's window (rich of peak, as in most flight) the power is not read.
    if (!(sfc >= mSfcMin && sfc <= mSfcMax)) {
        return false;
    }
    const float power_w = FiniteValues::host_float(mAdapter, DataId::flightmodel_engine_engn_power,
                                                   static_cast<int>(mMonitor.get_engine_number()));
    return power_w >= mMinW && power_w <= mMaxW;
}

unsigned LeanOfPeakWindow::get_engine_number() const
{
    return mMonitor.get_engine_number();
}

} // namespace ZYR
