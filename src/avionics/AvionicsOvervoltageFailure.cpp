/*
 * Compares the alternator's running state with that of the last unpaused update and makes one
 * random draw when it has changed. The result holds only until the next unpaused update, so a
 * caller has to ask is_failing in between to see it.
 */
#include "avionics/AvionicsOvervoltageFailure.h"

#include <algorithm>

#include "avionics/Alternator.h"
#include "core/Random.h"
#include "core/system/SimulationState.h"
#include "host/ISimAdapter.h"

namespace ZYR {

AvionicsOvervoltageFailure::AvionicsOvervoltageFailure(const ISimAdapter& adapter, const Alternator& alternator,
                                                       float percent)
    : mAdapter(adapter)
    , mAlternator(alternator)
    , mPercent(clamp_percent(percent))
{
}

AvionicsOvervoltageFailure::~AvionicsOvervoltageFailure() = default;

bool AvionicsOvervoltageFailure::is_failing() const
{
    return SimulationState::damages_on() && mFailingNow;
}

const char* AvionicsOvervoltageFailure::get_message() const
{
    return "The avionics is failing because of bus overvoltage or voltage peak. Tip: do not turn on or off the "
           "alternator with avionics on.";
}

const char* AvionicsOvervoltageFailure::get_description() const
{
    return "Avionics overvoltage failure";
}

void AvionicsOvervoltageFailure::update(float)
{
    // The remembered states stay as they are, so a change made during a pause is noticed in the
    // first update after it.
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const bool running = mAlternator.is_running();
    const bool avionics_on = mAdapter.get_int(DataId::cockpit2_switches_avionics_power_on) > 0;
    mFailingNow = false;
    // Only a switch while the bus was already live: turning both on in one frame is safe.
    if (mAvionicsWereOn && avionics_on && running != mAlternatorWasRunning) {
        mFailingNow = draw(mPercent);
    }
    mAvionicsWereOn = avionics_on;
    mAlternatorWasRunning = running;
}

bool AvionicsOvervoltageFailure::draw(float percent)
{
    // With 25 percent the numbers 0 to 24 give true; 0 never does and 100 always does.
    return percent > static_cast<float>(Random::draw() % 100);
}

float AvionicsOvervoltageFailure::clamp_percent(float percent)
{
    // Written so that a NaN fails the comparison and becomes 0.
    return percent > 0.0f ? std::min(100.0f, percent) : 0.0f;
}

} // namespace ZYR
