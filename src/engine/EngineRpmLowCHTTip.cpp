/*
 * Mirrors the low CHT damage: a negative value from it marks the violation, any other clears it.
 */
#include "engine/EngineRpmLowCHTTip.h"

#include "engine/EngineLowChtDamage.h"
#include "host/ISimAdapter.h"

namespace ZYR {

EngineRpmLowCHTTip::EngineRpmLowCHTTip(const EngineLowChtDamage& damage, const ISimAdapter& adapter)
    : ViolationTip(adapter)
    , mDamage(damage)
{
    set_text("Avoid high RPMs while the cylinders are still cold. Wait for the CHT to reach the green arc.");
}

EngineRpmLowCHTTip::~EngineRpmLowCHTTip() = default;

void EngineRpmLowCHTTip::update(float dt)
{
    // A pause leaves the violation as it was, neither marked nor cleared here.
    if (get_adapter().is_sim_paused()) {
        return;
    }
    if (mDamage.get_value_diff(dt) < 0.0) {
        mark_violation();
    } else {
        clear_violation();
    }
}

} // namespace ZYR
