/*
 * Charges and drains a luminous marking by the cockpit light level and derives its glow from
 * charge and darkness. The charge starts full and stands still while the sim is paused.
 */
#include "avionics/Phosphorus.h"

#include <algorithm>

#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

Phosphorus::Phosphorus(ISimAdapter& adapter, unsigned index)
    : System(adapter)
    , mIndex(index)
{
}

Phosphorus::~Phosphorus() = default;

void Phosphorus::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void Phosphorus::update(float dt)
{
    System::update(dt);
    ISimAdapter& adapter = get_adapter();
    if (adapter.is_sim_paused()) {
        return;
    }
    const float light = adapter.get_float(DataId::graphics_misc_cockpit_light_level_r);
    // Five hours of darkness use a full charge; an hour of light brings it back.
    if (light < 0.3f && mCharge > 0.0f) {
        // Drains below 0.3 and charges above it; at exactly 0.3 the charge holds. The clamps keep
        // it within 0 and 1.
        mCharge = std::max(0.0f, mCharge - dt / 18000.0f);
    } else if (light > 0.3f && mCharge < 1.0f) {
        mCharge = std::min(1.0f, mCharge + dt / 3600.0f);
    }
    // Light 0.2 with half a charge glows at 0.8 x 0.5 = 0.4.
    mGlow = (1.0f - light) * mCharge;
}

bool Phosphorus::is_running() const
{
    return true;
}

float Phosphorus::get_light_ratio() const
{
    return mGlow;
}
float Phosphorus::get_charge() const
{
    return mCharge;
}
unsigned Phosphorus::get_index() const
{
    return mIndex;
}

} // namespace ZYR
