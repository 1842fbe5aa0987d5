/*
 * Moves fuel between the host's tanks by reading their weights, shifting one time step's worth and
 * writing the weights back. update first decides whether the pump feeds and publishes the light
 * and switch ratios, then fills the destination or spills, and drains the sources last. Tank
 * amounts live in the host and are read afresh each time. Tanks, capacity and rate must be set
 * before load_state, which runs update for the time the simulator was closed.
 */
#include "fuel_oil_prop/ElectricFuelFeed.h"

#include <algorithm>
#include <cstdio>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IMessenger.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

ElectricFuelFeed::ElectricFuelFeed(ISimAdapter& adapter, unsigned feed_number, const IRatioProvider& power,
                                   const std::string& name)
    : System(adapter)
    , mFeedNumber(feed_number)
    , mPowerProvider(power)
{
    set_id("system.engine.fuel.feed[" + std::to_string(feed_number) + "]");
    set_name(name);
}

ElectricFuelFeed::~ElectricFuelFeed() = default;

void ElectricFuelFeed::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float ElectricFuelFeed::tank_kg(unsigned tank) const
{
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_weight_m_fuel, static_cast<int>(tank));
}

float ElectricFuelFeed::sources_kg() const
{
    float total = 0.0f;
    for (unsigned tank : mTanksFrom) {
        total += tank_kg(tank);
    }
    return total;
}

bool ElectricFuelFeed::is_powered() const
{
    return mPowerProvider.get_ratioprovider_value() > 0.0f;
}

void ElectricFuelFeed::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    const bool powered = is_powered();
    const float sources = sources_kg();
    // The sum must exceed the minimum, not just reach it: with 5 kg set, 5.0 kg in the sources
    // stops the pump and 5.1 kg lets it run.
    const bool feeding = !is_failing() && powered && mSwitchOn && sources > mMinFuelKg;
    mLightRatioprovider.set_ratio(powered && (feeding || mLightTest) ? 1.0f : 0.0f);
    mSwitchRatioprovider.set_ratio(mSwitchOn ? 1.0f : 0.0f);
    if (!feeding) {
        mOverflowing = false;
        return;
    }

    mActiveTanks.clear();
    mActiveAmounts.clear();
    float total = 0.0f;
    for (unsigned tank : mTanksFrom) {
        const float kg = tank_kg(tank);
        if (kg > 0.0f) {
            mActiveTanks.push_back(tank);
            mActiveAmounts.push_back(kg);
            total += kg;
        }
    }
    // An empty list must leave here, as its size divides the step further down.
    if (mActiveTanks.empty() || total < mMinFuelKg) {
        mOverflowing = false;
        return;
    }

    const float destination = tank_kg(mTankTo);
    // At the default 0.01512 kg/s a 0.02 s frame moves about 0.0003 kg; a long catch-up step is
    // capped at what the sources hold.
    float step = std::min(total, dt * mFuelflowKgs);
    if (destination + step < mCapacityKg) {
        sim.set_float(DataId::flightmodel_weight_m_fuel, static_cast<int>(mTankTo), destination + step);
        mOverflowing = false;
    } else if (!mCanOverflow) {
        mOverflowing = false;
        if (!(destination < mCapacityKg)) {
            return;
        }
        // Cut the step to the room left, so the sources are not charged for fuel the tank cannot
        // take: with a capacity of 100 kg and 99.9 kg aboard, a 0.3 kg step becomes 0.1 kg.
        step = mCapacityKg - destination;
        sim.set_float(DataId::flightmodel_weight_m_fuel, static_cast<int>(mTankTo), mCapacityKg);
    } else {
        // The destination is full: the pumped fuel spills.
        mOverflowing = true;
    }

    // Each source holding fuel is charged an equal part whatever its level: 0.3 kg over three
    // tanks is 0.1 kg each. A spill is charged too, though the destination was not written.
    const double share = static_cast<double>(step) / static_cast<double>(mActiveTanks.size());
    for (size_t i = 0; i < mActiveTanks.size(); ++i) {
        const double left = std::max(0.0, static_cast<double>(mActiveAmounts[i]) - share);
        sim.set_float(DataId::flightmodel_weight_m_fuel, static_cast<int>(mActiveTanks[i]), static_cast<float>(left));
    }
}

void ElectricFuelFeed::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_bool((std::string(id()) + ".switch").c_str(), mSwitchOn);
}

void ElectricFuelFeed::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = std::string(id()) + ".switch";
    if (provider.has_key(key.c_str())) {
        mSwitchOn = provider.get_bool(key.c_str());
    }
    // A clock set back must never move fuel backwards.
    const double parked_s = now() - get_last_session_end_time();
    // The switch is restored first, since update moves fuel only with it on. One call covers the
    // whole gap: 1000 s at the default rate is up to 15.12 kg.
    if (parked_s > 0.0) {
        update(static_cast<float>(parked_s));
    }
}

int ElectricFuelFeed::get_message(char* buffer) const
{
    if (!mOverflowing) {
        return 0;
    }
    const int length = std::snprintf(buffer, IMessenger::BUFFER_SIZE,
                                     "The main tank is now full and it's oveflowing. Switch off the %s. Next time, do "
                                     "not wait for this message to be shown.",
                                     name());
    // snprintf returns the length the full text would have had, or a negative number on error, so
    // it is clamped to what the buffer can hold.
    return std::max(0, std::min(length, static_cast<int>(IMessenger::BUFFER_SIZE) - 1));
}

bool ElectricFuelFeed::is_running() const
{
    return is_feeding();
}

void ElectricFuelFeed::set_tank_from(unsigned tank)
{
    mTanksFrom.push_back(tank);
}

void ElectricFuelFeed::set_tanks_from(std::initializer_list<unsigned> tanks)
{
    mTanksFrom.insert(mTanksFrom.end(), tanks.begin(), tanks.end());
}

// Until this is called the capacity is 0, so a feeding pump that may overflow spills all it draws.
void ElectricFuelFeed::set_tank_to(unsigned tank, float capacity_kg)
{
    mTankTo = tank;
    mCapacityKg = capacity_kg;
}

void ElectricFuelFeed::set_fuelflow_kgs(float kgs)
{
    mFuelflowKgs = kgs;
}

void ElectricFuelFeed::set_min_fuel_for_transfer_kg(float kg)
{
    mMinFuelKg = kg;
}

void ElectricFuelFeed::set_can_overflow(bool can_overflow)
{
    mCanOverflow = can_overflow;
}

void ElectricFuelFeed::set_switch(bool on)
{
    mSwitchOn = on;
}

bool ElectricFuelFeed::is_switch_on() const
{
    return mSwitchOn;
}

void ElectricFuelFeed::set_light_test(bool on)
{
    mLightTest = on;
}

bool ElectricFuelFeed::is_test_on() const
{
    return mLightTest;
}

// Tests the same conditions as update but on live values, so it can change between frames while
// the light ratio waits for the next update.
bool ElectricFuelFeed::is_feeding() const
{
    return !is_failing() && is_powered() && mSwitchOn && sources_kg() > mMinFuelKg;
}

bool ElectricFuelFeed::is_light_on() const
{
    return is_powered() && (is_feeding() || mLightTest);
}

bool ElectricFuelFeed::is_overflowing() const
{
    return mOverflowing;
}

const IRatioProvider& ElectricFuelFeed::get_light_ratioprovider() const
{
    return mLightRatioprovider;
}

const IRatioProvider& ElectricFuelFeed::get_switch_ratioprovider() const
{
    return mSwitchRatioprovider;
}

unsigned ElectricFuelFeed::get_feed_number() const
{
    return mFeedNumber;
}

} // namespace ZYR
