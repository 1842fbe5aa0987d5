/*
 * Passes the adapter and engine number to the base start script and adds no steps.
 */
#include "engine_models/TurboPorterAutostartConfiguration.h"

namespace ZYR {

TurboPorterAutostartConfiguration::TurboPorterAutostartConfiguration(ISimAdapter& adapter, int engine)
    : KodiakAutostartConfiguration(adapter, engine)
{
}

TurboPorterAutostartConfiguration::~TurboPorterAutostartConfiguration() = default;

} // namespace ZYR
