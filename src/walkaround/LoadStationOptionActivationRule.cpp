/*
 * Reads the chosen index afresh at each query through a reference, so the options must outlive the
 * rule.
 */
#include "walkaround/LoadStationOptionActivationRule.h"

#include "walkaround/LoadStationOptions.h"

namespace ZYR {

LoadStationOptionActivationRule::LoadStationOptionActivationRule(const LoadStationOptions& options, unsigned index)
    : mOptions(options)
    , mIndex(index)
{
}

bool LoadStationOptionActivationRule::is_active() const
{
    return mOptions.get_current_option_index() == mIndex;
}

} // namespace ZYR
