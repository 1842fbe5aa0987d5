/*
 * Keeps one handle position and passes it to the host. Commands, the joystick axis, the setter and
 * a loaded state all end in move, which clamps the value, sounds the click, writes the host and
 * notes the time. update watches that time and, once the handle has rested, pulls it onto the
 * nearest detent. Sounds are loaded by the first unpaused update, so moves before it are silent.
 */
#include "engine/CowlFlapsSystem.h"

#include <cmath>
#include <string>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "engine/FiniteValues.h"
#include "engine/PartSound.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

constexpr float MOVE_THRESHOLD = 1e-4f;
constexpr double STEP_INTERVAL_S = 0.15;
// A held key at 60 frames per second reaches the interval after exactly nine frames; that
// frame must not step, whatever the rounding of the host's clock.
constexpr double STEP_TOLERANCE_S = 1e-6;
constexpr double SNAP_DELAY_S = 0.3;
constexpr unsigned RUNNING_ENGINES_CHECKED = 8;

} // namespace

// Each instance listens to the general commands, and engines 0 and 1 to their numbered ones as
// well. The callbacks capture this, so the registrations are kept for the destructor to remove.
CowlFlapsSystem::CowlFlapsSystem(unsigned engine_number, ISimAdapter& adapter)
    : System(adapter)
    , mEngineNumber(engine_number)
    , mJoystick(adapter)
    , mLastStepTime(adapter.get_elapsed_time())
{
    set_id("system.engine[" + std::to_string(engine_number) + "].cowl");
    set_name("Engine " + std::to_string(engine_number) + " Cowl Flaps");

    // Begin and continue act, the end of a press does nothing; the host never handles them.
    const auto stepper = [this](float sign) {
        return [this, sign](ISimAdapter::CommandPhase phase) {
            if (phase != ISimAdapter::COMMAND_END) {
                step(sign);
            }
            return ISimAdapter::COMMAND_HANDLED;
        };
    };
    const auto mover = [this](float ratio) {
        return [this, ratio](ISimAdapter::CommandPhase phase) {
            if (phase != ISimAdapter::COMMAND_END) {
                move(ratio);
            }
            return ISimAdapter::COMMAND_HANDLED;
        };
    };
    mCommandRegistrations.push_back(adapter.on_command(CommandId::flight_controls_cowl_flaps_closed, stepper(-1)));
    mCommandRegistrations.push_back(adapter.on_command(CommandId::flight_controls_cowl_flaps_open, stepper(1)));
    if (engine_number == 0) {
        mCommandRegistrations.push_back(
            adapter.on_command(CommandId::flight_controls_cowl_flaps_closed_1, stepper(-1)));
        mCommandRegistrations.push_back(adapter.on_command(CommandId::flight_controls_cowl_flaps_open_1, stepper(1)));
    } else if (engine_number == 1) {
        mCommandRegistrations.push_back(
            adapter.on_command(CommandId::flight_controls_cowl_flaps_closed_2, stepper(-1)));
        mCommandRegistrations.push_back(adapter.on_command(CommandId::flight_controls_cowl_flaps_open_2, stepper(1)));
    }
    mCommandRegistrations.push_back(adapter.on_command(CommandId::engine_cowl_close_full, mover(0.0f)));
    mCommandRegistrations.push_back(adapter.on_command(CommandId::engine_cowl_open_full, mover(1.0f)));
}

CowlFlapsSystem::~CowlFlapsSystem()
{
    for (unsigned registration : mCommandRegistrations) {
        get_adapter().unregister_command(registration);
    }
    unload_sounds();
}

void CowlFlapsSystem::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

// Values that are not finite are dropped, the others clamped. A change of 0.0001 or less leaves
// everything as it is, including the rest timer, so a repeated request does not hold off the snap.
void CowlFlapsSystem::move(float ratio)
{
    if (!std::isfinite(ratio)) {
        return;
    }
    const float v = Helpers::limit_between(ratio, 0.0f, 1.0f);
    if (std::fabs(v - mHandleRatio) <= MOVE_THRESHOLD) {
        return;
    }
    mHandleRatio = v;
    update_sounds(false);
    ISimAdapter& sim = get_adapter();
    sim.set_float(DataId::flightmodel_engine_engn_cowl, static_cast<int>(mEngineNumber), mHandleRatio);
    mLastMoveTime = sim.get_elapsed_time();
}

// A held command arrives here again and again; the interval turns that into single detents. With
// 10 detents a step up from 0.3 goes to 0.4. The time is noted even when the handle is already at
// its end.
void CowlFlapsSystem::step(float sign)
{
    const double now = get_adapter().get_elapsed_time();
    if (now - mLastStepTime <= STEP_INTERVAL_S + STEP_TOLERANCE_S) {
        return;
    }
    move(mHandleRatio + sign / mDetentsNumber);
    mLastStepTime = now;
}

// With 10 detents 0.34 becomes 3.4, rounds to 3 and gives 0.3.
float CowlFlapsSystem::snapped(float ratio) const
{
    return std::round(ratio * mDetentsNumber) / mDetentsNumber;
}

void CowlFlapsSystem::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    if (!mSoundsLoaded) {
        load_sounds();
    }

    // Engine 0 uses its own axis only while the shared one is inactive, whereas engine 1 prefers
    // its own.
    JoystickAxis axis = JoystickAxis::cowl_flaps;
    if (mEngineNumber == 0 && !mJoystick.is_axis_active(axis) && mJoystick.is_axis_active(JoystickAxis::cowl_flap_1)) {
        axis = JoystickAxis::cowl_flap_1;
    } else if (mEngineNumber == 1 && mJoystick.is_axis_active(JoystickAxis::cowl_flap_2)) {
        axis = JoystickAxis::cowl_flap_2;
    }
    if (mJoystick.is_axis_active(axis)) {
        const float v = mJoystick.get_axis_value(axis);
        if (std::isfinite(v)) {
            // Only a changed axis value moves the handle, so an axis at rest does not undo a
            // command.
            if (!Helpers::float_eq(v, mLastAxisValue)) {
                move(v);
            }
            mLastAxisValue = v;
        }
    }

    // Once the rest is over this runs on each unpaused frame, so the host keeps the position of
    // the handle. It bypasses move, which would restart the rest timer. A shift above 0.001 forces
    // the click, because it can lie within the half detent that update_sounds ignores.
    if (sim.get_elapsed_time() - mLastMoveTime > SNAP_DELAY_S) {
        const float old = mHandleRatio;
        mHandleRatio = snapped(mHandleRatio);
        if (std::fabs(mHandleRatio - old) > 0.001f) {
            update_sounds(true);
        }
        sim.set_float(DataId::flightmodel_engine_engn_cowl, static_cast<int>(mEngineNumber), mHandleRatio);
    }
}

// Any of the first eight engines running ends the quiet, not just the one this handle belongs to;
// so does an outside view.
bool CowlFlapsSystem::cabin_is_quiet() const
{
    const ISimAdapter& sim = get_adapter();
    for (unsigned engine = 0; engine < RUNNING_ENGINES_CHECKED; ++engine) {
        if (sim.get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(engine)) != 0) {
            return false;
        }
    }
    return sim.get_int(DataId::graphics_view_view_is_external) == 0;
}

// Clicks once the handle is more than half a detent from the last stored position: with 10 detents
// and 0.3 stored, 0.34 is silent while 0.36 clicks and stores 0.4.
void CowlFlapsSystem::update_sounds(bool force)
{
    if (!mSoundsLoaded || !mHandleSound) {
        return;
    }
    if (!force && std::fabs(mHandleRatio - mLastSoundPosition) <= 1.0f / (2.0f * mDetentsNumber)) {
        return;
    }
    // Stored before the check for quiet, so moves made in noise do not cause a late click
    // afterwards.
    mLastSoundPosition = snapped(mHandleRatio);
    if (mHandleSound->is_playing()) {
        mHandleSound->stop();
    }
    if (!cabin_is_quiet()) {
        return;
    }
    mHandleSound->set_gain(mHandlesoundGain);
    mHandleSound->play(false);
}

void CowlFlapsSystem::load_sounds()
{
    ISimAdapter& sim = get_adapter();
    mHandleSound = PartSound::create(sim, "cowl_handle.wav", EQUALIZER_INTERNAL);
    if (mHandleSound) {
        if (const ISimCamera* camera = sim.get_sim_camera()) {
            mHandleSound->set_position(*camera, get_x(), get_y(), get_z());
        }
    }
    // Set even when no sound was created, so a failed load is not tried again on every frame.
    mSoundsLoaded = true;
}

void CowlFlapsSystem::unload_sounds()
{
    if (mHandleSound) {
        mHandleSound->stop();
        mHandleSound.reset();
    }
    // Lets the next unpaused update load the sound again.
    mSoundsLoaded = false;
}

void CowlFlapsSystem::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_float((std::string(id()) + ".handle").c_str(), FiniteValues::or_fallback(mHandleRatio, 0.0f));
}

void CowlFlapsSystem::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    float handle = mHandleRatio;
    // Going through move clamps the saved value, writes it to the host and starts a new rest
    // period.
    if (FiniteValues::load_float(provider, std::string(id()) + ".handle", handle)) {
        move(handle);
    }
}

bool CowlFlapsSystem::is_running() const
{
    return false;
}

float CowlFlapsSystem::get_ratioprovider_value() const
{
    return mHandleRatio;
}

void CowlFlapsSystem::set_handle_ratio(float ratio)
{
    move(ratio);
}

void CowlFlapsSystem::increase_handle_ratio()
{
    step(1.0f);
}

void CowlFlapsSystem::decrease_handle_ratio()
{
    step(-1.0f);
}

float CowlFlapsSystem::get_handle_ratio() const
{
    return mHandleRatio;
}

void CowlFlapsSystem::set_detents_number(unsigned detents)
{
    // 0 becomes 1 because step and snapped divide by this; with 1 only the two ends are left as
    // detents.
    mDetentsNumber = static_cast<float>(detents < 1 ? 1 : detents);
}

void CowlFlapsSystem::set_handlesound_gain(float gain)
{
    mHandlesoundGain = gain;
}

unsigned CowlFlapsSystem::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
