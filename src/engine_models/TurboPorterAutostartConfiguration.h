#pragma once

#include "engine_models/KodiakAutostartConfiguration.h"

namespace ZYR {

// The Turbo Porter's PT6A-27 start: the same cockpit flow as the Kodiak's.
class TurboPorterAutostartConfiguration : public KodiakAutostartConfiguration
{
public:
    TurboPorterAutostartConfiguration(ISimAdapter& adapter, int engine);
    ~TurboPorterAutostartConfiguration() override;
};

} // namespace ZYR
