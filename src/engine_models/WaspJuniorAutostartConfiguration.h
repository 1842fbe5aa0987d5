#pragma once

#include "engine_models/PistonAutostartConfiguration.h"

namespace ZYR {

class BoosterCoil;
class HandPrimer;
class IRatioProvider;
class WobblePump;

// The start of the radial: fuel pressure from the wobble pump, priming with the hand
// primer, and the booster coil on while cranking.
class WaspJuniorAutostartConfiguration : public PistonAutostartConfiguration
{
public:
    WaspJuniorAutostartConfiguration(ISimAdapter& adapter, const Cylinders& cylinders, ThrottleSystem& throttle,
                                     MixtureHandle& mixture);
    ~WaspJuniorAutostartConfiguration() override;

    void setup_automation() override;

    // The radial has no electric pump: the wobble pump makes the fuel pressure.
    void set_fuel_pump(WobblePump& pump);
    void set_hand_primer(HandPrimer& primer);
    void set_booster_coil(BoosterCoil& coil);
    // Where "rich" is on the mixture lever: full rich, or the automatic metering's auto-rich.
    void set_mixture_rich_handleratio_provider(const IRatioProvider& provider);

private:
    WobblePump* mWobblePump = nullptr;
    HandPrimer* mHandPrimer = nullptr;
    BoosterCoil* mBoosterCoil = nullptr;
    const IRatioProvider* mRichMixture = nullptr;
};

} // namespace ZYR
