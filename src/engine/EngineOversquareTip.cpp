/*
 * Raises a fixed warning once the oversquare damage has outlasted its delay. It only asks the
 * damage object, whose own update must run for the timer to advance, so the tip does not come
 * before the wear does.
 */
#include "engine/EngineOversquareTip.h"

#include "engine/EngineOversquareDamage.h"

namespace ZYR {

EngineOversquareTip::EngineOversquareTip(const ISimAdapter& adapter, const EngineOversquareDamage& damage)
    : ViolationTip(adapter)
    , mDamage(damage)
{
    set_text("You're operating the engine above the MAP/RPM limits. Reduce the MAP or increase the RPMs. To know the "
             "engine's limits refer to the Manual and to the cruise settings you find in Kneeboard's References "
             "section.");
}

EngineOversquareTip::~EngineOversquareTip() = default;

void EngineOversquareTip::update(float)
{
    if (mDamage.would_provide_damage()) {
        mark_violation();
    }
}

} // namespace ZYR
