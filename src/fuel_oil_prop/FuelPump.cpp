/*
 * Runs an electric pump from switch, power and host failure to a flow and a rotor speed. Host
 * commands change the switch between frames; update then samples power and failure, asks the
 * virtual target methods for flow and speed, scales or smooths them and drives the sounds. The
 * targets go through is_running to is_on, which reads the sampled values, so sampling has to come
 * first. The command callbacks hold this object's address and are withdrawn in the destructor.
 */
#include "fuel_oil_prop/FuelPump.h"

#include <algorithm>
#include <string>

#include "engine/EngineSpeedHold.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "engine/FiniteValues.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/PartSound.h"
#include "engine/StartLoopStopSounds.h"
#include "engine/WearText.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

FuelPump::FuelPump(unsigned engine, const IMixtureDataProvider& mixture, const IRatioProvider& power,
                   ISimAdapter& adapter, Type type)
    : System(adapter)
    , mNumber(engine)
    , mMixtureProvider(mixture)
    , mPowerProvider(power)
    , mType(type)
    , mEngineCount(Helpers::engine_count(adapter))
    , mGainCurve({{0.0f, 1.0f}, {1300.0f, 0.0f}})
{
    register_commands();
    const bool primer = type == PRIMER;
    set_id("system.engine[" + std::to_string(engine) + "]." + (primer ? "primer" : "fuelpump"));
    set_name(std::string(primer ? "Primer" : "Electric Fuel Pump") + " #" + std::to_string(engine + 1));

    // Replacement is offered below 0.7 and urgent below 0.5, so a pump at 0.6 may be replaced but
    // does not press for it.
    MaintenanceAction& action = *get_overhaul_action();
    action.set_status_string_callback([this](std::string& text) { text = WearText::of_status(get_status()); });
    action.set_availability_callback([this] { return get_status() < 0.7f; });
    action.set_urgent_callback([this] { return get_status() < 0.5f; });
    action.set_action_label_callback([](std::string& text) { text = "Replace"; });
    action.set_price(720.0f);
}

FuelPump::~FuelPump()
{
    unload_sounds();
    for (unsigned handle : mCommandHandles) {
        get_adapter().unregister_command(handle);
    }
}

void FuelPump::register_commands()
{
    ISimAdapter& sim = get_adapter();
    // Engine 0 answers to the pump 1 commands, every later engine to those of pump 2.
    const bool first = mNumber == 0;
    const auto toggle = [this](ISimAdapter::CommandPhase phase) {
        // Flip on the press alone; acting on the release as well would flip the switch back.
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            set_switch(!mSwitchOn);
        }
        return ISimAdapter::COMMAND_HANDLED;
    };
    const auto on = [this](ISimAdapter::CommandPhase) {
        set_switch(true);
        return ISimAdapter::COMMAND_HANDLED;
    };
    const auto off = [this](ISimAdapter::CommandPhase) {
        set_switch(false);
        return ISimAdapter::COMMAND_HANDLED;
    };
    if (mType == PRIMER) {
        mCommandHandles.push_back(
            sim.on_command(first ? CommandId::fuel_fuel_pump_1_prime : CommandId::fuel_fuel_pump_2_prime,
                           [this](ISimAdapter::CommandPhase phase) {
                               // A primer runs while its command is held, and gets none of the
                               // pump commands below.
                               if (phase == ISimAdapter::COMMAND_BEGIN) {
                                   set_switch(true);
                               } else if (phase == ISimAdapter::COMMAND_END) {
                                   set_switch(false);
                               }
                               return ISimAdapter::COMMAND_HANDLED;
                           }));
        return;
    }
    // The three commands for all pumps reach each pump separately: a toggle swaps two pumps that
    // stand at different positions rather than aligning them.
    mCommandHandles.push_back(sim.on_command(CommandId::fuel_fuel_pumps_tog, toggle));
    mCommandHandles.push_back(sim.on_command(CommandId::fuel_fuel_pumps_on, on));
    mCommandHandles.push_back(sim.on_command(CommandId::fuel_fuel_pumps_off, off));
    mCommandHandles.push_back(
        sim.on_command(first ? CommandId::fuel_fuel_pump_1_tog : CommandId::fuel_fuel_pump_2_tog, toggle));
    mCommandHandles.push_back(
        sim.on_command(first ? CommandId::fuel_fuel_pump_1_on : CommandId::fuel_fuel_pump_2_on, on));
    mCommandHandles.push_back(
        sim.on_command(first ? CommandId::fuel_fuel_pump_1_off : CommandId::fuel_fuel_pump_2_off, off));
}

void FuelPump::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void FuelPump::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        update_sounds(dt);
        return;
    }
    const float m = FiniteValues::or_fallback(mMixtureProvider.get_commanded_mixture_ratio(), 0.0f);
    // Refresh failure and power before asking for the targets, which would otherwise answer from
    // the last frame.
    mHostFailure = sim.get_int(get_pump_simvar()) == 6;
    mPowered = mPowerProvider.get_ratioprovider_value() > 0.0f;
    sim.set_int(DataId::cockpit_engine_fuel_pump_on, static_cast<int>(mNumber), mSwitchOn ? 1 : 0);
    float f = get_target_fuelflow();
    if (f > 0.0f) {
        // A 0.02 kg/s pump at half mixture requests 0.01 kg/s.
        f *= m;
    }
    mRequestedFuelflow = FiniteValues::or_fallback(f, 0.0f);
    // Full mixture takes 0.02 off the speed: a target of 1.0 becomes 0.98.
    const float t = get_target_rpm_ratio() - 0.02f * m;
    // A running pump below 0.93 jumps straight to its speed; otherwise the speed closes the gap
    // gradually. Switched off at 1.0 with zero mixture, a 0.1 s step leaves 0.9.
    if (mRpmRatio < 0.93f && t > 0.0f) {
        mRpmRatio = t;
    } else {
        mRpmRatio += (t - mRpmRatio) * dt;
    }
    mRpmRatio = FiniteValues::or_fallback(mRpmRatio, 0.0f);
    mRpmRatioprovider.set_ratio(mRpmRatio);
    update_sounds(dt);
}

void FuelPump::load_sounds()
{
    ISimAdapter& sim = get_adapter();
    mStartSound = PartSound::load(sim, "engine_fuel_pump_start.wav", *this);
    mRunningSound = PartSound::load(sim, "engine_fuel_pump_running.wav", *this);
    mStopSound = PartSound::load(sim, "engine_fuel_pump_stop.wav", *this);
    // Set even when a file gave no sound, so loading is not tried again every frame; users of the
    // pointers test for null.
    mSoundsLoaded = true;
}

void FuelPump::unload_sounds()
{
    for (std::unique_ptr<ISound>* sound : {&mStartSound, &mRunningSound, &mStopSound}) {
        if (*sound) {
            (*sound)->stop();
            sound->reset();
        }
    }
    mSoundsLoaded = false;
}

void FuelPump::update_sounds(float dt)
{
    if (!mSoundsLoaded) {
        load_sounds();
    }
    ISimAdapter& sim = get_adapter();
    ISound* const all[] = {mStartSound.get(), mStopSound.get(), mRunningSound.get()};
    if (sim.is_sim_paused()) {
        for (ISound* sound : all) {
            if (sound != nullptr) {
                sound->set_gain(0.0f);
            }
        }
        return;
    }
    float highest = 0.0f;
    for (int engine = 0; engine < mEngineCount; ++engine) {
        highest = std::max(highest, FiniteValues::or_fallback(EngineSpeedHold::host_rads(sim, engine), 0.0f));
    }
    // The curve falls from 1 at standstill to 0 at 1300 rpm of the fastest engine: 650 rpm halves
    // the gain.
    const float g = mGainCurve.get_y_value(Helpers::rads_to_rpm(highest)) * PartSound::engine_volume(sim);
    for (ISound* sound : all) {
        if (sound != nullptr) {
            sound->set_gain(mSoundsGain * g);
            sound->update(dt);
        }
    }
    // The sequence needs all three sounds to dereference, so one missing sound skips it.
    if (!mStartSound || !mRunningSound || !mStopSound) {
        return;
    }
    mSoundState =
        StartLoopStopSounds::step(mSoundState, is_on(), *mStartSound, *mRunningSound, *mStopSound, &mRpmRatio);
}

void FuelPump::on_disable()
{
    System::on_disable();
    // Unloading clears mSoundsLoaded, so the next update loads the sounds again.
    if (mSoundsLoaded) {
        unload_sounds();
    }
}

void FuelPump::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    if (*id() != '\0') {
        receiver.set_bool((std::string(id()) + ".switch").c_str(), mSwitchOn);
    }
}

void FuelPump::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = std::string(id()) + ".switch";
    if (provider.has_key(key.c_str())) {
        mSwitchOn = provider.get_bool(key.c_str());
    }
}

bool FuelPump::is_running() const
{
    return is_on();
}

void FuelPump::overhaul()
{
    System::overhaul();
    // On the ground the host's failure is cleared as well, or the next update would read it back
    // and keep the pump off. Elsewhere it stays.
    if (Helpers::on_ground_safe(get_adapter())) {
        mHostFailure = false;
        get_adapter().set_int(get_pump_simvar(), 0);
    }
}

bool FuelPump::is_on() const
{
    // Power and failure date from the last unpaused update, the switch is live; a new pump is off
    // until its first update has seen power.
    return mPowered && !mHostFailure && mSwitchOn;
}

void FuelPump::set_switch(bool on)
{
    mSwitchOn = on;
}
void FuelPump::set_max_fuel_flow(float kgs)
{
    mMaxFuelFlow = kgs;
}
unsigned FuelPump::number() const
{
    return mNumber;
}

float FuelPump::get_target_fuelflow() const
{
    if (is_failing()) {
        return 0.0f;
    }
    return is_running() ? mMaxFuelFlow : 0.0f;
}

float FuelPump::get_target_rpm_ratio() const
{
    if (is_failing()) {
        return 0.0f;
    }
    return is_running() ? 1.0f : 0.0f;
}

bool FuelPump::is_switch_on() const
{
    return mSwitchOn;
}
float FuelPump::get_max_fuel_flow() const
{
    return mMaxFuelFlow;
}
FuelPump::Type FuelPump::get_type() const
{
    return mType;
}
float FuelPump::get_requested_fuelflow() const
{
    return mRequestedFuelflow;
}

float FuelPump::get_flow_ratio() const
{
    // With a 0.02 kg/s maximum, a request of 0.01 gives 0.5; a zero maximum gives 0 instead of a
    // division by zero.
    return mRequestedFuelflow > 0.0f && mMaxFuelFlow > 0.0f ? mRequestedFuelflow / mMaxFuelFlow : 0.0f;
}

float FuelPump::get_rpm_ratio() const
{
    return mRpmRatio;
}
const IRatioProvider& FuelPump::get_rpm_ratioprovider() const
{
    return mRpmRatioprovider;
}
void FuelPump::set_sounds_gain(float gain)
{
    mSoundsGain = gain;
}

DataId FuelPump::get_pump_simvar() const
{
    // Eight failure ids are used, 0 to 7 in sequence; pumps numbered above 7 share the last.
    const unsigned item = mNumber > 7 ? 7 : mNumber;
    return static_cast<DataId>(DataId::operation_failures_rel_ele_fuepmp0 + static_cast<int>(item));
}

} // namespace ZYR
