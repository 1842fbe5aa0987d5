/*
 * Passes on the fuel flow of whichever metering type is selected, reading it from that provider at
 * each call instead of storing it. One maintenance action serves all types: its callback steps the
 * index on from wherever it stands, and its texts are built on request from the same index. The
 * index and the action's state are saved and loaded together. Loading checks against the types
 * added so far, so they have to be added first.
 */
#include "engine/MultipleFuelFlowProviders.h"

#include <string>

#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/System.h"
#include "engine/CyclicIndex.h"
#include "engine/FiniteValues.h"
#include "helpers/Strings.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Engine 0 with "index" gives "systems.engine[0].mixtureprovider.index".
std::string key_of(unsigned engine_number, const char* item)
{
    return "systems.engine[" + std::to_string(engine_number) + "].mixtureprovider." + item;
}

} // namespace

MultipleFuelFlowProviders::MultipleFuelFlowProviders(const ISimAdapter& sim, unsigned engine_number)
    : mSim(sim)
    , mEngineNumber(engine_number)
{
    // The action is made before any type exists. Its callback looks at the list only when it runs,
    // so types added later are included.
    mSwitchAction.reset(new MaintenanceAction(sim, [this] {
        // Without any type there is nothing to switch to.
        if (!mProviders.empty()) {
            mCurrentIndex = next_index();
        }
        // True is returned for an empty list too, where the index stays put.
        return true;
    }));
    mSwitchAction->set_id(key_of(engine_number, "switch_action").c_str());
    mSwitchAction->set_item_label("Mixture control type");
    mSwitchAction->set_action_label_callback(
        [this](std::string& label) { label.assign("Use ").append(name_of(next_index())); });
    mSwitchAction->set_description_callback([this](std::string& label) {
        Helpers::format_into(label, "Change Fuel Metering Type #%u", mEngineNumber + 1);
    });
    mSwitchAction->set_status_string_callback([this](std::string& label) { label = name_of(mCurrentIndex); });
    mSwitchAction->set_price(4500);
    mSwitchAction->set_required_minutes(120);
}

MultipleFuelFlowProviders::~MultipleFuelFlowProviders() = default;

void MultipleFuelFlowProviders::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

bool MultipleFuelFlowProviders::is_valid(int index) const
{
    return CyclicIndex::is_valid(index, mProviders.size());
}

const char* MultipleFuelFlowProviders::name_of(int index) const
{
    // The check is made against mProviders but the read is from mNames; this holds because
    // add_ff_provider extends both together.
    return is_valid(index) ? mNames[static_cast<std::size_t>(index)].c_str() : "";
}

int MultipleFuelFlowProviders::next_index() const
{
    return CyclicIndex::next(mCurrentIndex, mProviders.size());
}

void MultipleFuelFlowProviders::add_ff_provider(const IValueProvider& provider, const char* name)
{
    // Only the address is kept, so the provider has to outlive its use here. A null name is stored
    // as an empty one.
    mProviders.push_back(&provider);
    mNames.emplace_back(name ? name : "");
}

float MultipleFuelFlowProviders::get_valueprovider_value() const
{
    return is_valid(mCurrentIndex) ? mProviders[static_cast<std::size_t>(mCurrentIndex)]->get_valueprovider_value()
                                   : 0.0f;
}

void MultipleFuelFlowProviders::update(float dt)
{
    // A pause holds back the switch action only; get_valueprovider_value still reads the selected
    // provider.
    if (mSim.is_sim_paused()) {
        return;
    }
    mSwitchAction->update(dt);
}

void MultipleFuelFlowProviders::save_state(IDataReceiver& receiver) const
{
    receiver.set_int(key_of(mEngineNumber, "index").c_str(), mCurrentIndex);
    mSwitchAction->save_state(receiver);
}

void MultipleFuelFlowProviders::load_state(const IDataProvider& provider)
{
    FiniteValues::load_index(provider, key_of(mEngineNumber, "index"), static_cast<int>(mProviders.size()),
                             mCurrentIndex);
    mSwitchAction->load_state(provider);
}

MaintenanceAction* MultipleFuelFlowProviders::get_switch_action() const
{
    return mSwitchAction.get();
}

int MultipleFuelFlowProviders::get_current_index() const
{
    return mCurrentIndex;
}

unsigned MultipleFuelFlowProviders::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
