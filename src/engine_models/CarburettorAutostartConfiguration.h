#pragma once

#include "engine_models/PistonAutostartConfiguration.h"

namespace ZYR {

// The start of a carburetted engine: mixture rich, the boost pump on while cranking.
class CarburettorAutostartConfiguration : public PistonAutostartConfiguration
{
public:
    CarburettorAutostartConfiguration(ISimAdapter& adapter, const Cylinders& cylinders, ThrottleSystem& throttle,
                                      MixtureHandle& mixture);
    ~CarburettorAutostartConfiguration() override;

    void setup_automation() override;

    void set_has_cowl_flaps(bool has);
    void set_has_prop_handle(bool has);
    // The magneto position while cranking; below 0 the starter's own (both).
    void set_start_magneto(int position);

private:
    bool mCowlFlaps = false;
    bool mPropHandle = false;
    int mStartMagneto = -1;
};

} // namespace ZYR
