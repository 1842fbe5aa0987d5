/*
 * Writes the same warning to two host annunciators on each update. The warning starts on and is
 * cleared by any alternator that runs without failing, so an empty list leaves it lit.
 */
#include "avionics/LowVoltsWarning.h"

#include "avionics/Alternator.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LowVoltsWarning::LowVoltsWarning(ISimAdapter& adapter)
    : mAdapter(adapter)
{
}

LowVoltsWarning::~LowVoltsWarning() = default;

void LowVoltsWarning::update(float)
{
    int warning = 1;
    for (const Alternator* alternator : mAlternators) {
        if (alternator->is_running() && !alternator->is_failing()) {
            warning = 0;
        }
    }
    mAdapter.set_int(DataId::cockpit2_annunciators_low_voltage, warning);
    mAdapter.set_int(DataId::cockpit_warnings_annunciators_low_voltage, warning);
}

void LowVoltsWarning::add_alternator(const Alternator& alternator)
{
    // Kept as a pointer, so the alternator must outlive this object.
    mAlternators.push_back(&alternator);
}

} // namespace ZYR
