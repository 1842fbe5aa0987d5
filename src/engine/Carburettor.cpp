/*
 * Models the throat temperature and the ice in it. Each unpaused update derives humidity from air
 * temperature and dew point, adds the throttle's cooling and the heat taken from the cylinder
 * heads, turns the result into an icing probability, and lets the ice grow or melt by it. The heat
 * setting itself lives in the simulator: commands, saving and loading all read or write it there,
 * and update picks it up on its next run. Messages and getters report what the last update left.
 */
#include "engine/Carburettor.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "engine/HeldAir.h"
#include "engine/IThrottleDataProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

constexpr float HEAT_STEP = 0.02f;

std::string heat_key(unsigned engine)
{
    return "systems.engine[" + std::to_string(engine) + "].carburettor.heat_ratio";
}

} // namespace

Carburettor::Carburettor(ISimAdapter& adapter, const Cylinders& cylinders, const IThrottleDataProvider& throttle)
    : mSim(adapter)
    , mCylinders(cylinders)
    , mThrottle(throttle)
    , mHeatRiseCurve({{0.0f, 5.0f}, {200.0f, 50.0f}})
    , mThrottleDropCurve({{0.0f, -1.0f}, {0.5f, -30.0f}, {1.0f, -1.0f}})
    , mIcingTempFactorCurve({{-21.0f, 0.0f}, {-10.0f, 0.8f}, {0.0f, 1.0f}, {5.0f, 0.0f}})
    , mIcingThrottleFactorCurve({{0.0f, 1.0f}, {0.5f, 1.0f}, {0.9f, 0.0f}})
{
    const unsigned n = cylinders.get_engine_number();
    // Engine 0 takes the first pair of command ids and any other number the second, while the
    // published names carry the number counted from 0.
    const bool first = n == 0;
    const CommandId up = first ? CommandId::carburettor_heat_up_1 : CommandId::carburettor_heat_up_2;
    const CommandId down = first ? CommandId::carburettor_heat_down_1 : CommandId::carburettor_heat_down_2;
    const std::string number = std::to_string(n);
    adapter.publish_command(("tavermond/zyr/engine/carburettor/increase_heat_" + number).c_str(),
                            ("Increase carburettor heat #" + number).c_str(), up);
    adapter.publish_command(("tavermond/zyr/engine/carburettor/decrease_heat_" + number).c_str(),
                            ("Decrease carburettor heat #" + number).c_str(), down);
    mIncreaseHeatHandle = adapter.on_command(up, [this](ISimAdapter::CommandPhase phase) {
        // Every phase but the end moves the heat, so a held command keeps going; at 0.02 a call
        // the full travel takes about 50 calls.
        if (phase != ISimAdapter::COMMAND_END) {
            move_heat(HEAT_STEP, true);
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
    mDecreaseHeatHandle = adapter.on_command(down, [this](ISimAdapter::CommandPhase phase) {
        if (phase != ISimAdapter::COMMAND_END) {
            move_heat(-HEAT_STEP, false);
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

Carburettor::~Carburettor()
{
    mSim.unregister_command(mIncreaseHeatHandle);
    mSim.unregister_command(mDecreaseHeatHandle);
}

void Carburettor::move_heat(float step, bool up)
{
    const int n = static_cast<int>(get_engine_number());
    const float heat = FiniteValues::host_float(mSim, DataId::flightmodel_engine_engn_heat, n);
    // Only the side the lever moves to is tested, so a held command may end just past the stop.
    if ((up && heat < 1.0f) || (!up && heat > 0.0f)) {
        mSim.set_float(DataId::flightmodel_engine_engn_heat, n, heat + step);
    }
}

void Carburettor::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void Carburettor::update(float dt)
{
    if (mSim.is_sim_paused()) {
        return;
    }
    // The limits also keep both divisors below well away from 0, which a temperature of -243.04
    // would reach.
    const double t = Helpers::limit_between(
        FiniteValues::or_fallback(HeldAir::oat_c(mSim), 15.0f), -150.0f, 150.0f);
    const double td = Helpers::limit_between(FiniteValues::host_float(mSim, DataId::weather_dewpoi_sealevel_c, -30.0f),
                                             -150.0f, 150.0f);
    // Ratio of the vapour pressures at the dew point and at the air temperature. Air at 15 C with
    // a dew point of 5 C gives 1.427 / 2.786 = 0.51; equal temperatures give 1.
    const double humidity = std::exp(17.625 * td / (td + 243.04)) / std::exp(17.625 * t / (t + 243.04));
    mRelativeHumidity = static_cast<float>(FiniteValues::or_fallback(humidity, 0.0));

    float target = static_cast<float>(t);
    mTempRiseC = 0.0f;
    // In a stopped engine no new ice forms, and a full load melts in 120 s. The target remains the
    // plain outside air.
    if (mCylinders.get_rpm() < 10.0f) {
        if (mIcingRatio > 0.0f) {
            mIcingRatio = std::max(0.0f, mIcingRatio - dt / 120.0f);
        }
        mIcingProb = 0.0f;
    } else {
        const float thr = FiniteValues::or_fallback(mThrottle.get_commanded_throttle_ratio(), 0.0f);
        // Cooling is strongest at half throttle, 30 C: without heat, air at 30 C then reaches 0 C,
        // where the icing temperature factor peaks.
        const float drop = mThrottleDropCurve.get_y_value(thr);
        const float heat =
            FiniteValues::host_float(mSim, DataId::flightmodel_engine_engn_heat, static_cast<int>(get_engine_number()));
        const float cht_c = mCylinders.get_cht_c();
        // The heat comes from the heads, so it needs them warmer than the air. With heads 100 C
        // above it and the heat at 0.5, the rise is 0.5 * 27.5 = 13.75 C.
        if (heat > 0.0f && cht_c > t) {
            mTempRiseC = heat * mHeatRiseCurve.get_y_value(cht_c - static_cast<float>(t));
        }
        target = static_cast<float>(t) + drop + mTempRiseC;
        // Humidity of 0.8 or less gives no icing. At 0.9, with half throttle and a throat at 0 C,
        // the result is 0.1 * 1 * 1 / 0.2 = 0.5.
        mIcingProb = Helpers::limit_between((mRelativeHumidity - 0.8f) * mIcingThrottleFactorCurve.get_y_value(thr) *
                                                mIcingTempFactorCurve.get_y_value(target) / 0.2f,
                                            0.0f, 1.0f);
        // Growth is slow and melting quick: a probability of 1 needs 900 s for a full load and 0.5
        // twice that, but once the probability is 0 a full load is gone in 30 s. The last growing
        // step may end slightly above 1.
        if (mIcingProb > 0.0f && mIcingRatio < 1.0f) {
            mIcingRatio += mIcingProb * dt / 900.0f;
        } else if (mIcingProb <= 0.0f && mIcingRatio > 0.0f) {
            mIcingRatio = std::max(0.0f, mIcingRatio - dt / 30.0f);
        }
    }
    // The initial -1000 marks a temperature not yet set; the first update jumps to the target
    // instead of climbing up from there.
    if (mCarburettorTempC <= -1000.0f) {
        mCarburettorTempC = target;
    } else {
        // Each update closes dt of the gap, so 0.05 s closes 5 percent.
        mCarburettorTempC += (target - mCarburettorTempC) * dt;
    }
    mCarburettorTempC = FiniteValues::or_fallback(mCarburettorTempC, target);
}

int Carburettor::get_message(char* buffer) const
{
    // Written as a negated test so that a speed that is not a number also gives no message.
    if (!(mCylinders.get_rpm() > 100.0f)) {
        return 0;
    }
    // Needs ice that is still growing: once heat brings the probability to 0 the warning stops,
    // even while the remaining ice melts.
    if (mIcingRatio > 0.1f && mIcingProb > 0.0f) {
        return std::sprintf(buffer, "Engine %u is picking up carburettor ice. Turn on the carburettor heat.",
                            get_engine_number() + 1);
    }
    if (mIcingProb > 0.9f) {
        return std::sprintf(buffer,
                            "The current weather and engine settings are making carburettor icing probable. "
                            "Turn on the carburettor heat.");
    }
    return 0;
}

int Carburettor::get_message_type() const
{
    return 3;
}

void Carburettor::save_state(IDataReceiver& receiver) const
{
    // Only the heat setting is saved; ice and throat temperature are not.
    receiver.set_float(heat_key(get_engine_number()).c_str(), FiniteValues::or_fallback(get_heat_ratio(), 0.0f));
}

void Carburettor::load_state(const IDataProvider& provider)
{
    float heat = get_heat_ratio();
    if (FiniteValues::load_float(provider, heat_key(get_engine_number()), heat)) {
        mSim.set_float(DataId::flightmodel_engine_engn_heat, static_cast<int>(get_engine_number()), heat);
    }
}

float Carburettor::get_carburettor_temp_c() const
{
    return mCarburettorTempC;
}
float Carburettor::get_icing_prob() const
{
    return mIcingProb;
}
float Carburettor::get_icing_ratio() const
{
    return mIcingRatio;
}
float Carburettor::get_relative_humidity() const
{
    return mRelativeHumidity;
}
float Carburettor::get_temp_rise_c() const
{
    return mTempRiseC;
}
unsigned Carburettor::get_engine_number() const
{
    return mCylinders.get_engine_number();
}

float Carburettor::get_heat_ratio() const
{
    return FiniteValues::host_float(mSim, DataId::flightmodel_engine_engn_heat, static_cast<int>(get_engine_number()));
}

} // namespace ZYR
