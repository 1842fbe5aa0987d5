#pragma once

#include <list>

#include "core/IStateful.h"
#include "core/IUpdate.h"

namespace ZYR {

class IMaintenanceAction;

// The maintenance shop of an economy. It never owns the jobs: they belong to the parts they repair.
// The economy updates it every frame on the main thread.
class IMaintainer : public IStateful, public IUpdate
{
public:
    ~IMaintainer() override = default;

    virtual void add(IMaintenanceAction& action) = 0;
    virtual void remove(IMaintenanceAction& action) = 0;
    virtual bool contains(IMaintenanceAction& action) const = 0;
    // Has the selected jobs done in the shop's calendar.
    virtual void enqueue() = 0;
    // Has the selected jobs done now.
    virtual void enqueue_quick() = 0;
    virtual unsigned get_total_minutes() const = 0;
    virtual unsigned get_total_quick_minutes() const = 0;
    virtual float get_total_price() const = 0;
    virtual float get_total_quick_price() const = 0;
    virtual bool is_empty() const = 0;
    virtual void clear() = 0;
    virtual std::list<const IMaintenanceAction*> get_actions() const = 0;
};

} // namespace ZYR
