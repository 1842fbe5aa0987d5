/*
 * With the host's engine override on, update() turns engine speed, source power, wear and heat
 * into the cranking power, the host's torque flag and the sound sequence. Commands merely set
 * mEngaged and the ignition key; whether the starter turns is worked out afresh from engagement,
 * speed and power at each query. Heat is kept as mCoolRatio, 1 when cool and 0 when no torque
 * factor is left. The speed source, speed updater and power sources are held by plain pointer and
 * must outlive the starter. Sounds are loaded by update() when needed and dropped on disable.
 */
#include "engine/Starter.h"

#include <algorithm>
#include <string>

#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/IValueUpdater.h"
#include "core/LinearInterpolation.h"
#include "core/Log.h"
#include "core/system/MaintenanceAction.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "engine/PartSound.h"
#include "engine/WearText.h"
#include "helpers/Helpers.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// Ignition key positions written for a starter command: KEY_START while it is held, KEY_BOTH on
// release. is_engaged_at() also reads KEY_START back, so turning the key itself engages the
// starter.
constexpr int KEY_BOTH = 3;
constexpr int KEY_START = 4;

void stop_sound(const std::unique_ptr<ISound>& sound)
{
    if (sound) {
        sound->stop();
    }
}

bool playing(const std::unique_ptr<ISound>& sound)
{
    return sound && sound->is_playing();
}

void play(const std::unique_ptr<ISound>& sound, float pitch, bool loop)
{
    if (sound) {
        sound->set_pitch(pitch);
        sound->play(loop);
    }
}

} // namespace

Starter::Starter(ISimAdapter& adapter, unsigned engine_number)
    : System(adapter)
    , mEngineNumber(engine_number)
    , mMaxRads(Helpers::rpm_to_rads(50.0f))
{
    set_id("system.engine[" + std::to_string(engine_number) + "].starter");
    set_name("Starter #" + std::to_string(engine_number + 1));

    const int engine = static_cast<int>(engine_number);
    const CommandId own =
        engine_number == 0 ? CommandId::starters_engage_starter_1 : CommandId::starters_engage_starter_2;
    // Both command handlers capture this, so their handles are kept for the destructor to
    // unregister.
    mEngageCommandHandle = adapter.on_command(
        own, [this, engine](ISimAdapter::CommandPhase phase) { return engage_on_command(phase, engine); });
    mAllStartersCommandHandle =
        adapter.on_command(CommandId::engines_engage_starters, [this, engine](ISimAdapter::CommandPhase phase) {
            return engage_on_command(phase, engine);
        });

    MaintenanceAction& action = *get_overhaul_action();
    action.set_action_label_callback([](std::string& text) { text = "Replace"; });
    action.set_status_string_callback([this](std::string& text) {
        text = WearText::of_status(get_status());
        // Tested from the highest limit down, so one remark at most is added: 0.6 gives the "let
        // it cool" text.
        const float overheat = get_overheat_ratio();
        if (overheat > 0.9f) {
            text += " - Very overheated!";
        } else if (overheat > 0.5f) {
            text += " - Overheated: let it cool";
        } else if (overheat > 0.25f) {
            text += " - Overheating";
        }
    });
    action.set_availability_callback([this] { return get_status() < 0.7f; });
    action.set_urgent_callback([this] { return get_status() < 0.3f || get_overheat_ratio() > 0.5f; });
}

Starter::~Starter()
{
    unload_sounds();
    get_adapter().unregister_command(mEngageCommandHandle);
    get_adapter().unregister_command(mAllStartersCommandHandle);
}

void Starter::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

ISimAdapter::CommandResult Starter::engage_on_command(ISimAdapter::CommandPhase phase, int engine)
{
    // Any phase other than the end counts as held, so a repeated call during the press keeps the
    // starter engaged.
    mEngaged = phase != ISimAdapter::COMMAND_END;
    if (mForceIgnition) {
        get_adapter().set_int(DataId::cockpit2_engine_actuators_ignition_key, engine,
                              phase == ISimAdapter::COMMAND_END ? KEY_BOTH : KEY_START);
    }
    return ISimAdapter::COMMAND_HANDLED;
}

float Starter::engine_rads() const
{
    if (mSpeedSource != nullptr) {
        return FiniteValues::or_fallback(mSpeedSource->get_host_rads(), 0.0f);
    }
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_engn_tacrad,
                                    static_cast<int>(mEngineNumber));
}

void Starter::set_speed_source(const Cylinders& cylinders)
{
    // A mismatch leaves the former source in place, so the speed never comes from another engine.
    if (cylinders.get_engine_number() != mEngineNumber) {
        Log::log() << name() << ": the cylinders of another engine give no speed to this starter" << std::endl;
        return;
    }
    mSpeedSource = &cylinders;
}

float Starter::max_power() const
{
    // The strongest source counts, not the sum: 0.6 and 0.9 give 0.9. Starting at 0 makes an empty
    // list or negative values mean no power.
    float power = 0.0f;
    for (const IRatioProvider* source : mPowerSources) {
        power = std::max(power, FiniteValues::or_fallback(source->get_ratioprovider_value(), 0.0f));
    }
    return power;
}

bool Starter::is_engaged_at(float omega) const
{
    // The cheapest test first: a turning engine (cruise) answers after one host read.
    if (omega > Helpers::rpm_to_rads(500.0f)) {
        return false;
    }
    return mEngaged ||
        get_adapter().get_int(DataId::cockpit2_engine_actuators_ignition_key, static_cast<int>(mEngineNumber)) ==
        KEY_START;
}

bool Starter::is_running() const
{
    // Failure is not looked at here; update() handles it by setting mCrankingPower to 0.
    return is_engaged_at(engine_rads()) && max_power() > 0.0f;
}

float Starter::get_valueprovider_value() const
{
    // mCrankingPower dates from the last update(), but the running test is fresh, so releasing the
    // starter drops the value to 0 at once.
    return is_running() ? mCrankingPower : 0.0f;
}

void Starter::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    // Without the override the host runs its own engines, so heat, torque and sounds are left
    // alone.
    if (sim.get_int(DataId::operation_override_override_engines) == 0) {
        return;
    }
    const float omega = engine_rads();
    if (mSpeedUpdater != nullptr) {
        const double diff = FiniteValues::or_fallback(mSpeedUpdater->get_value_diff(dt), 0.0);
        // The updater answers a change for this frame, negative while overheating. Limiting the
        // sum keeps a long rest from storing up extra coolness. Without an updater the ratio stays
        // at 1.
        mCoolRatio = Helpers::limit_between(mCoolRatio + static_cast<float>(diff), 0.0f, 1.0f);
    }
    const float power = max_power();
    // The three ratios multiply: status 0.9, cool ratio 0.5 and full power give 0.45 of the
    // curve's torque.
    const float factor = get_status() * mCoolRatio * power;
    int making_torque = 0;
    // The engine's speed and the sources' power are those just read.
    if (!(is_engaged_at(omega) && power > 0.0f) || is_failing()) {
        mCrankingPower = 0.0f;
    } else {
        // Built at the first crank from mMaxRads as it is then; set_max_rads() must come earlier,
        // since a later call does not rebuild the curve.
        if (!mCrankingCurve) {
            if (sim.get_sim_version() < 11000) {
                mCrankingCurve.reset(
                    new LinearInterpolation({{0.0f, 2000.0f}, {mMaxRads, 640.0f}, {2.0f * mMaxRads, -50.0f}}));
            } else {
                // With mMaxRads at 5.24 rad/s (50 rpm), an engine at 2.62 rad/s gets 80, and a
                // factor of 0.5 makes that 40.
                mCrankingCurve.reset(
                    new LinearInterpolation({{0.0f, 160.0f}, {mMaxRads, 0.0f}, {2.0f * mMaxRads, -50.0f}}));
            }
        }
        // The curve falls below 0 past mMaxRads, and the lower limit of 1 keeps an engaged starter
        // from braking the engine. A factor of 0 also ends at 1.
        mCrankingPower = Helpers::limit_between(mCrankingCurve->get_y_value(omega) * factor, 1.0f, 10000.0f);
        making_torque = 1;
    }
    sim.set_int(DataId::flightmodel2_engines_starter_making_torque, static_cast<int>(mEngineNumber), making_torque);
    // Written again on every such frame, so the host's failure stays set until overhaul() writes
    // 0.
    if (is_failing()) {
        sim.set_int(get_failure_id(), 6);
    }
    if (!mSoundsLoaded) {
        load_sounds();
    }
    // 100 rad/s is about 955 rpm, well above the 500 rpm where cranking ends, which leaves the
    // stop sound time to play. The flag makes the three stops happen once, not every frame.
    if (omega > 100.0f || power <= 0.0f) {
        if (!mSoundsStopped) {
            stop_sound(mStartSound);
            stop_sound(mRunningSound);
            stop_sound(mStopSound);
            mSoundsStopped = true;
        }
        return;
    }
    mSoundsStopped = false;
    update_sounds(dt, factor);
}

void Starter::update_sounds(float dt, float factor)
{
    const ISimAdapter& sim = get_adapter();
    // Weak torque lowers the pitch: factor 1 with mRpmRatio 0 gives 0.75, factor 0.5 gives 0.56.
    const float pitch = (factor * 0.5f + 0.5f) * (mRpmRatio * 0.25f + 0.75f);
    const bool inside = sim.get_int(DataId::graphics_view_view_is_external) == 0;
    float gain = PartSound::engine_volume(sim);
    if (inside) {
        gain *= 0.9f;
    }
    gain *= mSoundGainCorrection;
    // Together with the 0.9 above, the cabin view leaves 0.72 of the outside volume.
    if (inside) {
        gain *= 0.8f;
    }
    // Pitch also scales the gain, so a tired or hot starter is quieter as well as lower.
    gain *= pitch;
    for (const std::unique_ptr<ISound>* sound : {&mStartSound, &mRunningSound, &mStopSound}) {
        if (*sound) {
            (*sound)->set_gain(gain);
        }
    }
    for (const std::unique_ptr<ISound>* sound : {&mStartSound, &mStopSound, &mRunningSound}) {
        if (*sound) {
            (*sound)->update(dt);
        }
    }

    const float corrected = pitch * mSoundPitchCorrection;
    const bool running = is_running();
    // States are 0 idle, 1 start sound, 2 loop or waiting to stop. A missing sound counts as not
    // playing, so the sequence still advances without its file.
    switch (mSoundState) {
        case 0:
            if (running) {
                if (!playing(mStartSound)) {
                    play(mStartSound, corrected, false);
                }
                mSoundState = 1;
            }
            break;
        case 1:
            if (!running) {
                if (playing(mStartSound) && mStopSound) {
                    // The offset has to be taken before the start sound is stopped below; a crank
                    // broken off at 0.3 sets the stop sound to 0.3.
                    mStopSound->set_current_offset_ratio(mStartSound->get_current_offset_ratio());
                }
                stop_sound(mStartSound);
                stop_sound(mRunningSound);
                mSoundState = 2;
            } else if ((!playing(mStartSound) || mStartSound->get_current_offset_ratio() > 0.97f) &&
                       !playing(mRunningSound)) {
                play(mRunningSound, corrected, true);
                mSoundState = 2;
            }
            break;
        case 2:
            if (mRunningSound) {
                mRunningSound->set_pitch(corrected);
            }
            // Reached both after the loop and one frame after a broken-off start; this is where
            // the stop sound is played.
            if (!running) {
                if (playing(mRunningSound)) {
                    mRunningSound->stop();
                }
                if (!playing(mStopSound)) {
                    play(mStopSound, corrected, false);
                }
                mSoundState = 0;
            }
            break;
        default:
            break;
    }
}

void Starter::overhaul()
{
    System::overhaul();
    // Clears the failure in the host too, which System::overhaul() is not given the id for.
    get_adapter().set_int(get_failure_id(), 0);
}

void Starter::on_disable()
{
    System::on_disable();
    if (mSoundsLoaded) {
        unload_sounds();
    }
}

void Starter::load_sounds()
{
    ISimAdapter& sim = get_adapter();
    mStartSound = PartSound::load(sim, "engine_starter_start.wav", *this);
    mRunningSound = PartSound::load(sim, "engine_starter_running.wav", *this);
    mStopSound = PartSound::load(sim, "engine_starter_stop.wav", *this);
    mSoundsLoaded = true;
}

void Starter::unload_sounds()
{
    stop_sound(mStartSound);
    stop_sound(mRunningSound);
    stop_sound(mStopSound);
    mStartSound.reset();
    mRunningSound.reset();
    mStopSound.reset();
    // Lets the next update() load the sounds again after a disable.
    mSoundsLoaded = false;
}

void Starter::set_engaged(bool engaged)
{
    mEngaged = engaged;
}
void Starter::set_force_ignition(bool force)
{
    mForceIgnition = force;
}
void Starter::set_max_rads(float rads)
{
    mMaxRads = rads;
}
void Starter::set_sound_pitch_correction(float correction)
{
    mSoundPitchCorrection = correction;
}
void Starter::set_sound_gain_correction(float correction)
{
    mSoundGainCorrection = correction;
}
void Starter::set_speed_updater(const IValueUpdater& updater)
{
    mSpeedUpdater = &updater;
}
void Starter::add_power_source(const IRatioProvider& source)
{
    mPowerSources.push_back(&source);
}
unsigned Starter::get_engine_number() const
{
    return mEngineNumber;
}
float Starter::get_rpm_ratio() const
{
    return mRpmRatio;
}
float Starter::get_overheat_ratio() const
{
    // An overheat of 0.6 therefore means that 0.4 of the torque is left, wear and power aside.
    return 1.0f - mCoolRatio;
}
bool Starter::is_engaged() const
{
    return mEngaged;
}

DataId Starter::get_failure_id() const
{
    // The host has eight starter failures; every engine beyond shares the last.
    const unsigned item = mEngineNumber > 7 ? 7 : mEngineNumber;
    // Relies on the host's starter failure ids being consecutive: index 2 is the first id plus 2,
    // index 9 the first plus 7.
    return static_cast<DataId>(DataId::operation_failures_rel_startr0 + static_cast<int>(item));
}

} // namespace ZYR
