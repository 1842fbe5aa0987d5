/*
 * Turns belt tension into the shake adapter's g-force sensitivity and back, as 1 minus the value,
 * and keeps no copy of its own.
 */
#include "airframe/Belts.h"

#include <cmath>

#include "core/ISystemVisitor.h"
#include "host/IShakeAdapter.h"
#include "host/ISimAdapter.h"

namespace ZYR {

Belts::Belts(ISimAdapter& adapter)
    : System(adapter)
{
}

Belts::~Belts() = default;

float Belts::get_belt_strength_ratio() const
{
    const IShakeAdapter* shake = get_adapter().get_shake_adapter();
    return 1.0f - (shake ? shake->get_gforce_general_sensitivity() : 0.0f);
}

void Belts::set_belt_strength_ratio(float ratio)
{
    IShakeAdapter* shake = get_adapter().get_shake_adapter();
    // A tension of 0.7 sets a sensitivity of 0.3; without the adapter, or for a value that is not
    // finite, nothing changes.
    if (shake && std::isfinite(ratio)) {
        shake->set_gforce_general_sensitivity(1.0f - ratio);
    }
}

void Belts::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}
bool Belts::is_running() const
{
    return false;
}

} // namespace ZYR
