/*
 * Keeps a propeller angle of its own beside the host's. While the engine turns, update adds the
 * host's angle steps and copies its speed. Once a stopping engine on the ground is slow enough,
 * the same two values are driven here instead, first by a braked coast and then by a timed swing
 * to a stop angle. update_sounds runs before the new angle is worked out, so the clicks follow the
 * angle and speed left by the previous frame. Coast, swing and clicks need the dead centres to be
 * set; the stop angle provider is optional.
 */
#include "fuel_oil_prop/PropellerAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/ISystemVisitor.h"
#include "engine/EngineSpeedHold.h"
#include "engine/FiniteValues.h"
#include "engine/PartSound.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/IPropellerStopAngleProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

constexpr float TWO_PI = 6.28318530718f;
// Above this the stopping engine is not yet coasting on its compression.
constexpr float COAST_MAX_RADSEC = 6.0f;
constexpr float SETTLE_SWING_S = 2.0f;
constexpr float SETTLE_END_S = 3.0f;

// Into 0..360 in one step: a huge angle from the host would never leave a loop of turns.
float wrap_deg(float angle)
{
    if (!std::isfinite(angle)) {
        return 0.0f;
    }
    // fmod keeps the sign of its first argument: -30 stays -30 here and becomes 330 in the return.
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

} // namespace

PropellerAnimation::PropellerAnimation(unsigned engine_number, ISimAdapter& adapter, const Starter& starter)
    : System(adapter)
    , mStarter(starter)
    , mEngineNumber(engine_number)
{
}

PropellerAnimation::~PropellerAnimation()
{
    unload_sounds();
}

void PropellerAnimation::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

bool PropellerAnimation::is_running() const
{
    return false;
}

void PropellerAnimation::on_disable()
{
    System::on_disable();
    if (mSoundsLoaded) {
        unload_sounds();
    }
}

void PropellerAnimation::load_sounds()
{
    ISimAdapter& sim = get_adapter();
    for (int k = 0; k < CLICK_COUNT; ++k) {
        mClickSounds[k] = PartSound::load(sim, Helpers::format("engine_click_%d.wav", k + 1).c_str(), *this);
    }
    // Set even if a slot stayed empty, so that loading is not repeated each frame; code using the
    // slots tests them for null.
    mSoundsLoaded = true;
}

void PropellerAnimation::unload_sounds()
{
    for (std::unique_ptr<ISound>& sound : mClickSounds) {
        if (sound) {
            sound->stop();
        }
        sound.reset();
    }
    mSoundsLoaded = false;
}

void PropellerAnimation::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    if (!mSoundsLoaded) {
        load_sounds();
    }
    update_sounds(dt);

    const int engine = static_cast<int>(mEngineNumber);
    mEngineRadsec = FiniteValues::or_fallback(EngineSpeedHold::host_rads(sim, engine), 0.0f);
    mEngineRunning = sim.get_int(DataId::flightmodel_engine_engn_running, engine);
    const bool on_ground = sim.get_int(DataId::flightmodel_failures_onground_any) != 0;
    // The last angle goes in as the fallback, so a frame without a usable reading adds no
    // rotation.
    const float host_angle =
        FiniteValues::host_float(sim, DataId::flightmodel2_engines_engine_rotation_angle_deg, engine, mLastHostAngle);
    const float old_host_angle = mLastHostAngle;
    mLastHostAngle = host_angle;

    if (!(on_ground && mEngineRunning == 0 && !mStarter.is_running() && mAnimationRadsec <= COAST_MAX_RADSEC)) {
        // Adding the step instead of taking the host's angle keeps the offset gained while
        // coasting, so the propeller does not jump when the engine turns again.
        mEngineRotationAngle += host_angle - old_host_angle;
        mAnimationRadsec = mEngineRadsec;
        return;
    }
    const unsigned count = static_cast<unsigned>(mDeadCenters.size());
    // From here the speed feeds on itself, not on the host. With four dead centres the braking is
    // 10 rad/s^2 at 22.5 degrees and zero at 67.5.
    if (mAnimationRadsec > mMinSpeedRadsec && count > 0) {
        mSettleTime = 0.0f;
        mEngineRotationAngle = wrap_deg(mEngineRotationAngle - Helpers::rad_to_deg(mAnimationRadsec * dt));
        // Each compression brakes the propeller once per dead centre, by up to 10 rad/s^2.
        mAnimationRadsec +=
            (std::sin(static_cast<float>(count) * Helpers::deg_to_rad(mEngineRotationAngle)) + 1.0f) * dt * -5.0f;
        // Overwritten on each coasting frame, so the swing starts from the angle of the last one.
        mSettleStartAngle = mEngineRotationAngle;
        return;
    }
    // A frame without time cannot give the swing a speed.
    if (count == 0 || mSettleTime >= SETTLE_END_S || !(dt > 0.0f)) {
        // mSettleTime begins at 30000, so an engine that has not coasted yet rests here and keeps
        // its angle.
        return;
    }
    const float target = mStopAngleProvider != nullptr
        ? mStopAngleProvider->get_propeller_stop_angle(mDeadCenters.data(), count, mEngineRotationAngle)
        : 0.0f;
    const float angle = Helpers::elastic(mSettleTime, mSettleStartAngle, target - mSettleStartAngle, SETTLE_SWING_S);
    // A falling angle counts as positive speed, as in the coast: from 100 to 97 degrees in 0.02 s
    // gives about 2.6 rad/s. This must come before the old angle is overwritten.
    mAnimationRadsec = Helpers::deg_to_rad(mEngineRotationAngle - angle) / dt;
    mEngineRotationAngle = angle;
    mSettleTime += dt;
}

void PropellerAnimation::update_sounds(float dt)
{
    const float volume = PartSound::engine_volume(get_adapter());
    // The maximum starts at 0, which keeps the clicks silent until set_engine_click_max_rpm is
    // called.
    if (!(mAnimationRadsec > 0.0f) || mAnimationRadsec > mClickMaxRadsec || mDeadCenters.empty()) {
        return;
    }
    const int count = static_cast<int>(mDeadCenters.size());
    const float angle = Helpers::deg_to_rad(wrap_deg(mEngineRotationAngle));
    int zone = 0;
    for (int i = 0; i < count; ++i) {
        // The zone is the first dead centre above the angle; past the last one it stays 0. With
        // centres at 0, 90, 180 and 270 degrees, an angle of 100 lies in zone 2.
        if (mDeadCenters[i] > angle) {
            zone = i;
            break;
        }
    }
    // Stepping on to the next zone in the sense of increasing angle makes no click.
    if (zone != mLastDeadCenter && zone != (mLastDeadCenter + 1) % count) {
        // The index still names the slot used last, so the previous click is cut before the next
        // slot plays.
        if (mClickSounds[mNextClickSound] && mClickSounds[mNextClickSound]->is_playing()) {
            mClickSounds[mNextClickSound]->stop();
        }
        mLastDeadCenter = zone;
        mNextClickSound = (mNextClickSound + 1) % CLICK_COUNT;
        const float r = std::min(1.0f, mAnimationRadsec / mClickMaxRadsec);
        if (ISound* click = mClickSounds[mNextClickSound].get()) {
            click->set_gain(volume * (0.2f - 0.2f * r) * mClicksGain);
            click->set_pitch(0.9f + 0.1f * r);
            click->play(false);
        }
    }
    for (std::unique_ptr<ISound>& sound : mClickSounds) {
        if (sound) {
            sound->update(dt);
        }
    }
}

void PropellerAnimation::set_propeller_stopangle_provider(const IPropellerStopAngleProvider& provider)
{
    mStopAngleProvider = &provider;
}

void PropellerAnimation::set_engine_dead_centers(unsigned count, float first_deg)
{
    // Stored in radians and ascending, as update_sounds expects: four from 10 degrees lie at 10,
    // 100, 190 and 280. The first angle is not wrapped. A count of 0 clears the list.
    mDeadCenters.assign(count, 0.0f);
    for (unsigned i = 0; i < count; ++i) {
        mDeadCenters[i] = Helpers::deg_to_rad(first_deg) + static_cast<float>(i) * TWO_PI / static_cast<float>(count);
    }
}

void PropellerAnimation::set_min_speed_rpm(float rpm)
{
    mMinSpeedRadsec = Helpers::rpm_to_rads(rpm);
}

void PropellerAnimation::set_engine_click_max_rpm(float rpm)
{
    mClickMaxRadsec = Helpers::rpm_to_rads(rpm);
}

void PropellerAnimation::set_clicks_gain(float gain)
{
    mClicksGain = gain;
}

unsigned PropellerAnimation::get_engine_number() const
{
    return mEngineNumber;
}

float PropellerAnimation::get_engine_rotation_angle() const
{
    return mEngineRotationAngle;
}

float PropellerAnimation::get_animation_radsec() const
{
    return mAnimationRadsec;
}

} // namespace ZYR
