#pragma once

#include "engine_models/TurbopropAutostartConfiguration.h"

namespace ZYR {

// The Kodiak's PT6A-34 start through the outside model's switches.
class KodiakAutostartConfiguration : public TurbopropAutostartConfiguration
{
public:
    KodiakAutostartConfiguration(ISimAdapter& adapter, int engine);
    ~KodiakAutostartConfiguration() override;

    void setup_automation() override;
};

} // namespace ZYR
