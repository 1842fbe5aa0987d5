/*
 * Keeps one consumer's current inside a host value shared with other loads. Each unpaused update
 * takes off the share it added last time and puts on the present one. on_disable withdraws the
 * share and zeroes it, so that it is not subtracted twice.
 */
#include "avionics/BusLoad.h"

#include <algorithm>
#include <cmath>

#include "core/IRatioProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

BusLoad::BusLoad(ISimAdapter& adapter, const IRatioProvider& consumer, float amperes)
    : mAdapter(adapter)
    , mConsumer(consumer)
    , mAmperes(amperes)
{
}

BusLoad::~BusLoad() = default;

void BusLoad::update(float)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    // A host reset of the load would otherwise leave a negative base.
    const float host = mAdapter.get_float(DataId::cockpit2_electrical_plugin_bus_load_amps, 0);
    // With 12 A on the host, 5 of them from here, the base is 7; a new share of 3 makes 10.
    const float base = std::isfinite(host) ? std::max(0.0f, host - mContribution) : 0.0f;
    const float contribution = mConsumer.get_ratioprovider_value() * mAmperes;
    mContribution = std::isfinite(contribution) ? contribution : 0.0f;
    mAdapter.set_float(DataId::cockpit2_electrical_plugin_bus_load_amps, 0, base + mContribution);
}

void BusLoad::on_enable() {}

void BusLoad::on_disable()
{
    const float load = mAdapter.get_float(DataId::cockpit2_electrical_plugin_bus_load_amps, 0);
    mAdapter.set_float(DataId::cockpit2_electrical_plugin_bus_load_amps, 0,
                       std::isfinite(load) ? std::max(0.0f, load - mContribution) : 0.0f);
    mContribution = 0.0f;
}

float BusLoad::get_contribution() const
{
    return mContribution;
}

} // namespace ZYR
