#include "HostVersions.h"

#include "State.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace zyr_standin {

namespace {

// Items only some versions' lists have: those of the 10.41 and 11 lists that the 12 list no
// longer has, and those the 12 list brought. Those the 10.41 list lacks the catalogue marks.
struct Versioned {
    const char* name;
    int came_in;   // the first version with it
    int gone_from; // the first version without it
    bool on(int xplane_version) const { return xplane_version >= came_in && xplane_version < gone_from; }
};
const Versioned mVersioned[] = {
    {"sim/graphics/animation/lights/airplane_landing_light", 0, 12000},
    {"sim/graphics/animation/lights/airplane_taxi_light", 0, 12000},
    {"sim/graphics/misc/light_attenuation_2d", 12000, INT_MAX},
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

bool lacked_before_11(const DataRef& d, int xplane_version)
{
    return d.older_lacks && xplane_version < 11000;
}

} // namespace

void HostVersions::apply(int xplane_version)
{
    for (auto& [name, d] : state().datarefs) {
        if (d->owner != 0 || d->accessor) {
            continue;
        }
        const auto item = std::find_if(std::begin(mVersioned), std::end(mVersioned),
                                       [&name = name](const Versioned& v) { return name == v.name; });
        const bool listed = item == std::end(mVersioned) || item->on(xplane_version);
        d->active = listed && !lacked_before_11(*d, xplane_version);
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
    auto it = state().datarefs.find(name);
    if (it != state().datarefs.end() && it->second->owner == 0 && lacked_before_11(*it->second, xplane_version)) {
        return true;
    }
    return std::any_of(std::begin(mVersioned), std::end(mVersioned),
                       [&](const Versioned& item) { return name == item.name && !item.on(xplane_version); });
}

} // namespace zyr_standin
