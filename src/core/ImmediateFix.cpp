/*
 * Runs a job inside add and keeps no queue, so the other operations have nothing to do and the
 * queries report an empty shop.
 */
#include "core/ImmediateFix.h"

#include "core/IMaintenanceAction.h"

namespace ZYR {

ImmediateFix::ImmediateFix() = default;
ImmediateFix::~ImmediateFix() = default;

void ImmediateFix::save_state(IDataReceiver&) const {}
void ImmediateFix::load_state(const IDataProvider&) {}
void ImmediateFix::update(float) {}

void ImmediateFix::add(IMaintenanceAction& action)
{
    // Runs synchronously: the work has been carried out when add returns, and the action is not
    // stored.
    action.execute();
}

void ImmediateFix::remove(IMaintenanceAction&) {}
bool ImmediateFix::contains(IMaintenanceAction&) const
{
    return false;
}
void ImmediateFix::enqueue() {}
void ImmediateFix::enqueue_quick() {}
unsigned ImmediateFix::get_total_minutes() const
{
    return 0;
}
unsigned ImmediateFix::get_total_quick_minutes() const
{
    return 0;
}
float ImmediateFix::get_total_price() const
{
    return 0.0f;
}
float ImmediateFix::get_total_quick_price() const
{
    return 0.0f;
}
bool ImmediateFix::is_empty() const
{
    return true;
}
void ImmediateFix::clear() {}

std::list<const IMaintenanceAction*> ImmediateFix::get_actions() const
{
    // Nothing here fills the list, so callers get a copy of an empty one.
    return m_actions;
}

} // namespace ZYR
