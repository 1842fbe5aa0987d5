#pragma once

#include "engine_models/TurbopropAutostartConfiguration.h"

namespace ZYR {

// The PC-12's PT6A-67B start; the batteries are left alone when the bus has power.
class PC12AutostartConfiguration : public TurbopropAutostartConfiguration
{
public:
    PC12AutostartConfiguration(ISimAdapter& adapter, int engine);
    ~PC12AutostartConfiguration() override;

    void setup_automation() override;
};

} // namespace ZYR
