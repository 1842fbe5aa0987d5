/*
 * Raises the host's maximum CHT while the kit is mounted and writes the saved maximum back when it
 * is removed or the system is disabled. Callers and loaded state both go through enable, which
 * keeps the host value and the mounted flag in step.
 */
#include "engine/WinterizationKit.h"

#include <cmath>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

constexpr const char* ENABLED_KEY = "system.engine.winterization.enabled";

} // namespace

WinterizationKit::WinterizationKit(ISimAdapter& adapter, float max_cht_mult)
    : System(adapter)
    , mMaxChtMult(max_cht_mult)
{
    set_id("system.engine.winterization");
    set_name("Winterization kit");
}

WinterizationKit::~WinterizationKit() = default;

void WinterizationKit::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void WinterizationKit::enable(bool on)
{
    ISimAdapter& sim = get_adapter();
    if (on) {
        // Saving only once, and only while unmounted, keeps an already raised maximum from being
        // taken for the host's own.
        if (!mMaxChtSaved && !mMounted) {
            const float host_max = sim.get_float(DataId::aircraft_engine_acf_max_cht);
            // A host value that is no number is neither kept nor multiplied.
            if (std::isfinite(host_max)) {
                mSavedMaxCht = host_max;
                mMaxChtSaved = true;
            }
        }
        // The product starts from the saved value, so repeated calls do not compound: 260 with a
        // factor of 1.1 gives 286 each time.
        const float raised = mSavedMaxCht * mMaxChtMult;
        if (mMaxChtSaved && std::isfinite(raised)) {
            sim.set_float(DataId::aircraft_engine_acf_max_cht, raised);
        }
    } else if (mMaxChtSaved) {
        sim.set_float(DataId::aircraft_engine_acf_max_cht, mSavedMaxCht);
    }
    mMounted = on;
}

void WinterizationKit::on_disable()
{
    System::on_disable();
    // Without a saved maximum there is nothing to put back, and writing would set the host to 0.
    if (mMaxChtSaved) {
        get_adapter().set_float(DataId::aircraft_engine_acf_max_cht, mSavedMaxCht);
    }
}

void WinterizationKit::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_bool(ENABLED_KEY, mMounted);
}

void WinterizationKit::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    // State without this key leaves the kit as it is.
    if (provider.has_key(ENABLED_KEY)) {
        enable(provider.get_bool(ENABLED_KEY));
    }
}

bool WinterizationKit::is_running() const
{
    return mMounted;
}

} // namespace ZYR
