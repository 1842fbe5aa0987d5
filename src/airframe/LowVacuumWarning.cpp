/*
 * Takes the strongest of the registered vacuum sources on each update and writes the result to
 * both host annunciators, so one good source is enough to keep them dark.
 */
#include "airframe/LowVacuumWarning.h"

#include <algorithm>

#include "core/IValueProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LowVacuumWarning::LowVacuumWarning(ISimAdapter& adapter, float threshold_inhg)
    : mSimAdapter(adapter)
    , mThreshold(threshold_inhg)
{
}

LowVacuumWarning::~LowVacuumWarning() = default;

void LowVacuumWarning::add_vacuum_source(const IValueProvider& source)
{
    mSources.push_back(&source);
}

void LowVacuumWarning::update(float)
{
    // Starting from zero means that with no sources added, a positive threshold lights the
    // warning.
    float best = 0.0f;
    for (const IValueProvider* source : mSources) {
        best = std::max(best, source->get_valueprovider_value());
    }
    const int low = mThreshold > best ? 1 : 0;
    mSimAdapter.set_int(DataId::cockpit2_annunciators_low_vacuum, low);
    mSimAdapter.set_int(DataId::cockpit_warnings_annunciators_low_vacuum, low);
}

} // namespace ZYR
