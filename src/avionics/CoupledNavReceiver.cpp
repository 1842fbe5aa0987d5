/*
 * Copies one NAV frequency to another element, one way: a frequency tuned at the target is
 * overwritten by the next unpaused update, so tuning has to be done at the source.
 */
#include "avionics/CoupledNavReceiver.h"

#include "host/ISimAdapter.h"

namespace ZYR {

CoupledNavReceiver::CoupledNavReceiver(ISimAdapter& adapter, unsigned from, unsigned to)
    : mAdapter(adapter)
    , mFrom(from)
    , mTo(to)
{
}

CoupledNavReceiver::~CoupledNavReceiver() = default;

void CoupledNavReceiver::update(float)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const int frequency = mAdapter.get_int(DataId::cockpit2_radios_actuators_nav_frequency_hz, static_cast<int>(mFrom));
    mAdapter.set_int(DataId::cockpit2_radios_actuators_nav_frequency_hz, static_cast<int>(mTo), frequency);
}

} // namespace ZYR
