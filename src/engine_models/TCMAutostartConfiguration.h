#pragma once

#include "engine_models/PistonAutostartConfiguration.h"

namespace ZYR {

// The start of a Continental injected engine: vapour lock cleared first, primed
// with the boost pump at full throttle, cranked with the mixture rich.
class TCMAutostartConfiguration : public PistonAutostartConfiguration
{
public:
    TCMAutostartConfiguration(ISimAdapter& adapter, const Cylinders& cylinders, ThrottleSystem& throttle,
                              MixtureHandle& mixture);
    ~TCMAutostartConfiguration() override;

    void setup_automation() override;
};

} // namespace ZYR
