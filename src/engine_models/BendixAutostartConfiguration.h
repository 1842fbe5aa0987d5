#pragma once

#include "engine_models/PistonAutostartConfiguration.h"

namespace ZYR {

// The start of a fuel-injected engine primed with its electric boost pump and
// cranked with the mixture at cut-off.
class BendixAutostartConfiguration : public PistonAutostartConfiguration
{
public:
    BendixAutostartConfiguration(ISimAdapter& adapter, const Cylinders& cylinders, ThrottleSystem& throttle,
                                 MixtureHandle& mixture, bool all_tanks);
    ~BendixAutostartConfiguration() override;

    void setup_automation() override;

    void set_has_cowl_flaps(bool has);
    void set_has_propeller_governor(bool has);
    // Switches the outside model's two magnetos before cranking.
    void set_mags(bool mags);

private:
    bool mAllTanks;
    bool mCowlFlaps = false;
    bool mPropellerGovernor = false;
    bool mMags = false;
};

} // namespace ZYR
