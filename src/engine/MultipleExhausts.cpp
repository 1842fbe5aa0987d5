/*
 * Holds the exhaust types of one engine and publishes the selected one's four ratios through
 * provider objects that callers read by reference. Each added type gets its own maintenance
 * action, whose callback moves the selection on to the next type. The new ratios reach the
 * providers at the following update. The selected index is saved and restored together with the
 * actions, and loading works from the types added so far, so they have to be added first.
 */
#include "engine/MultipleExhausts.h"

#include <cstdio>
#include <string>

#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/System.h"
#include "engine/CyclicIndex.h"
#include "engine/FiniteValues.h"

namespace ZYR {

MultipleExhausts::MultipleExhausts(const ISimAdapter& adapter, unsigned engine_number)
    : mSimAdapter(adapter)
    , mEngineNumber(engine_number)
{
    // All four read zero until an update finds a valid selection.
    for (RatioProvider* ratio :
         {&mPowerRatioprovider, &mVibrationsRatioprovider, &mChtRatioprovider, &mEgtRatioprovider}) {
        ratio->set_ratio(0.0f);
    }
}

MultipleExhausts::~MultipleExhausts() = default;

void MultipleExhausts::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

bool MultipleExhausts::is_valid(int index) const
{
    return CyclicIndex::is_valid(index, mExhaustTypes.size());
}

// An index that names no type yields an empty string, so the label callbacks need no bounds check
// of their own.
const char* MultipleExhausts::name_of(int index) const
{
    return is_valid(index) ? mExhaustTypes[static_cast<size_t>(index)]->name.c_str() : "";
}

int MultipleExhausts::next_index() const
{
    return CyclicIndex::next(mSelected, mExhaustTypes.size());
}

ExhaustType& MultipleExhausts::add_exhaust_type(const char* name, float price)
{
    mExhaustTypes.emplace_back(new ExhaustType());
    // Each type sits in its own allocation, so this reference stays valid when later calls grow
    // the vector.
    ExhaustType& type = *mExhaustTypes.back();
    type.name = name ? name : "";
    // Types and actions are added in pairs, so this index names the new entry in both vectors.
    const size_t index = mExhaustTypes.size() - 1;

    // The callback does not depend on which action it belongs to: it advances from whatever type
    // is selected when it runs. Capturing this ties the action to the address of this object.
    std::unique_ptr<MaintenanceAction> action(new MaintenanceAction(mSimAdapter, [this] {
        mSelected = next_index();
        return true;
    }));
    char text[96];
    std::snprintf(text, sizeof(text), "systems.engine[%u].set_exhaust_action[%lu]", mEngineNumber,
                  static_cast<unsigned long>(index));
    action->set_id(text);
    // The id above uses the engine number as it is, the label one higher: engine 0 is shown as
    // "Eng. #1 Exhaust type".
    std::snprintf(text, sizeof(text), "Eng. #%u Exhaust type", mEngineNumber + 1);
    action->set_item_label(text);
    // The texts are built when asked for, so they follow the selection and can name types added
    // later.
    action->set_action_label_callback(
        [this](std::string& label) { label.assign("Use ").append(name_of(next_index())); });
    action->set_status_string_callback(
        [this](std::string& label) { label.assign(name_of(mSelected)).append(" exhausts in use"); });
    action->set_description_callback(
        [this](std::string& label) { label.assign("Mount ").append(name_of(next_index())); });
    action->set_price(price);
    action->set_group_id(mEngineNumber + 30);
    action->set_required_minutes(240);
    mSwitchActions.push_back(std::move(action));
    return type;
}

MaintenanceAction* MultipleExhausts::get_switch_action() const
{
    return is_valid(mSelected) ? mSwitchActions[static_cast<size_t>(mSelected)].get() : nullptr;
}

void MultipleExhausts::update(float dt)
{
    // Without a valid selection the providers keep their last ratios.
    if (is_valid(mSelected)) {
        const ExhaustType& type = *mExhaustTypes[static_cast<size_t>(mSelected)];
        mPowerRatioprovider.set_ratio(type.power_ratio);
        mVibrationsRatioprovider.set_ratio(type.vibration_ratio);
        mChtRatioprovider.set_ratio(type.cht_ratio);
        mEgtRatioprovider.set_ratio(type.egt_ratio);
    }
    // Every action is updated, not just the one that get_switch_action offers.
    for (const std::unique_ptr<MaintenanceAction>& action : mSwitchActions) {
        action->update(dt);
    }
}

void MultipleExhausts::save_state(IDataReceiver& receiver) const
{
    char key[64];
    std::snprintf(key, sizeof(key), "systems.engine[%u].exhaust_type", mEngineNumber);
    receiver.set_int(key, mSelected);
    for (const std::unique_ptr<MaintenanceAction>& action : mSwitchActions) {
        action->save_state(receiver);
    }
}

void MultipleExhausts::load_state(const IDataProvider& provider)
{
    char key[64];
    std::snprintf(key, sizeof(key), "systems.engine[%u].exhaust_type", mEngineNumber);
    FiniteValues::load_index(provider, key, static_cast<int>(mExhaustTypes.size()), mSelected);
    for (const std::unique_ptr<MaintenanceAction>& action : mSwitchActions) {
        action->load_state(provider);
    }
}

const RatioProvider& MultipleExhausts::get_power_ratioprovider() const
{
    return mPowerRatioprovider;
}

const RatioProvider& MultipleExhausts::get_vibrations_ratioprovider() const
{
    return mVibrationsRatioprovider;
}

const RatioProvider& MultipleExhausts::get_cht_ratioprovider() const
{
    return mChtRatioprovider;
}

const RatioProvider& MultipleExhausts::get_egt_ratioprovider() const
{
    return mEgtRatioprovider;
}

unsigned MultipleExhausts::get_engine_number() const
{
    return mEngineNumber;
}

int MultipleExhausts::get_selected() const
{
    return mSelected;
}

const std::vector<std::unique_ptr<MaintenanceAction>>& MultipleExhausts::get_switch_actions() const
{
    return mSwitchActions;
}

} // namespace ZYR
