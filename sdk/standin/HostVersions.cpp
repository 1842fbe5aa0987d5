#include "HostVersions.h"

#include "State.h"

#include <algorithm>
#include <iterator>

namespace zyr_standin {

namespace {

// Items of the 10.41 and 11 lists that the 12 list no longer has.
struct Withdrawn {
    const char* name;
    int gone_from; // the first version without it
};
const Withdrawn mWithdrawn[] = {
    {"sim/graphics/animation/lights/airplane_landing_light", 12000},
    {"sim/graphics/animation/lights/airplane_taxi_light", 12000},
};

// Resting values that change with the version: before it, and from it on.
struct Resting {
    const char* name;
    int from;
    float before;
    float since;
};
// Host 12 lights photometrically and never dims a light for the sun.
const Resting mResting[] = {
    {"sim/graphics/misc/light_attenuation", 12000, 0.0f, 1.0f},
};

} // namespace

void HostVersions::apply(int xplane_version)
{
    for (const Withdrawn& item : mWithdrawn) {
        auto it = state().datarefs.find(item.name);
        if (it != state().datarefs.end() && it->second->owner == 0 && !it->second->accessor) {
            it->second->active = xplane_version < item.gone_from;
        }
    }
    for (const Resting& item : mResting) {
        if (DataRef* d = find_active_dataref(item.name); d != nullptr && !d->accessor) {
            const float value = xplane_version < item.from ? item.before : item.since;
            d->fvalue = value;
            d->dvalue = value;
            d->ivalue = static_cast<int>(value);
        }
    }
}

bool HostVersions::of_another_version(const std::string& name, int xplane_version)
{
    return std::any_of(std::begin(mWithdrawn), std::end(mWithdrawn), [&](const Withdrawn& item) {
        return name == item.name && xplane_version >= item.gone_from;
    });
}

} // namespace zyr_standin
