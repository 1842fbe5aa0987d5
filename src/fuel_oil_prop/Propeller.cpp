/*
 * Tracks whether one propeller is bent and plays its feathering noise from the host's pitch,
 * engine speed and airspeed. update() looks for a strike until one is found, then sets or stops
 * the sound. The bent flag feeds the overhaul action and is_running(), is saved with the state,
 * and is cleared by overhaul(). The pitch limits given through the setter reach the host in
 * on_enable(), so they have to be set before that.
 */
#include "fuel_oil_prop/Propeller.h"

#include <algorithm>
#include <string>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "engine/EngineSpeedHold.h"
#include "engine/FiniteValues.h"
#include "engine/PartSound.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// Equals the initial value of both limits in the class, so a limit counts as given only above it.
// The two must be changed together.
constexpr float NOT_SET_PITCH = -100.0f;
// The feathering noise needs the engine above this speed and the airspeed below the next value.
constexpr float FEATHER_MIN_RPM = 300.0f;
constexpr float FEATHER_MAX_IAS_KTS = 70.0f;

} // namespace

Propeller::Propeller(int engine_number, ISimAdapter& adapter)
    : System(adapter)
    , mEngineNumber(engine_number)
{
    const std::string n = std::to_string(engine_number);
    set_id("system.engine[" + n + "].prop");
    set_name("Engine " + n + " Propeller");

    MaintenanceAction& action = *get_overhaul_action();
    if (Helpers::engine_count(adapter) == 1) {
        action.set_item_label("Propeller");
    } else {
        // The label counts from 1 while the id and the name count from 0: engine 0 is "Propeller
        // #1" here but "Engine 0 Propeller" by name.
        action.set_item_label(("Propeller #" + std::to_string(engine_number + 1)).c_str());
    }
    // The callbacks read mBent through this object each time they run, so they must not be called
    // once it is gone.
    action.set_availability_callback([this] { return mBent; });
    action.set_urgent_callback([this] { return mBent; });
    action.set_status_string_callback([this](std::string& text) { text = mBent ? "Bent" : "Ok"; });
    action.set_price(2000.0f);
    action.set_required_minutes(1440);
}

Propeller::~Propeller()
{
    stop_sound();
}

void Propeller::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

DataId Propeller::separation_failure_id() const
{
    // Relies on the ids of the eight engines following one another in the enum. The index is held
    // to 0 to 7 so that the sum stays among them: engine 9 would use the last one.
    return static_cast<DataId>(DataId::operation_failures_rel_engsep0 + std::min(std::max(mEngineNumber, 0), 7));
}

DataId Propeller::seizure_failure_id() const
{
    // Needs the same unbroken run of eight ids as the separation failure.
    return static_cast<DataId>(DataId::operation_failures_rel_seize_0 + std::min(std::max(mEngineNumber, 0), 7));
}

void Propeller::on_enable()
{
    System::on_enable();
    ISimAdapter& sim = get_adapter();
    const int type = sim.get_int(DataId::aircraft_prop_acf_prop_type, mEngineNumber);
    mVariablePitch = type == 1 || type == 2;
    // Both limits must be given, otherwise the host keeps its own. PropGovernor reads these same
    // host values once, in its first unpaused update, so limits sent after that don't reach it.
    if (mVariablePitch && mMinPitch > NOT_SET_PITCH && mMaxPitch > NOT_SET_PITCH) {
        sim.set_float(DataId::aircraft_prop_acf_min_pitch, mEngineNumber, mMinPitch);
        sim.set_float(DataId::aircraft_prop_acf_max_pitch, mEngineNumber, mMaxPitch);
    }
}

void Propeller::on_disable()
{
    System::on_disable();
    stop_sound();
}

void Propeller::stop_sound()
{
    if (mSoundsLoaded) {
        if (mFeatherSound) {
            mFeatherSound->stop();
        }
        mFeatherSound.reset();
        // Lets the next update() load the sound again.
        mSoundsLoaded = false;
    }
}

void Propeller::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    // The volume knob is optional: where the host doesn't have it active, it counts as 1.
    const float volume = PartSound::engine_volume(sim) *
        (sim.is_data_active(DataId::valdren_sound_master_volume_knob)
             ? FiniteValues::host_float(sim, DataId::valdren_sound_master_volume_knob, 1.0f)
             : 1.0f);
    if (!mSoundsLoaded) {
        mFeatherSound = PartSound::load(sim, "propeller_feather.wav", *this);
        mSoundsLoaded = true;
    }
    if (sim.is_sim_paused()) {
        if (mFeatherSound) {
            // A pause mutes the noise instead of stopping it, so the loop carries on afterwards
            // without a new start.
            mFeatherSound->set_gain(0.0f);
        }
        return;
    }
    if (!mBent && mCanBeBent) {
        detect_strike();
    }
    // The noise is stopped here, in one place, whichever condition made update_feather_sound()
    // return false.
    if (!update_feather_sound(dt, volume) && mFeatherSound && mFeatherSound->is_playing()) {
        mFeatherSound->stop();
    }
}

void Propeller::detect_strike()
{
    const ISimAdapter& sim = get_adapter();
    if (sim.get_int(DataId::flightmodel_failures_onground_any) == 0) {
        return;
    }
    // Touching the ground is not enough: the first gear must be less than half deployed, or the
    // engine's separation or seizure failure must stand at 6.
    if (sim.get_float(DataId::aircraft_parts_acf_gear_deploy, 0) < 0.5f || sim.get_int(separation_failure_id()) == 6 ||
        sim.get_int(seizure_failure_id()) == 6) {
        mBent = true;
    }
}

bool Propeller::update_feather_sound(float dt, float volume)
{
    const ISimAdapter& sim = get_adapter();
    // Without a span above the start pitch the noise has no defined loudness.
    if (!mVariablePitch || !(mFeatherEndPitch > mFeatherStartPitch)) {
        return false;
    }
    // The negated comparisons make a NaN speed or airspeed count as silence.
    if (!(EngineSpeedHold::host_rads(sim, mEngineNumber) >
          Helpers::rpm_to_rads(FEATHER_MIN_RPM)) ||
        !(sim.get_float(DataId::flightmodel_position_indicated_airspeed) < FEATHER_MAX_IAS_KTS)) {
        return false;
    }
    const float pitch = sim.get_float(DataId::flightmodel2_engines_prop_pitch_deg, mEngineNumber);
    if (!(pitch > mFeatherStartPitch)) {
        return false;
    }
    const float capped = std::min(pitch, mFeatherEndPitch);
    // The share a runs from 0 at the start pitch to 1 at the end pitch: from 30 to 80, a blade at
    // 55 gives 0.5. That means half the loudness and a sound pitch of 0.85 - 0.175 = 0.675.
    const float w = (mFeatherEndPitch - capped) / (mFeatherEndPitch - mFeatherStartPitch);
    const float a = w > 1.0f ? 0.0f : 1.0f - w;
    if (mFeatherSound) {
        mFeatherSound->set_gain(volume * a * mFeatherGainMultiplier);
        mFeatherSound->set_pitch(0.85f - 0.35f * a);
        mFeatherSound->update(dt);
        // Playback starts after gain and pitch are set, so the loop doesn't begin with old values.
        if (!mFeatherSound->is_playing()) {
            mFeatherSound->play(true);
        }
    }
    return true;
}

void Propeller::overhaul()
{
    System::overhaul();
    mBent = false;
    ISimAdapter& sim = get_adapter();
    // Both host failures are cleared along with the flag. A failure left at 6 would make
    // detect_strike() bend the propeller again in the next update on the ground.
    sim.set_int(separation_failure_id(), 0);
    sim.set_int(seizure_failure_id(), 0);
}

void Propeller::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const std::string n = std::to_string(mEngineNumber);
    // The lever position lives in the host, so it is read from there when saving and written back
    // there when loading.
    receiver.set_float(("system.engine[" + n + "].prop.handle").c_str(),
                       FiniteValues::host_float(get_adapter(),
                                                DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec,
                                                mEngineNumber));
    receiver.set_bool(("system.engine[" + n + "].prop.bended").c_str(), mBent);
}

void Propeller::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string n = std::to_string(mEngineNumber);
    float lever = 0.0f;
    if (FiniteValues::load_float(provider, "system.engine[" + n + "].prop.handle", lever)) {
        get_adapter().set_float(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, mEngineNumber, lever);
    }
    const std::string bent = "system.engine[" + n + "].prop.bended";
    // A state without this key leaves the flag as it was.
    if (provider.has_key(bent.c_str())) {
        mBent = provider.get_bool(bent.c_str());
    }
}

bool Propeller::is_running() const
{
    // A bent propeller counts as not running even while the host's engine turns.
    return get_adapter().get_int(DataId::flightmodel_engine_engn_running, mEngineNumber) >= 1 && !mBent;
}

// Only stops new strikes from being detected; a propeller already bent, or loaded as bent, stays
// so.
void Propeller::set_can_be_bent(bool can_be_bent)
{
    mCanBeBent = can_be_bent;
}

void Propeller::set_feather_pitch(float min, float max)
{
    mMinPitch = min;
    mMaxPitch = max;
}

// The end pitch must lie above the start pitch. Both begin at 0, so the noise stays silent until
// this has been called.
void Propeller::set_feather_multiplier_and_ref(float multiplier, float start_pitch, float end_pitch)
{
    mFeatherGainMultiplier = multiplier;
    mFeatherStartPitch = start_pitch;
    mFeatherEndPitch = end_pitch;
}

void Propeller::set_overhaul_price(float price)
{
    get_overhaul_action()->set_price(price);
}

bool Propeller::is_bent() const
{
    return mBent;
}

int Propeller::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
