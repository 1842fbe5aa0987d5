/*
 * Drives a needle with the filtered normal load factor and remembers the extremes it has reached.
 * Each update smooths the host's value, then either widens the minimum and maximum or, for one
 * second after a reset, pulls them back toward 1 g. The reset command only starts that countdown;
 * update does the moving. The two extremes are saved and loaded here, the smoothed value and the
 * countdown are not.
 */
#include "avionics/GMeter.h"

#include <cmath>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const char* const mMinKey = "indicator.gmeter.min";
const char* const mMaxKey = "indicator.gmeter.max";

} // namespace

GMeter::GMeter(ISimAdapter& adapter)
    : Indicator(adapter)
    , mMean(10)
{
    set_id("indicator.gmeter");
    set_max_error(0.0f);
    set_max_oscillation_amplitude(1.0f);
    set_name("GMeter");
    adapter.publish_command("tavermond/zyr/indicators/gmeter_reset", "Reset the GMeter", CommandId::g_meter_reset);
    mHandle = adapter.on_command(CommandId::g_meter_reset, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            reset();
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

GMeter::~GMeter()
{
    // The command handler captures this, so it must not stay registered once the object is gone.
    get_adapter().unregister_command(mHandle);
}

void GMeter::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void GMeter::update(float dt)
{
    Indicator::update(dt);
    dt = limited_dt(dt);
    const ISimAdapter& adapter = get_adapter();
    // While the host reports all of it on the ground, the filter gets exactly 1 g, so taxiing
    // leaves no mark on the memory needles.
    const float g = adapter.get_int(DataId::flightmodel_failures_onground_all) != 0
        ? 1.0f
        : adapter.get_float(DataId::flightmodel_forces_g_nrml);
    mMean.push_value(std::isfinite(g) ? g : 1.0f);
    mCurrent = mMean.get_value();
    // New extremes are recorded only when no reset is running.
    if (mResetTimer <= 0.0f) {
        if (mCurrent < mMin) {
            mMin = mCurrent;
        }
        if (mCurrent > mMax) {
            mMax = mCurrent;
        }
        return;
    }
    // Back toward 1 g within the second, but not past the current value.
    if (mCurrent - 0.01f > mMin) {
        // Closes dt * 20 of the gap to 1 g: with dt 0.02 and a minimum of -1.0 the step is 0.8,
        // giving -0.2.
        mMin += (1.0f - mMin) * dt * 20.0f;
    }
    if (mMax > mCurrent + 0.01f) {
        mMax += (1.0f - mMax) * dt * 20.0f;
    }
    mResetTimer -= dt;
}

void GMeter::save_state(IDataReceiver& receiver) const
{
    Indicator::save_state(receiver);
    receiver.set_float(mMinKey, mMin);
    receiver.set_float(mMaxKey, mMax);
}

void GMeter::load_state(const IDataProvider& provider)
{
    Indicator::load_state(provider);
    // A missing or non-finite entry leaves the extreme as it was.
    if (provider.has_number(mMinKey) && std::isfinite(provider.get_float(mMinKey))) {
        mMin = provider.get_float(mMinKey);
    }
    if (provider.has_number(mMaxKey) && std::isfinite(provider.get_float(mMaxKey))) {
        mMax = provider.get_float(mMaxKey);
    }
}

float GMeter::get_value() const
{
    return get_value_with_error(mCurrent);
}
float GMeter::get_min_value() const
{
    return mMin;
}
float GMeter::get_max_value() const
{
    return mMax;
}
void GMeter::reset()
{
    mResetTimer = 1.0f;
}

} // namespace ZYR
