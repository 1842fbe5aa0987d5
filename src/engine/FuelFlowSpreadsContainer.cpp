/*
 * Keeps the injector sets of one engine in one list and their hangar jobs in a second, where equal
 * positions belong together. The current index picks from both: it decides which deviations are
 * handed out, which vibration ratio is published and which job is offered. Finishing a job moves
 * that index on, and the next update publishes the new set's ratio. Only the index and the jobs
 * are saved, so the sets have to be added again, in the same order, before a state is loaded.
 */
#include "engine/FuelFlowSpreadsContainer.h"

#include <cstdio>
#include <string>

#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/System.h"
#include "engine/CyclicIndex.h"
#include "engine/FiniteValues.h"
#include "engine/FuelFlowSpread.h"

namespace ZYR {

namespace {

// Saving and loading both build the key here, so they cannot drift apart; engine 0 gives
// "systems.engine[0].spreadindex".
std::string index_key(unsigned engine_number)
{
    return "systems.engine[" + std::to_string(engine_number) + "].spreadindex";
}

} // namespace

FuelFlowSpreadsContainer::FuelFlowSpreadsContainer(const ISimAdapter& sim, unsigned engine_number)
    : mSim(sim)
    , mEngineNumber(engine_number)
{
    // Neutral until an update finds a set in use, and for good if none is added.
    mVibrationsRatio.set_ratio(1.0f);
}

// Defined here because the header only forward-declares the types its unique_ptrs own, and
// deleting them needs the full types.
FuelFlowSpreadsContainer::~FuelFlowSpreadsContainer() = default;

void FuelFlowSpreadsContainer::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

bool FuelFlowSpreadsContainer::is_valid(int index) const
{
    return CyclicIndex::is_valid(index, mSpreads.size());
}

const char* FuelFlowSpreadsContainer::name_of(int index) const
{
    return is_valid(index) ? mSpreads[static_cast<std::size_t>(index)]->get_name() : "";
}

// Shared by the job and its labels, so that the set a label names is the one the job will fit.
int FuelFlowSpreadsContainer::next_index() const
{
    return CyclicIndex::next(mCurrentIndex, mSpreads.size());
}

// Adds a set and its job together, which keeps both lists the same length. The job's callbacks
// capture this container, so it must stay at its address while they can run. The returned
// reference survives later additions, as the list holds pointers and the set itself does not move.
FuelFlowSpread& FuelFlowSpreadsContainer::add_ff_spread_usg(const char* name, float price)
{
    mSpreads.emplace_back(new FuelFlowSpread(name));
    // Taken after the set is appended, so it is the set's own position, and the one its job gets
    // below.
    const std::size_t index = mSpreads.size() - 1;

    std::unique_ptr<MaintenanceAction> action(new MaintenanceAction(mSim, [this] {
        mCurrentIndex = next_index();
        return true;
    }));
    char text[96];
    // The second set of engine 0 gets "systems.stoichmonitor[0].set_injector_action[1]"; the
    // position keeps the ids of one engine's jobs apart.
    std::snprintf(text, sizeof(text), "systems.stoichmonitor[%u].set_injector_action[%u]", mEngineNumber,
                  static_cast<unsigned>(index));
    action->set_id(text);
    std::snprintf(text, sizeof(text), "Eng. #%u Injectors type", mEngineNumber + 1);
    action->set_item_label(text);
    // The texts are built when asked for, not here: the index may have moved by then, and the
    // following set may not be added yet.
    action->set_action_label_callback(
        [this](std::string& label) { label.assign("Use ").append(name_of(next_index())); });
    action->set_description_callback(
        [this](std::string& label) { label.assign("Mount ").append(name_of(next_index())).append(" kit"); });
    action->set_status_string_callback(
        [this](std::string& label) { label.assign(name_of(mCurrentIndex)).append(" inj. currently in use"); });
    action->set_price(price);
    action->set_required_minutes(180);
    // All jobs of one engine share a group: 20 for engine 0, 21 for engine 1.
    action->set_group_id(mEngineNumber + 20);
    mSwitchActions.push_back(std::move(action));
    return *mSpreads.back();
}

const std::vector<FuelFlowSpreadData>& FuelFlowSpreadsContainer::get_ff_spread_data() const
{
    // The result is a reference, so the empty case needs a list that outlives the call.
    static const std::vector<FuelFlowSpreadData> none;
    return is_valid(mCurrentIndex) ? mSpreads[static_cast<std::size_t>(mCurrentIndex)]->get_ff_spread_data() : none;
}

MaintenanceAction* FuelFlowSpreadsContainer::get_switch_action() const
{
    return is_valid(mCurrentIndex) ? mSwitchActions[static_cast<std::size_t>(mCurrentIndex)].get() : nullptr;
}

void FuelFlowSpreadsContainer::update(float dt)
{
    if (is_valid(mCurrentIndex)) {
        // Copied into the one provider that readers hold by reference, so they follow a change of
        // set without asking again.
        mVibrationsRatio.set_ratio(mSpreads[static_cast<std::size_t>(mCurrentIndex)]->get_vibrations_ratio());
    }
    // Every job is updated, not just that of the set in use.
    for (const std::unique_ptr<MaintenanceAction>& action : mSwitchActions) {
        action->update(dt);
    }
}

void FuelFlowSpreadsContainer::save_state(IDataReceiver& receiver) const
{
    receiver.set_int(index_key(mEngineNumber).c_str(), mCurrentIndex);
    for (const std::unique_ptr<MaintenanceAction>& action : mSwitchActions) {
        action->save_state(receiver);
    }
}

void FuelFlowSpreadsContainer::load_state(const IDataProvider& provider)
{
    // The number of sets goes in as the bound of the index, so it has to be final by now.
    FiniteValues::load_index(provider, index_key(mEngineNumber), static_cast<int>(mSpreads.size()), mCurrentIndex);
    for (const std::unique_ptr<MaintenanceAction>& action : mSwitchActions) {
        action->load_state(provider);
    }
}

const RatioProvider& FuelFlowSpreadsContainer::get_vibrations_ratioprovider() const
{
    return mVibrationsRatio;
}

unsigned FuelFlowSpreadsContainer::get_engine_number() const
{
    return mEngineNumber;
}

int FuelFlowSpreadsContainer::get_current_index() const
{
    return mCurrentIndex;
}

} // namespace ZYR
