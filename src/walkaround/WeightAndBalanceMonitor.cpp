/*
 * Polls the model and reports switched tanks or envelopes by comparing flags with a stored
 * snapshot. Each update compares first, then runs the callbacks, then takes a new snapshot; the
 * first update only records the starting flags and notifies nobody.
 */
#include "walkaround/WeightAndBalanceMonitor.h"

#include "walkaround/WeightAndBalance.h"

namespace ZYR {

WeightAndBalanceMonitor::WeightAndBalanceMonitor(const WeightAndBalance& model)
    : mModel(model)
{
}

WeightAndBalanceMonitor::~WeightAndBalanceMonitor() = default;

// An empty callback is dropped together with its argument, so both lists stay the same length and
// one index serves both.
void WeightAndBalanceMonitor::add_callback(Callback callback, std::int64_t argument)
{
    if (!callback) {
        return;
    }
    mCallbacks.push_back(std::move(callback));
    mArguments.push_back(argument);
}

void WeightAndBalanceMonitor::update_state()
{
    mEnvelopeStates.clear();
    mTankStates.clear();
    for (const auto& envelope : mModel.cg_envelopes()) {
        mEnvelopeStates.push_back(envelope->is_enabled());
    }
    for (const auto& tank : mModel.fuel_stations()) {
        mTankStates.push_back(tank->is_enabled());
    }
}

bool WeightAndBalanceMonitor::state_has_changed() const
{
    const auto& envelopes = mModel.cg_envelopes();
    // Flags are matched by position, and entries beyond the shorter list are not compared.
    for (std::size_t i = 0; i < envelopes.size() && i < mEnvelopeStates.size(); ++i) {
        if (envelopes[i]->is_enabled() != mEnvelopeStates[i]) {
            return true;
        }
    }
    const auto& tanks = mModel.fuel_stations();
    for (std::size_t i = 0; i < tanks.size() && i < mTankStates.size(); ++i) {
        if (tanks[i]->is_enabled() != mTankStates[i]) {
            return true;
        }
    }
    return false;
}

void WeightAndBalanceMonitor::execute_callbacks() const
{
    // A callback may add another (a window reopened from it), which can move the list:
    // walk by index and call a copy.
    for (std::size_t i = 0; i < mCallbacks.size(); ++i) {
        const Callback call = mCallbacks[i];
        call(mArguments[i]);
    }
}

void WeightAndBalanceMonitor::update(float)
{
    if (!mStarted) {
        update_state();
        mStarted = true;
        return;
    }
    if (state_has_changed()) {
        execute_callbacks();
        // Taken after the callbacks, so a flag that a callback itself switches is absorbed here
        // and causes no second round.
        update_state();
    }
}

} // namespace ZYR
