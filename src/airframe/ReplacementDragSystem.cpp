/*
 * Adds up the registered providers on each update and writes the sum as the fuselage drag
 * coefficient. Without providers the sum is 0 and is still written. Every provider must outlive
 * this system.
 */
#include "airframe/ReplacementDragSystem.h"

#include <cmath>

#include "core/IValueProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

ReplacementDragSystem::ReplacementDragSystem(ISimAdapter& adapter)
    : System(adapter)
{
}

ReplacementDragSystem::~ReplacementDragSystem() = default;

void ReplacementDragSystem::add_drag_provider(const IValueProvider& provider)
{
    mProviders.push_back(&provider);
}

bool ReplacementDragSystem::is_running() const
{
    return false;
}

void ReplacementDragSystem::update(float dt)
{
    System::update(dt);
    float sum = 0.0f;
    for (const IValueProvider* provider : mProviders) {
        sum += provider->get_valueprovider_value();
    }
    // One NaN or infinite provider spoils the whole sum, so the write is skipped.
    if (std::isfinite(sum)) {
        get_adapter().set_float(DataId::aircraft_bodies_acf_fuse_cd, sum);
    }
}

} // namespace ZYR
