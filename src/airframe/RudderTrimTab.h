/*
 * Declares a tab that owns its maintenance jobs and lends them out through their interface.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class IMaintenanceAction;
class ISimAdapter;
class MaintenanceAction;

// A rudder tab bent on the ground only: six hangar jobs set it to 0 to 100 %
// of its range.
class RudderTrimTab : public IUpdate, public IStateful, public ISystemVisitable
{
public:
    RudderTrimTab(ISimAdapter& adapter, float min_tab, float max_tab);
    ~RudderTrimTab() override;
    // The job callbacks capture this, so the object must stay at one address.
    RudderTrimTab(const RudderTrimTab&) = delete;
    RudderTrimTab& operator=(const RudderTrimTab&) = delete;

    const std::vector<IMaintenanceAction*>& get_set_actions() const;
    int get_current_index() const { return mCurrentIndex; }

    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;

private:
    ISimAdapter& mSimAdapter;
    std::vector<std::unique_ptr<MaintenanceAction>> mActions;
    // The same jobs as in mActions, in the same order; the pointers are valid only while this
    // object lives.
    std::vector<IMaintenanceAction*> mSetActions;
    float mMinTab;
    float mMaxTab;
    // A percentage in steps of 20, not a position in the vectors: 60 belongs to the fourth job.
    int mCurrentIndex = 0;
};

} // namespace ZYR
