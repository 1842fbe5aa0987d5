/*
 * Models gauge wear as one number, the running time, from which the error ratio, the reading
 * error, the shake and the calibration job all derive. Each update collects the vibration,
 * advances the phase of the shake and moves the stuck factor; get_value_with_error then combines
 * these into the shown value without changing any state. Id, maximum error and tapability must be
 * set before load_state, which depends on them.
 */
#include "avionics/Indicator.h"

#include "helpers/Helpers.h"

#include <algorithm>
#include <cmath>

#include "avionics/PartSounds.h"
#include "avionics/RunningEngines.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/system/MaintenanceAction.h"
#include "core/Random.h"
#include "core/system/System.h"
#include "engine/IHarmonicsProvider.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

// The job's callbacks hold this pointer, which stays valid because the indicator owns the job and
// cannot be copied. The random phase offset and sign keep gauges on one panel from shaking and
// erring alike.
Indicator::Indicator(ISimAdapter& adapter)
    : mAdapter(adapter)
    , mOverhaulAction(new MaintenanceAction(adapter,
                                            [this] {
                                                mRunningTime = 0.0f;
                                                return true;
                                            }))
    , mPhaseOffset(static_cast<float>(Random::draw() % 10))
    , mSign(Random::draw() % 2 == 1)
{
    MaintenanceAction& job = *mOverhaulAction;
    // With a wear life of 1440000 s, which is 400 hours, the job is offered after 40 hours of
    // running and turns urgent after 160.
    job.set_availability_callback([this] { return get_error_ratio() > 0.1f; });
    job.set_urgent_callback([this] { return get_error_ratio() > 0.4f; });
    job.set_required_minutes(15);
    job.set_price(50.0f);
    job.set_action_label_callback([](std::string& text) { text = "Calibrate"; });
    job.set_description_callback([this](std::string& text) { text.assign("Calibrate ").append(mName); });
    job.set_status_string_callback([this](std::string& text) {
        const float r = get_error_ratio();
        if (r >= 0.8f) {
            text = "Needs urgent calibration";
        } else if (r >= 0.4f) {
            text = "Needs calibration";
        } else if (r >= 0.1f) {
            text = "Needs small caging";
        } else {
            text = "OK";
        }
    });
}

Indicator::~Indicator() = default;

float Indicator::limited_dt(float dt)
{
    // A long frame counts as 1/30 s, so the smoothing steps in update stay small, and a negative
    // frame time counts as 0.
    return std::min(1.0f / 30.0f, std::max(0.0f, dt));
}

void Indicator::update(float dt)
{
    dt = limited_dt(dt);
    const bool engine_running = mEngineCount >= 1 && RunningEngines::any(mAdapter, mEngineCount);
    if (engine_running) {
        mRunningTime += dt;
    }
    if (mTapable) {
        if (!mTapSound) {
            mTapSound = PartSounds::create_named(mAdapter, "finger_tap.wav", EQUALIZER_INTERNAL);
        }
        if (mEngineCount == -1) {
            mEngineCount = Helpers::engine_count(mAdapter);
        }
        if (mTapSound) {
            mTapSound->set_gain(engine_running ? 0.4f : 0.6f);
        }
    }
    // Both stay 0 during a pause, so the shake stops and its phase stands still.
    float amplitude = 0.0f;
    float frequency = 0.0f;
    const bool paused = mAdapter.is_sim_paused();
    if (!paused) {
        for (const IHarmonicsProvider* source : mVibrationSources) {
            // The strongest amplitude and the highest frequency may come from different sources.
            amplitude = std::max(amplitude, source->get_harmonics_amplitude());
            frequency = std::max(frequency, source->get_harmonics_frequency());
        }
        mOverhaulAction->update(dt);
    }
    // A non-finite frequency must not reach mPhase, which accumulates and would never recover from
    // it.
    mHarmonicsAmplitude = std::isfinite(amplitude) ? amplitude : 0.0f;
    if (std::isfinite(frequency)) {
        mPhase += frequency * dt;
    }
    if (mPhase > 3600.0) {
        mPhase = std::fmod(mPhase, 3600.0);
    }
    if (mTapable) {
        const float target = get_max_tap_error_ratio();
        // A limit below the present target applies at once: after an overhaul it is 0, and the
        // target drops to 0 with it.
        if (target > mStuckTarget) {
            // Creeps back over about half an hour of running.
            mStuckTarget += (target - mStuckTarget) * dt / 1800.0f;
        } else {
            mStuckTarget = target;
        }
    }
    // The factor follows the target at 4 per second, so a tap makes the needle glide. The limited
    // dt keeps one step to at most 2/15 of the gap, which rules out overshoot.
    mStuckFactor += (mStuckTarget - mStuckFactor) * dt * 4.0f;
}

void Indicator::visit(IHarmonicsProvider& source)
{
    mVibrationSources.push_back(&source);
}

void Indicator::add_vibration_source(ISystemVisitable& source)
{
    source.accept(*this);
}

float Indicator::get_value_with_error(float value) const
{
    double shown = value;
    if (mPhase > 0.0) {
        // A gauge that cannot be tapped uses 1 here, because its stuck factor of 0 would cancel
        // the shake.
        const double stuck = mTapable ? mStuckFactor : 1.0;
        shown += std::sin(mPhaseOffset + mPhase) * get_error_ratio() * stuck * mMaxOscillationAmplitude *
            mHarmonicsAmplitude;
    }
    return static_cast<float>(shown + get_error());
}

float Indicator::get_error() const
{
    return get_nominal_error() * mStuckFactor;
}

float Indicator::get_nominal_error() const
{
    // With a maximum error of 5 and a ratio of 0.75 this is 3.75 up or down. A stuck factor of 2
    // doubles it to 7.5 in get_error, so the shown error can exceed mMaxError.
    return get_error_ratio() * mMaxError * (mSign ? 1.0f : -1.0f);
}

float Indicator::get_error_ratio() const
{
    return std::min(1.0f, std::max(0.0f, mRunningTime / mWearLife));
}

float Indicator::get_max_tap_error_ratio() const
{
    const float r = get_error_ratio();
    // Rises from 0 at half wear without a jump: a ratio of 0.75 gives 0.25 * 8 = 2.
    return r < 0.5f ? 0.0f : (r - 0.5f) * 4.0f * 2.0f;
}

void Indicator::set_tap(bool tap)
{
    if (tap != mTap) {
        // Press and release each count as a change, so one full tap takes a target of 4 to 2 and
        // then to 1.
        mStuckTarget *= 0.5f;
        if (mTapSound) {
            if (mTapSound->is_playing()) {
                mTapSound->stop();
            }
            mTapSound->play(false);
        }
    }
    mTap = tap;
}

bool Indicator::get_tap() const
{
    return mTap;
}

void Indicator::set_status(float status)
{
    // The inverse of get_error_ratio: a status of 1 is new, and 0.25 sets three quarters of the
    // wear life.
    mRunningTime = (1.0f - std::min(1.0f, std::max(0.0f, status))) * mWearLife;
}

void Indicator::overhaul()
{
    mRunningTime = 0.0f;
}

void Indicator::save_state(IDataReceiver& receiver) const
{
    // The keys must match those in load_state letter for letter, or saved wear is lost. The job is
    // saved even when the gauge itself has nothing to save.
    if (!mId.empty() && mMaxError > 0.0f) {
        receiver.set_double((mId + ".runing_time").c_str(), mRunningTime);
        receiver.set_bool((mId + ".sign").c_str(), mSign);
    }
    mOverhaulAction->save_state(receiver);
}

void Indicator::load_state(const IDataProvider& provider)
{
    if (!mId.empty() && mMaxError > 0.0f) {
        const std::string running = mId + ".runing_time";
        const std::string reset = mId + ".reset_time";
        const std::string sign = mId + ".sign";
        if (provider.has_number(running.c_str())) {
            const double value = provider.get_double(running.c_str());
            // A non-finite number leaves the running time as it was, and a negative one becomes 0.
            if (std::isfinite(value)) {
                mRunningTime = static_cast<float>(std::max(0.0, value));
            }
        } else if (provider.has_key(reset.c_str())) {
            // State with a reset time but no running time gets a drawn wear of five hours plus up
            // to nine more.
            mRunningTime = 18000.0f + 3600.0f * static_cast<float>(Random::draw() % 10);
        }
        if (provider.has_key(sign.c_str())) {
            mSign = provider.get_bool(sign.c_str());
        }
    }
    // Must follow the restored running time, from which the limit is derived. Setting the factor
    // as well as the target spares the needle a glide after loading.
    if (mTapable) {
        // A worn gauge comes back already stuck.
        mStuckTarget = get_max_tap_error_ratio();
        mStuckFactor = mStuckTarget;
    }
    mOverhaulAction->load_state(provider);
}

void Indicator::set_id(const std::string& id)
{
    mId = id;
    mOverhaulAction->set_id((id + ".overhaul_action").c_str());
}

const char* Indicator::get_id() const
{
    return mId.c_str();
}

void Indicator::set_name(const std::string& name)
{
    mName = name;
    mOverhaulAction->set_item_label(name.c_str());
}

const char* Indicator::get_name() const
{
    return mName.c_str();
}
void Indicator::set_max_error(float error)
{
    mMaxError = error;
}
void Indicator::set_max_oscillation_amplitude(float amplitude)
{
    mMaxOscillationAmplitude = amplitude;
}
void Indicator::set_tapable(bool tapable)
{
    mTapable = tapable;
}
bool Indicator::is_tapable() const
{
    return mTapable;
}
float Indicator::get_stuck_factor() const
{
    return mStuckFactor;
}
float Indicator::get_stuck_target() const
{
    return mStuckTarget;
}
double Indicator::get_phase() const
{
    return mPhase;
}
bool Indicator::get_sign() const
{
    return mSign;
}
float Indicator::get_running_time() const
{
    return mRunningTime;
}
MaintenanceAction* Indicator::get_overhaul_action() const
{
    // The indicator keeps ownership, so the pointer is valid no longer than the gauge.
    return mOverhaulAction.get();
}
ISimAdapter& Indicator::get_adapter() const
{
    return mAdapter;
}

} // namespace ZYR
