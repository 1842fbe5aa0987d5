/*
 * Ties a master switch, a supply and an optional emergency source to the host's avionics switch,
 * and runs a list of components behind it. Commands and loading change the master switch, and
 * update passes the resulting power to the host, then updates the components, then plays the
 * sounds. In passive mode the direction turns round and the master switch follows the host. The
 * components and both power sources are referenced and not owned, so they must outlive their use
 * here.
 */
#include "avionics/Avionics.h"

#include <algorithm>

#include "airframe/RatioTriggeredSound.h"
#include "avionics/AvionicsComponent.h"
#include "avionics/PartSounds.h"
#include "avionics/RunningEngines.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const char* const mSwitchKey = "system.avionics.switch";
const char* const mCrosstieKey = "system.avionics.crosstie";

} // namespace

Avionics::Avionics(ISimAdapter& adapter, const IRatioProvider& power)
    : System(adapter)
    , mPower(power)
    , mClick(new RatioTriggeredSound(adapter, PartSounds::path(adapter, "avionics_click.wav").c_str(), mMasterSwitch))
{
    set_id("system.avionics");
    set_name("Avionics");
}

// The command callbacks capture this object, so they must not stay registered after it is gone.
// Handles already released by on_disable are no longer in the list.
Avionics::~Avionics()
{
    for (unsigned handle : mCommandHandles) {
        get_adapter().unregister_command(handle);
    }
}

// The avionics is visited before its components, and hidden components are passed over, as in
// update. Saving, loading and overhaul still reach them.
void Avionics::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
    for (AvionicsComponent* component : mComponents) {
        if (component->is_visible()) {
            component->accept(visitor);
        }
    }
}

void Avionics::on_enable()
{
    System::on_enable();
    mClick->on_enable();
    // Held handles mean the commands are registered, so a second enable adds none. In passive mode
    // the host's own command handling is left in place.
    if (mPassiveMode || !mCommandHandles.empty()) {
        return;
    }
    ISimAdapter& adapter = get_adapter();
    mCommandHandles.push_back(
        adapter.on_command(CommandId::systems_avionics_toggle, [this](ISimAdapter::CommandPhase phase) {
            // Acts on the begin phase only: a held button would otherwise flip the switch again on
            // further phases. The other phases are still reported as handled.
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                set_switch(!(mMasterSwitch.get_ratioprovider_value() > 0.0f));
            }
            return ISimAdapter::COMMAND_HANDLED;
        }));
    // The begin phase acts too, so a command sent once is not swallowed with no effect.
    mCommandHandles.push_back(
        adapter.on_command(CommandId::systems_avionics_on, [this](ISimAdapter::CommandPhase phase) {
            if (phase != ISimAdapter::COMMAND_END) {
                set_switch(true);
            }
            return ISimAdapter::COMMAND_HANDLED;
        }));
    mCommandHandles.push_back(
        adapter.on_command(CommandId::systems_avionics_off, [this](ISimAdapter::CommandPhase phase) {
            if (phase != ISimAdapter::COMMAND_END) {
                set_switch(false);
            }
            return ISimAdapter::COMMAND_HANDLED;
        }));
}

void Avionics::on_disable()
{
    System::on_disable();
    for (unsigned handle : mCommandHandles) {
        get_adapter().unregister_command(handle);
    }
    // An empty list lets the next on_enable register the commands again.
    mCommandHandles.clear();
    mClick->on_disable();
    for (AvionicsComponent* component : mComponents) {
        component->on_disable();
    }
    if (mSoundsLoaded) {
        unload_sounds();
    }
}

// The emergency source counts by itself: with the master off or the main supply at 0, a value
// above 0 there still gives power.
bool Avionics::is_powered() const
{
    return (mPower.get_ratioprovider_value() > 0.0f && mMasterSwitch.get_ratioprovider_value() > 0.0f) ||
        (mEmergencyPower != nullptr && mEmergencyPower->get_ratioprovider_value() > 0.0f);
}

void Avionics::update(float dt)
{
    System::update(dt);
    ISimAdapter& adapter = get_adapter();
    // Taken before the passive branch copies the host's switch, so in passive mode a change there
    // reaches the sounds one update later.
    const bool powered = is_powered();
    // Without a master the host's switch is held on, in passive mode it is read, and otherwise it
    // is written. This comes before the component loop, so components see this frame's switch.
    if (!mHasMaster) {
        adapter.set_int(DataId::cockpit2_switches_avionics_power_on, 1);
    } else if (mPassiveMode) {
        mMasterSwitch.set_ratio(adapter.get_int(DataId::cockpit2_switches_avionics_power_on) != 0 ? 1.0f : 0.0f);
    } else {
        adapter.set_int(DataId::cockpit2_switches_avionics_power_on, powered ? 1 : 0);
    }
    for (AvionicsComponent* component : mComponents) {
        if (component->is_visible()) {
            component->update(dt);
        }
    }
    if (!mHasMaster) {
        return;
    }
    // Sounds are loaded by the first update that needs them, and again after on_disable has
    // dropped them.
    if (!mSoundsLoaded) {
        load_sounds();
    }
    // Returning here leaves mLastPowered alone, so a power change made during a pause is heard
    // once the pause ends.
    if (adapter.is_sim_paused()) {
        if (mPowerUp) {
            mPowerUp->set_gain(0.0f);
        }
        return;
    }
    mClick->set_gain(mSwitchSoundGain);
    mClick->update(dt);
    // The host's volume is held to 0..1 and halved for these sounds, so 0.8 plays at 0.4.
    const float volume = std::min(1.0f, std::max(0.0f, adapter.get_float(DataId::operation_sound_radio_volume_ratio)));
    const int now = powered ? 1 : 0;
    if (now != mLastPowered) {
        // Both sounds stop first, so quick switching does not leave the power-up sound running
        // under the power-down one. Either may be null, hence the checks here and below.
        for (ISound* sound : {mPowerUp.get(), mPowerDown.get()}) {
            if (sound != nullptr) {
                sound->stop();
                sound->set_gain(volume * 0.5f);
            }
        }
        ISound* edge = powered ? mPowerUp.get() : mPowerDown.get();
        if (edge != nullptr) {
            edge->play(false);
        }
        mLastPowered = now;
    }
}

void Avionics::load_sounds()
{
    const ISimAdapter& adapter = get_adapter();
    mPowerUp = PartSounds::create_named(adapter, "avionics_on.wav", EQUALIZER_INTERNAL);
    mPowerDown = PartSounds::create_named(adapter, "avionics_off.wav", EQUALIZER_INTERNAL);
    for (ISound* sound : {mPowerUp.get(), mPowerDown.get()}) {
        if (sound != nullptr) {
            PartSounds::place(adapter, *sound, get_x(), get_y(), get_z());
            sound->set_rolloff_factor(3.0f);
        }
    }
    // The click is placed only if the host gives a camera; its other settings do not depend on
    // one.
    if (const ISimCamera* camera = adapter.get_sim_camera()) {
        mClick->set_position(*camera, get_x(), get_y(), get_z());
    }
    mClick->set_rolloff_factor(3.0f);
    mClick->set_gain_when_engines_on(0.4f);
    mSoundsLoaded = true;
}

void Avionics::unload_sounds()
{
    for (ISound* sound : {mPowerUp.get(), mPowerDown.get()}) {
        if (sound != nullptr) {
            sound->stop();
        }
    }
    mPowerUp.reset();
    mPowerDown.reset();
    // Clearing the flag is what makes the next update load the sounds again.
    mSoundsLoaded = false;
}

void Avionics::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_int(mSwitchKey, mMasterSwitch.get_ratioprovider_value() > 0.0f ? 1 : 0);
    receiver.set_int(mCrosstieKey, get_adapter().get_int(DataId::cockpit2_electrical_cross_tie));
    for (const AvionicsComponent* component : mComponents) {
        component->save_state(receiver);
    }
}

void Avionics::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    if (provider.has_number(mSwitchKey)) {
        // A ratio: held to 0..1, so that the save's int is always 0 or 1.
        mMasterSwitch.set_ratio(provider.get_int(mSwitchKey) > 0 ? 1.0f : 0.0f);
    }
    if (provider.has_number(mCrosstieKey)) {
        get_adapter().set_int(DataId::cockpit2_electrical_cross_tie, provider.get_int(mCrosstieKey));
    }
    for (AvionicsComponent* component : mComponents) {
        component->load_state(provider);
    }
    // Must come last: with an engine running, a switch saved as off still ends up on.
    if (RunningEngines::any(get_adapter())) {
        mMasterSwitch.set_ratio(1.0f);
    }
}

// Unlike is_powered, this asks the host's switch and not the master. Outside passive mode a turn
// of the master therefore shows here only after update has written it to the host.
bool Avionics::is_running() const
{
    return (mPower.get_ratioprovider_value() > 0.0f &&
            get_adapter().get_int(DataId::cockpit2_switches_avionics_power_on) != 0) ||
        (mEmergencyPower != nullptr && mEmergencyPower->get_ratioprovider_value() > 0.0f);
}

void Avionics::overhaul()
{
    System::overhaul();
    for (AvionicsComponent* component : mComponents) {
        component->overhaul();
    }
}

float Avionics::get_ratioprovider_value() const
{
    return is_running() ? 1.0f : 0.0f;
}

// The components are updated, saved and loaded in the order they are added. Duplicates are not
// filtered, so one added twice would be updated twice per frame.
void Avionics::add_component(AvionicsComponent& component)
{
    mComponents.push_back(&component);
}

// With a master, only the switch value changes here and update does the rest. Without one, the
// call goes straight to the components.
void Avionics::set_switch(bool on)
{
    mMasterSwitch.set_ratio(on ? 1.0f : 0.0f);
    if (!mHasMaster) {
        get_adapter().set_int(DataId::cockpit2_switches_avionics_power_on, on ? 1 : 0);
        switch_components(on);
    }
}

void Avionics::switch_components(bool on)
{
    for (AvionicsComponent* component : mComponents) {
        component->set_power_switch(on);
    }
}

// Without a master there is nothing to turn off, so the answer is true whatever the stored value.
bool Avionics::is_switch_on() const
{
    return !mHasMaster || mMasterSwitch.get_ratioprovider_value() > 0.0f;
}

void Avionics::set_emergency_power_source(const IRatioProvider& source)
{
    mEmergencyPower = &source;
}
void Avionics::set_has_master(bool has_master)
{
    mHasMaster = has_master;
}
void Avionics::set_switch_sound_gain(float gain)
{
    mSwitchSoundGain = gain;
}
// Call this before on_enable: commands already registered are not withdrawn by it.
void Avionics::enable_passive_mode()
{
    mPassiveMode = true;
}
bool Avionics::is_passive_mode() const
{
    return mPassiveMode;
}

} // namespace ZYR
