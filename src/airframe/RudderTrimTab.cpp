/*
 * Builds six maintenance jobs that set the tab to 0, 20, 40, 60, 80 or 100 % of the way between
 * two end values. A job's action writes the tab value to the host and records its percentage in
 * mCurrentIndex, which decides the jobs on offer. Updating, saving and loading are passed on to
 * the jobs as well. Tab value and percentage are saved and restored separately.
 */
#include "airframe/RudderTrimTab.h"

#include <cmath>
#include <string>

#include "airframe/StateValue.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "core/system/MaintenanceAction.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const char* const kValueKey = "rudder.trimtab.value";
const char* const kIndexKey = "rudder.trimtab.current_index";

} // namespace

RudderTrimTab::RudderTrimTab(ISimAdapter& adapter, float min_tab, float max_tab)
    : mSimAdapter(adapter)
    , mMinTab(min_tab)
    , mMaxTab(max_tab)
{
    for (int p = 0; p <= 100; p += 20) {
        auto action = std::make_unique<MaintenanceAction>(adapter, [this, p] {
            if (mCurrentIndex != p) {
                // With ends of -10 and 10, the 40 % job writes -10 + 40 * 20 / 100 = -2.
                mSimAdapter.set_float(DataId::aircraft_controls_acf_rudd_tab,
                                      mMinTab + static_cast<float>(p) * (mMaxTab - mMinTab) / 100.0f);
                mCurrentIndex = p;
            }
            return true;
        });
        action->set_item_label(p == 0 ? "Set the rudder tab" : "");
        action->set_action_label_callback([](std::string& text) { text = "Use"; });
        action->set_description_callback([](std::string& text) { text = "Set trim tab"; });
        action->set_status_string_callback([p](std::string& text) {
            if (p == 0) {
                text = "No yaw correction in cruise";
            } else if (p == 100) {
                text = "Full yaw correction in cruise";
            } else {
                text = std::to_string(p) + "%";
            }
        });
        // The job for the present setting is not offered, since it would change nothing.
        action->set_availability_callback([this, p] { return mCurrentIndex != p; });
        action->set_urgent_callback([] { return false; });
        action->set_price(50.0f);
        action->set_required_minutes(5);
        // The ids count from 0 to 5; the 60 % job has number 3.
        action->set_id(Helpers::format("rudder.trimtab.set_action[%d]", p / 20).c_str());
        action->set_group_id(50);
        // The plain pointer must be taken before the move, which leaves action empty.
        mSetActions.push_back(action.get());
        mActions.push_back(std::move(action));
    }
}

RudderTrimTab::~RudderTrimTab() = default;

const std::vector<IMaintenanceAction*>& RudderTrimTab::get_set_actions() const
{
    return mSetActions;
}

void RudderTrimTab::update(float dt)
{
    for (auto& action : mActions) {
        action->update(dt);
    }
}

void RudderTrimTab::save_state(IDataReceiver& receiver) const
{
    // Saves what the host holds, not a value worked out from the index.
    receiver.set_float(kValueKey, mSimAdapter.get_float(DataId::aircraft_controls_acf_rudd_tab));
    receiver.set_int(kIndexKey, mCurrentIndex);
    for (const auto& action : mActions) {
        action->save_state(receiver);
    }
}

void RudderTrimTab::load_state(const IDataProvider& provider)
{
    // The ends may be given in either order, so they are sorted for the range check.
    const float low = std::fmin(mMinTab, mMaxTab);
    const float high = std::fmax(mMinTab, mMaxTab);
    float tab = 0.0f;
    if (StateValue::load_float(provider, kValueKey, low, high, tab)) {
        mSimAdapter.set_float(DataId::aircraft_controls_acf_rudd_tab, tab);
    }
    if (provider.has_number(kIndexKey)) {
        const int index = provider.get_int(kIndexKey);
        // Only a percentage that belongs to a job is accepted: 40 is, 50 is not. With 50 no job
        // would match the present setting and all six would be on offer.
        if (index >= 0 && index <= 100 && index % 20 == 0) {
            mCurrentIndex = index;
        } else {
            Log::log() << "State value " << kIndexKey << " out of range, default kept" << std::endl;
        }
    }
    for (auto& action : mActions) {
        action->load_state(provider);
    }
}

void RudderTrimTab::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

} // namespace ZYR
