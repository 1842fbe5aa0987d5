/*
 * Reads and sets one host switch, either a whole int or one float array element, chosen by the
 * sign of the index. A loaded position waits as pending until the next update outside pause, which
 * hands it to the host and then records the current one for saving. Power changes what the light
 * reports, not the switch.
 */
#include "avionics/Light.h"

#include <cmath>

#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

struct LightCommands {
    DataId switch_id;
    CommandId on;
    CommandId off;
};

// Switches found here go through a host command pair; set_switch writes any other int switch
// directly.
const LightCommands mStandardLights[] = {
    {DataId::cockpit2_switches_beacon_on, CommandId::lights_beacon_lights_on, CommandId::lights_beacon_lights_off},
    {DataId::cockpit2_switches_strobe_lights_on, CommandId::lights_strobe_lights_on,
     CommandId::lights_strobe_lights_off},
    {DataId::cockpit2_switches_navigation_lights_on, CommandId::lights_nav_lights_on, CommandId::lights_nav_lights_off},
    {DataId::cockpit2_switches_landing_lights_on, CommandId::lights_landing_lights_on,
     CommandId::lights_landing_lights_off},
    {DataId::cockpit2_switches_taxi_light_on, CommandId::lights_taxi_lights_on, CommandId::lights_taxi_lights_off},
};

} // namespace

Light::Light(ISimAdapter& adapter, const char* name, DataId switch_id)
    : Light(adapter, name, switch_id, -1)
{
}

// Any negative index becomes -1, the mark of the int form. The id also begins the saved key, so a
// changed name loses the stored position.
Light::Light(ISimAdapter& adapter, const char* name, DataId switch_id, int index)
    : System(adapter)
    , mIndex(index < 0 ? -1 : index)
    , mSwitch(switch_id)
{
    set_id(Helpers::format("system.electrical.light.%s", name));
    set_name(Helpers::format("%s lights", name));
}

Light::~Light() = default;

void Light::on_disable()
{
    System::on_disable();
}

// Without a power source the light counts as powered; with one, a zero, negative or NaN value
// leaves it dark.
bool Light::is_unpowered() const
{
    return mPower != nullptr && !(mPower->get_ratioprovider_value() > 0.0f);
}

void Light::update(float dt)
{
    System::update(dt);
    ISimAdapter& adapter = get_adapter();
    if (adapter.is_sim_paused()) {
        return;
    }
    // The pending value goes out first and is then cleared; left in place, it would override the
    // pilot's switch on every frame.
    if (mIndex < 0) {
        if (mPendingScalar >= 0) {
            set_switch(mPendingScalar > 0);
            mPendingScalar = -1;
        }
        mCurrentScalar = adapter.get_int(mSwitch);
    } else {
        if (mPendingArray > -1.0f) {
            adapter.set_float(mSwitch, mIndex, mPendingArray);
            mPendingArray = -1.0f;
        }
        mCurrentArray = adapter.get_float(mSwitch, mIndex);
    }
}

// Asks the host at the time of the call instead of using the value kept by update. An array
// element is returned as it is, so a dimmer at 0.4 gives 0.4, while an int gives 0 or 1.
float Light::get_ratioprovider_value() const
{
    if (is_unpowered()) {
        return 0.0f;
    }
    if (mIndex >= 0) {
        return get_adapter().get_float(mSwitch, mIndex);
    }
    return get_adapter().get_int(mSwitch) > 0 ? 1.0f : 0.0f;
}

bool Light::is_running() const
{
    if (is_unpowered()) {
        return false;
    }
    if (mIndex >= 0) {
        return get_adapter().get_float(mSwitch, mIndex) > 0.0f;
    }
    return get_adapter().get_int(mSwitch) > 0;
}

void Light::set_power_source(const IRatioProvider& power)
{
    mPower = &power;
}

void Light::set_switch(bool on)
{
    ISimAdapter& adapter = get_adapter();
    if (mIndex >= 0) {
        // Full on or off; a level in between, such as 0.4, is restored through the pending value.
        adapter.set_float(mSwitch, mIndex, on ? 1.0f : 0.0f);
        return;
    }
    for (const LightCommands& light : mStandardLights) {
        if (light.switch_id == mSwitch) {
            adapter.command_once(on ? light.on : light.off);
            return;
        }
    }
    adapter.set_int(mSwitch, on ? 1 : 0);
}

DataId Light::get_switch_id() const
{
    return mSwitch;
}

void Light::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const std::string key = std::string(id()) + ".switch";
    // A switch loaded but not yet given to the host is still the one to keep.
    if (mIndex < 0) {
        receiver.set_int(key.c_str(), mPendingScalar >= 0 ? mPendingScalar : mCurrentScalar);
    } else {
        receiver.set_float(key.c_str(), mPendingArray > -1.0f ? mPendingArray : mCurrentArray);
    }
}

void Light::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = std::string(id()) + ".switch";
    if (!provider.has_number(key.c_str())) {
        return;
    }
    // In both forms -1 means nothing pending, so a -1 saved before the first update leaves the
    // switch alone.
    if (mIndex < 0) {
        mPendingScalar = provider.get_int(key.c_str());
    } else {
        const float value = provider.get_float(key.c_str());
        mPendingArray = std::isfinite(value) ? value : -1.0f;
    }
}

} // namespace ZYR
