/*
 * Makes one random draw for each alternator start or stop that happens while the component runs.
 * update() compares the alternator with its state at the previous unpaused update and stores the
 * outcome, which is_failing() reports. The texts are built once, in the constructor.
 */
#include "avionics/RadioOvervoltageFailure.h"

#include "avionics/Alternator.h"
#include "avionics/AvionicsComponent.h"
#include "avionics/AvionicsOvervoltageFailure.h"
#include "core/system/SimulationState.h"
#include "host/ISimAdapter.h"

namespace ZYR {

RadioOvervoltageFailure::RadioOvervoltageFailure(const ISimAdapter& adapter, const AvionicsComponent& component,
                                                 const Alternator& alternator, float percent)
    : mAdapter(adapter)
    , mAlternator(alternator)
    , mComponent(component)
    , mMessage(std::string("The ") + component.name() +
               " is failing because of bus overvoltage or voltage peak. Tip: do not turn on or off the " +
               alternator.name() + " with avionics on.")
    , mDescription(std::string(component.name()) + " overvoltage failure")
    , mPercent(AvionicsOvervoltageFailure::clamp_percent(percent))
{
}

RadioOvervoltageFailure::~RadioOvervoltageFailure() = default;

bool RadioOvervoltageFailure::is_failing() const
{
    return SimulationState::damages_on() && mFailingNow;
}

const char* RadioOvervoltageFailure::get_message() const
{
    return mMessage.c_str();
}

const char* RadioOvervoltageFailure::get_description() const
{
    return mDescription.c_str();
}

void RadioOvervoltageFailure::update(float)
{
    // The remembered states survive a pause, so a change made during it is noticed at the first
    // update afterwards.
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const bool running = mAlternator.is_running();
    // A hit lasts until the next unpaused update only.
    mFailingNow = false;
    // The component's earlier state counts, so one that stops together with the alternator is
    // still at risk. Both flags start false, so the first update never draws.
    if (mComponentWasRunning && running != mAlternatorWasRunning) {
        mFailingNow = AvionicsOvervoltageFailure::draw(mPercent);
    }
    mComponentWasRunning = mComponent.is_running();
    mAlternatorWasRunning = running;
}

} // namespace ZYR
