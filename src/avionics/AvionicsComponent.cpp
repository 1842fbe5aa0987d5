/*
 * Writes a device's failure to a host item and reads its running state from two host switches.
 * Nothing is written until set_failure_id has named the item; from then on update repeats the
 * write on each call while the failure lasts.
 */
#include "avionics/AvionicsComponent.h"

#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const int mFailed = 6;

} // namespace

AvionicsComponent::AvionicsComponent(ISimAdapter& adapter)
    : System(adapter)
{
}

AvionicsComponent::~AvionicsComponent() = default;

void AvionicsComponent::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void AvionicsComponent::on_enable()
{
    System::on_enable();
}

void AvionicsComponent::update(float dt)
{
    System::update(dt);
    // The item is not reset here when the failure ends: only overhaul writes 0 to it.
    if (mHasFailureId && is_failing()) {
        get_adapter().set_int(mFailureId, mFailed);
    }
}

bool AvionicsComponent::is_running() const
{
    return get_adapter().get_int(DataId::cockpit2_switches_avionics_power_on) != 0 &&
        get_adapter().get_int(DataId::cockpit_electrical_battery_on) != 0;
}

void AvionicsComponent::overhaul()
{
    System::overhaul();
    if (mHasFailureId) {
        get_adapter().set_int(mFailureId, 0);
    }
}

void AvionicsComponent::set_visible(bool visible)
{
    mVisible = visible;
}

void AvionicsComponent::set_power_switch(bool) {}

bool AvionicsComponent::is_visible() const
{
    return mVisible;
}

void AvionicsComponent::set_failure_id(DataId id)
{
    mFailureId = id;
    mHasFailureId = true;
}

} // namespace ZYR
