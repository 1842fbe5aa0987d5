/*
 * Chooses what follows a step: a non-null answer from the base class wins, and otherwise the
 * linked successor, possibly null, is returned.
 */
#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

OneWayAutomaticAction::OneWayAutomaticAction() = default;

OneWayAutomaticAction::~OneWayAutomaticAction() = default;

AutomaticAction* OneWayAutomaticAction::get_next()
{
    AutomaticAction* self = AutomaticAction::get_next();
    return self != nullptr ? self : mNext;
}

void OneWayAutomaticAction::set_next(AutomaticAction& step)
{
    // Only the address is kept, so the successor must outlive its use here; a later call replaces
    // it.
    mNext = &step;
}

} // namespace ZYR
