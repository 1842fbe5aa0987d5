/*
 * Decides once per unpaused frame whether its engine burns and writes the answer to the host.
 * update first measures how long the engines have stood still, then lets hand_back run its timers,
 * and unless that ends the frame it works out a ratio from fuel flow, requests, ignition and
 * magnetos; a ratio above zero means running. The result also goes into mRunningFilter, which
 * picks the branch hand_back takes on a later frame. The override is one host value shared by the
 * engines, so on a twin they take turns at handing it back.
 */
#include "engine/Combustion.h"

#include "helpers/Helpers.h"

#include <algorithm>
#include <cmath>

#include "core/IMaxRatioRequest.h"
#include "core/IValueProvider.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "engine/IMinRatioRequest.h"
#include "engine/Starter.h"
#include "host/ISimAdapter.h"

namespace ZYR {

Combustion::Combustion(ISimAdapter& adapter, const Cylinders& cylinders, const Starter& starter,
                       const IValueProvider& fuel_flow)
    : mSim(adapter)
    , mCylinders(cylinders)
    , mStarter(starter)
    , mFuelFlow(fuel_flow)
    , mGeneratorFailureId(cylinders.get_engine_number() == 0 ? DataId::operation_failures_rel_genera0
                                                             : DataId::operation_failures_rel_genera1)
    , mRunningFilter(10)
{
}

Combustion::~Combustion() = default;

// Keeps the address, not a copy, so the request has to outlive the updates of this object; the
// same goes for maximum requests.
void Combustion::add_min_combustion_ratio_request(const IMinRatioRequest& request)
{
    mMinRequests.push_back(&request);
}

void Combustion::add_max_combustion_ratio_request(const IMaxRatioRequest& request)
{
    mMaxRequests.push_back(&request);
}

unsigned Combustion::get_engine_number() const
{
    return mCylinders.get_engine_number();
}

bool Combustion::is_running() const
{
    return mRunning;
}

void Combustion::set_override(int value)
{
    mSim.set_int(DataId::operation_override_override_engines, value);
}

// Resets only a failure that hand_back set itself, as mGeneratorFailed tells; one that came from
// elsewhere stays.
void Combustion::clear_generator_failure()
{
    if (mGeneratorFailed) {
        mSim.set_int(mGeneratorFailureId, 0);
        mGeneratorFailed = false;
    }
}

void Combustion::on_enable()
{
    set_override(1);
    // Cleared whatever mGeneratorFailed says, so a failure still standing in the host does not
    // carry over.
    mSim.set_int(mGeneratorFailureId, 0);
}

void Combustion::on_disable()
{
    set_override(0);
    clear_generator_failure();
}

// Tries three cases in order: the filtered running value at 1, the starter cranking, and otherwise
// a generator that may still deliver current. The timers advance only when this is called, so on a
// twin they count just the turns of this engine.
bool Combustion::hand_back(float dt, bool cranking, float gen_amp, int gen_on)
{
    if (mRunningFilter.get_value() >= 1.0f) {
        mCrankReleaseTimerS = 0.0f;
        set_override(1);
        // No release is needed while a switched-on generator delivers current; with the switch
        // off, three releases are the limit.
        if ((gen_on != 0 && gen_amp > 0.0f) || (gen_on == 0 && mReleaseCount >= 3)) {
            return true;
        }
        clear_generator_failure();
        // mReleaseTimerS doubles as a state: small values are seconds, 1000 marks a release just
        // made. With dt 0.25 it reaches 1.25 after five calls, the sixth releases, and the seventh
        // takes the override back and starts again from 0.
        if (mReleaseTimerS <= 1.0f) {
            mReleaseTimerS += dt;
        } else if (mReleaseTimerS < 1000.0f) {
            set_override(0);
            mReleaseTimerS = 1000.0f;
            return false;
        } else if (mReleaseTimerS < 1001.0f) {
            ++mReleaseCount;
            set_override(1);
            mReleaseTimerS = 0.0f;
        }
        return true;
    }
    if (cranking) {
        // The same scheme with -1000 as the mark: released after more than 1 s of cranking, taken
        // back on the next call. It returns true, so combustion is still decided on the release
        // frame.
        if (mCrankReleaseTimerS >= 0.0f) {
            mCrankReleaseTimerS += dt;
        }
        if (mCrankReleaseTimerS > 1.0f) {
            set_override(0);
            mCrankReleaseTimerS = -1000.0f;
        } else if (mCrankReleaseTimerS < 0.0f) {
            set_override(1);
            mCrankReleaseTimerS = 0.0f;
        }
        return true;
    }
    // Current while the filter is below 1: after more than 0.5 s at standstill the override is
    // flipped on each call; before that the generator is failed, unless its item already holds 6
    // and so is not ours to clear.
    if (gen_amp > 0.0f) {
        if (mStoppedTimeS > 0.5f) {
            mReleaseTimerS = 0.0f;
            mCrankReleaseTimerS = 0.0f;
            mReleaseCount = 0;
            clear_generator_failure();
            set_override(mSim.get_int(DataId::operation_override_override_engines) == 0 ? 1 : 0);
        } else if (!mGeneratorFailed && mSim.get_int(mGeneratorFailureId) != 6) {
            mGeneratorFailed = true;
            mSim.set_int(mGeneratorFailureId, 6);
        }
        return true;
    }
    if (mGeneratorFailed && mStoppedTimeS > 0.6f) {
        set_override(0);
        if (mStoppedTimeS > 0.7f) {
            set_override(1);
            mSim.set_int(mGeneratorFailureId, 0);
            mGeneratorFailed = false;
        }
    }
    return true;
}

void Combustion::update(float dt)
{
    if (mSim.is_sim_paused()) {
        return;
    }
    if (mEngineCount <= 0) {
        mEngineCount = Helpers::engine_count(mSim);
    }
    const unsigned n = mCylinders.get_engine_number();
    const int index = static_cast<int>(n);
    const float gen_amp = FiniteValues::host_float(mSim, DataId::flightmodel_engine_engn_gen_amp, index);
    const int gen_on = mSim.get_int(DataId::cockpit_electrical_generator_on, index);
    const bool cranking = mStarter.is_running() && !mStarter.is_failing();

    const float groundspeed = FiniteValues::host_float(mSim, DataId::flightmodel_position_groundspeed);
    // A speed that is not finite counts as 0 and so as still; 2 rad/s is about 19 rpm.
    const auto still = [this, index](int engine) {
        const float rads = engine == index ? mCylinders.get_host_rads()
                                           : mSim.get_float(DataId::flightmodel_engine_engn_tacrad, engine);
        return FiniteValues::or_fallback(rads, 0.0f) <= 2.0f;
    };
    if (mEngineCount == 1 || mEngineCount == 2) {
        const bool stopped = still(0) && (mEngineCount == 1 || still(1)) && groundspeed < 5.0f;
        mStoppedTimeS = stopped ? mStoppedTimeS + dt : 0.0f;
    }

    // At 3.27 s the tenths are 32.7, the remainder by 2 is 0.7 and engine 0 has the turn; at 3.35
    // s it is 1.5 and engine 1 has it.
    bool my_turn = true;
    if (mEngineCount != 1) {
        const float tenths = static_cast<float>(mSim.get_elapsed_time() * 10.0);
        const float turn = std::fmod(tenths, 2.0f);
        my_turn = std::isfinite(turn) && static_cast<int>(turn) == index;
    }
    if (my_turn && !hand_back(dt, cranking, gen_amp, gen_on)) {
        return;
    }

    float ratio = 0.0f;
    bool forced = false;
    // For the first second spent under these conditions the engine burns regardless of fuel,
    // failures and ignition, so a flight that begins running or in the air does not open with a
    // dead engine.
    if (mForcedRunningTimeS < 1.0f &&
        (mSim.get_int(DataId::operation_prefs_startup_running) == 1 ||
         mSim.get_float(DataId::flightmodel_position_y_agl) > 10.0f)) {
        ratio = 1.0f;
        mForcedRunningTimeS += dt;
        forced = true;
    }
    if (!forced) {
        if (mCylinders.is_failing() || mCylinders.get_rpm() < 20.0f) {
            mRunning = false;
            mSim.set_int(DataId::flightmodel_engine_engn_running, index, 0);
            return;
        }
        ratio = mFuelFlow.get_valueprovider_value() > 0.0001f ? 1.0f : 0.0f;
        // Minimums come first and maximums after, so a maximum wins: a minimum of 1 and a maximum
        // of 0 end at 0.
        for (const IMinRatioRequest* request : mMinRequests) {
            ratio = std::max(ratio, request->get_min_allowed_ratio());
        }
        for (const IMaxRatioRequest* request : mMaxRequests) {
            ratio = std::min(ratio, request->get_max_allowed_ratio());
        }
        if (mSim.get_int(DataId::cockpit2_engine_actuators_ignition_on, index) == 0) {
            ratio = 0.0f;
        }
        // One failed magneto is not enough; both items of the engine must read 6.
        if (n == 0 && mSim.get_int(DataId::operation_failures_rel_maglft0) == 6 &&
            mSim.get_int(DataId::operation_failures_rel_magrgt0) == 6) {
            ratio = 0.0f;
        }
        if (n == 1 && mSim.get_int(DataId::operation_failures_rel_maglft1) == 6 &&
            mSim.get_int(DataId::operation_failures_rel_magrgt1) == 6) {
            ratio = 0.0f;
        }
    }
    mRunning = ratio > 0.0f;
    mSim.set_int(DataId::flightmodel_engine_engn_running, index, mRunning ? 1 : 0);
    mRunningFilter.push_value(mRunning ? 1.0f : 0.0f);
}

} // namespace ZYR
