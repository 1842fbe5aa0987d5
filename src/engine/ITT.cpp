/*
 * Drives the turbine temperature through a start as a state machine stepped once per update. The
 * starter leads from idle to cranking, the host's engine running leads to starting, and high N1 or
 * a flame-out hands the value back to the host. While starting, a curve over N1 is scaled by a
 * multiplier that can only grow. In idle with the engine stopped, a value restored by a load is
 * cooled and rewritten each update. Each write goes through the held override, which is released
 * wherever the host's own value should stand.
 */
#include "engine/ITT.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/LinearInterpolation.h"
#include "engine/FiniteValues.h"
#include "engine/ITTCooler.h"
#include "engine/TurbineMixtureSystem.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

std::string state_key(unsigned engine, const char* item)
{
    return "system.engine[" + std::to_string(engine) + "]." + item;
}

} // namespace

// The start curve maps N1 in percent to degrees Fahrenheit: a first peak at 38 %, a dip at 49 %
// and a new rise up to 62 %. The cooler is handed this object while it is still being built, which
// works because it only keeps the reference.
ITT::ITT(ISimAdapter& adapter, const TurbineMixtureSystem& mixture_system)
    : System(adapter)
    , mMixtureSystem(mixture_system)
    , mStartCurve(new LinearInterpolation({{0.0f, Helpers::degc_to_degf(100.0f)},
                                           {24.0f, Helpers::degc_to_degf(550.0f)},
                                           {38.0f, Helpers::degc_to_degf(627.0f)},
                                           {49.0f, Helpers::degc_to_degf(580.0f)},
                                           {62.0f, Helpers::degc_to_degf(680.0f)}}))
    , mCooler(new ITTCooler(adapter, *this))
    , mOverride(adapter, DataId::operation_override_override_itt_egt)
{
    const unsigned engine = mixture_system.get_engine_number();
    char text[64];
    std::snprintf(text, sizeof text, "Engine #%u ITT", engine + 1);
    set_name(text);
    std::snprintf(text, sizeof text, "systems.engine[%u].ITT", engine);
    set_id(text);
}

ITT::~ITT() = default;

void ITT::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

unsigned ITT::get_engine_number() const
{
    return mMixtureSystem.get_engine_number();
}

// Reads the host's value, not the restored one kept here, so the cooler and the saved state work
// from what the host shows.
float ITT::get_itt_c() const
{
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_engn_itt_c,
                                    static_cast<int>(get_engine_number()));
}

float ITT::get_itt_f() const
{
    return Helpers::degc_to_degf(get_itt_c());
}

// Maps 0 to no increase and 1 to the full peak multiplier: with 1.76, an x of 0.5 gives 1.38. x is
// not limited, so values above 1 go beyond the peak.
float ITT::get_peak_mult(float x) const
{
    return (mPeakMultiplier - 1.0f) * x + 1.0f;
}

ITT::StartState ITT::get_start_state() const
{
    return mStartState;
}

float ITT::get_start_multiplier() const
{
    return mStartMultiplier;
}

bool ITT::is_running() const
{
    return mRunning;
}

// A disabled part stops writing, so it must not keep the host's own value locked out.
void ITT::on_disable()
{
    System::on_disable();
    mOverride.release();
}

void ITT::write_itt_f(float itt_f)
{
    const float itt_c = Helpers::degf_to_degc(itt_f);
    // A value that is not finite is dropped before the override is taken, so it neither reaches
    // the host nor holds the switch.
    if (std::isfinite(itt_c)) {
        mOverride.hold();
        get_adapter().set_float(DataId::flightmodel_engine_engn_itt_c, static_cast<int>(get_engine_number()), itt_c);
    }
}

void ITT::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    const int engine = static_cast<int>(get_engine_number());
    const bool engine_runs = sim.get_int(DataId::flightmodel_engine_engn_running, engine) != 0;
    mRunning = engine_runs;
    // Only idle gives way to a running engine; the other states need to see it running to carry
    // the start through.
    if (engine_runs && mStartState == IDLE) {
        // The host's turbine runs: its own ITT stands, and a restored one is stale from now on.
        mIttF = UNSET_F;
        mOverride.release();
        return;
    }
    const bool starter_runs = sim.get_int(DataId::flightmodel2_engines_starter_is_running, engine) > 0;
    switch (mStartState) {
        case IDLE:
            // The unset mark of -1000 F lies below absolute zero, so any real temperature counts
            // as set.
            if (mIttF > UNSET_F) {
                const double diff = mCooler->get_value_diff(dt);
                if (diff != 0.0) {
                    mIttF = static_cast<float>(mIttF + diff);
                }
                write_itt_f(mIttF);
            } else {
                mOverride.release();
            }
            if (starter_runs) {
                mOverride.hold();
                mStartState = CRANKING;
            }
            break;
        case CRANKING:
            // The ITT stays where it stood while the starter turns, until light-off.
            if (starter_runs) {
                mOverride.hold();
            } else {
                mOverride.release();
            }
            if (engine_runs) {
                // Each start begins without an increase left over from the one before.
                mStartMultiplier = 1.0f;
                // Taken before the first write of the start replaces it: this is the heat left in
                // the turbine, which makes a hot restart peak higher.
                mIttAtLightoffC = get_itt_c();
                mStartState = STARTING;
            }
            break;
        case STARTING:
            update_starting();
            break;
        case HANDED_OVER:
            // Waits for the starter to stop, since idle would take a starter still turning with
            // the engine out for a new start. The restored value is dropped so that idle does not
            // write it again.
            if (!starter_runs) {
                mIttF = UNSET_F;
                mStartState = IDLE;
            }
            break;
    }
}

void ITT::update_starting()
{
    ISimAdapter& sim = get_adapter();
    const int engine = static_cast<int>(get_engine_number());
    // A start in progress counts as running, even in the update where the host's engine has just
    // gone out.
    mRunning = true;
    const float oat_c = FiniteValues::host_float(sim, DataId::weather_temperature_ambient_c, 15.0f);
    const float n1_pct = FiniteValues::host_float(sim, DataId::flightmodel_engine_engn_n1, engine);
    const bool igniter = sim.get_int(DataId::cockpit2_engine_actuators_igniter_on, engine) != 0;

    // The causes of a hot start do not add up or multiply: the largest factor so far wins and
    // stays for the rest of the start.
    auto raise_to = [this](float factor) {
        if (factor > mStartMultiplier) {
            mStartMultiplier = factor;
        }
    };
    // A light-off at low N1 is not capped: below the full-peak N1 it rises further.
    if (n1_pct < mPeakNoneN1 && igniter) {
        // N1 of 12 gives 1, 10.5 gives 1.38 and 9 the full 1.76; at 6 the factor is already 2.52.
        raise_to(get_peak_mult(1.0f - (n1_pct - mPeakFullN1) / (mPeakNoneN1 - mPeakFullN1)));
    }
    if (mMixtureSystem.get_conditioning() == TurbineMixtureSystem::HIGH_IDLE && oat_c > 5.0f) {
        // The increase grows from none at 5 C to the full peak at 15 C, so 10 C gives 1.38.
        raise_to(oat_c > 15.0f ? get_peak_mult(1.0f) : get_peak_mult(1.0f - (15.0f - oat_c) / 10.0f));
    }
    if (mIttAtLightoffC > 0.0f) {
        // A turbine at 100 C at light-off gives 1.38; from 200 C on the peak is full.
        raise_to(mIttAtLightoffC > 200.0f ? get_peak_mult(1.0f) : get_peak_mult(mIttAtLightoffC / 200.0f));
    }
    write_itt_f((oat_c - 15.0f) + mStartCurve->get_y_value(n1_pct) * mStartMultiplier);

    // The curve's last point is at the handover N1, so control passes to the host where the curve
    // ends, or at once if the engine goes out.
    if (n1_pct > mHandoverN1 || sim.get_int(DataId::flightmodel_engine_engn_running, engine) == 0) {
        mStartState = HANDED_OVER;
        mOverride.release();
    }
}

void ITT::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const unsigned engine = get_engine_number();
    receiver.set_float(state_key(engine, "ITT").c_str(), get_itt_f());
    receiver.set_bool(state_key(engine, "running").c_str(), is_running());
}

void ITT::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const unsigned engine = get_engine_number();
    float itt_f = mIttF;
    // A turbine the host runs keeps its own ITT; the saved one is of a moment ago.
    if (get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(engine)) != 0 ||
        !FiniteValues::load_float(provider, state_key(engine, "ITT"), itt_f)) {
        return;
    }
    mIttF = itt_f;
    // Must come before the cooling below, as the cooler starts from the host's value and not from
    // the member.
    write_itt_f(mIttF);
    // An engine saved running stopped by the end of that session at the latest: it has cooled
    // since like a stopped one.
    const double end_time = get_last_session_end_time();
    const double elapsed = wall_time() - end_time;
    // Without a known end time, or with a clock that was set back, the saved value stands.
    // Otherwise one step covers the whole pause: half the gap to the outside air is gone after
    // 3600 s, all of it from 7200 s on.
    if (end_time > 0.0 && elapsed > 0.0) {
        const double diff = mCooler->get_value_diff(static_cast<float>(elapsed));
        if (diff != 0.0) {
            mIttF = static_cast<float>(mIttF + diff);
        }
    }
}

} // namespace ZYR
