/*
 * Runs one life-cycle call over a list of parts, front to back, on the caller's thread. Nothing is
 * kept between calls, so the order and the choice of parts rest entirely with the list passed in.
 */
#include "aircraft/PartForwarding.h"

#include "core/IActivated.h"
#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR::PartForwarding {

void enable(const std::vector<IActivated*>& parts)
{
    for (IActivated* part : parts) {
        if (part != nullptr) {
            part->on_enable();
        }
    }
}

void disable(const std::vector<IActivated*>& parts)
{
    // Runs forward like enable, not in reverse; a caller that needs the opposite order has to pass
    // a reversed list.
    for (IActivated* part : parts) {
        if (part != nullptr) {
            part->on_disable();
        }
    }
}

void save(const std::vector<IStateful*>& parts, IDataReceiver& receiver)
{
    for (const IStateful* part : parts) {
        if (part != nullptr) {
            part->save_state(receiver);
        }
    }
}

void load(const std::vector<IStateful*>& parts, const IDataProvider& provider)
{
    for (IStateful* part : parts) {
        if (part != nullptr) {
            part->load_state(provider);
        }
    }
}

void visit(const std::vector<ISystemVisitable*>& parts, ISystemVisitor& visitor)
{
    for (ISystemVisitable* part : parts) {
        if (part != nullptr) {
            part->accept(visitor);
        }
    }
}

void update(const std::vector<IUpdate*>& parts, float dt)
{
    // Each part gets the same dt, and a later part sees what earlier ones changed in this step.
    for (IUpdate* part : parts) {
        if (part != nullptr) {
            part->update(dt);
        }
    }
}

} // namespace ZYR::PartForwarding
