/*
 * Runs only the selected wastegate controller and publishes that kit's power ratio. Controllers,
 * names, ratios and switch actions are parallel vectors that add_controller extends together, so
 * one index addresses all four. A switch action's callback moves the index on, wrapping from the
 * last kit to the first, and update applies the new choice. Kits have to be added before
 * load_state, which checks the saved index against their number.
 */
#include "engine/MultipleSuperChargerController.h"

#include <cstdio>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/System.h"

namespace ZYR {

MultipleSuperChargerController::MultipleSuperChargerController(ISimAdapter& adapter, unsigned engine_number)
    : mAdapter(adapter)
    , mEngineNumber(engine_number)
{
    // The ratio reads zero until the first update with a kit.
    mPowerRatioProvider.set_ratio(0.0f);
}

MultipleSuperChargerController::~MultipleSuperChargerController() = default;

void MultipleSuperChargerController::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

std::string MultipleSuperChargerController::index_key() const
{
    return "system.engine[" + std::to_string(mEngineNumber) + "].turbocontainer.index";
}

const std::string& MultipleSuperChargerController::kit_name(std::size_t index) const
{
    // Static because the function returns a reference, which must not point to a temporary.
    static const std::string none;
    return index < mNames.size() ? mNames[index] : none;
}

void MultipleSuperChargerController::add_controller(IUpdate& controller, const char* name, float price,
                                                    float power_ratio)
{
    // Taken before the push_back, so it is the new kit's own index: 0 for the first.
    const std::size_t kit = mControllers.size();
    mControllers.push_back(&controller);
    mNames.emplace_back(name != nullptr ? name : "");
    mPowerRatios.push_back(power_ratio);

    std::unique_ptr<MaintenanceAction> action(new MaintenanceAction(mAdapter, [this] {
        // With three kits the index runs 0, 1, 2, 0, and a single kit selects itself again. The
        // divisor is not zero, as this callback exists only once a kit has been added.
        mSelectedIndex = static_cast<unsigned>((mSelectedIndex + 1) % mControllers.size());
        return true;
    }));
    char text[160];
    std::snprintf(text, sizeof text, "systems.engine[%d].set_wastegate_action[%lu]", static_cast<int>(mEngineNumber),
                  static_cast<unsigned long>(kit));
    action->set_id(text);
    // The number shown is one above the internal one: engine 0 reads "Eng. #1 Wastegate type".
    std::snprintf(text, sizeof text, "Eng. #%d Wastegate type", static_cast<int>(mEngineNumber) + 1);
    action->set_item_label(text);
    // The explicit return type passes on the reference from kit_name; without it the lambda would
    // return a copy. The index is worked out at each call, so the texts follow the selection.
    const auto next_name = [this]() -> const std::string& { return kit_name((mSelectedIndex + 1) % mNames.size()); };
    action->set_action_label_callback([next_name](std::string& label) { label = "Use " + next_name(); });
    action->set_description_callback([next_name](std::string& label) { label = "Mount " + next_name(); });
    action->set_status_string_callback([this](std::string& label) { label = kit_name(mSelectedIndex) + " in use"; });
    action->set_price(price);
    action->set_group_id(mEngineNumber + 31);
    action->set_required_minutes(360);
    mSwitchActions.push_back(std::move(action));
}

MaintenanceAction* MultipleSuperChargerController::get_switch_action() const
{
    return mSelectedIndex < mSwitchActions.size() ? mSwitchActions[mSelectedIndex].get() : nullptr;
}

const IRatioProvider& MultipleSuperChargerController::get_power_ratioprovider() const
{
    return mPowerRatioProvider;
}

unsigned MultipleSuperChargerController::get_selected_index() const
{
    return mSelectedIndex;
}

unsigned MultipleSuperChargerController::get_engine_number() const
{
    return mEngineNumber;
}

void MultipleSuperChargerController::update(float dt)
{
    if (mSelectedIndex < mControllers.size()) {
        mControllers[mSelectedIndex]->update(dt);
        // Set at each update, so neither a switch nor a load needs a step of its own to change the
        // ratio.
        mPowerRatioProvider.set_ratio(mPowerRatios[mSelectedIndex]);
    }
    // Actions of kits not in use are updated too.
    for (const std::unique_ptr<MaintenanceAction>& action : mSwitchActions) {
        action->update(dt);
    }
}

void MultipleSuperChargerController::save_state(IDataReceiver& receiver) const
{
    receiver.set_int(index_key().c_str(), static_cast<int>(mSelectedIndex));
    for (const std::unique_ptr<MaintenanceAction>& action : mSwitchActions) {
        action->save_state(receiver);
    }
}

void MultipleSuperChargerController::load_state(const IDataProvider& provider)
{
    const std::string key = index_key();
    // Without a saved number the current selection stays.
    if (provider.has_number(key.c_str())) {
        const int index = provider.get_int(key.c_str());
        // With two kits 0 and 1 are accepted, while -1 or 2 goes to the other branch. The sign is
        // tested first because the cast would turn a negative index into a huge one.
        if (index >= 0 && static_cast<std::size_t>(index) < mControllers.size()) {
            mSelectedIndex = static_cast<unsigned>(index);
        } else {
            // An engine without a kit would make no power for good.
            Log::log() << "State value " << index << " of " << key << " names no wastegate kit; the first one is used"
                       << std::endl;
            mSelectedIndex = 0;
        }
    }
    for (const std::unique_ptr<MaintenanceAction>& action : mSwitchActions) {
        action->load_state(provider);
    }
}

} // namespace ZYR
