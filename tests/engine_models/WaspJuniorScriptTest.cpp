/*
 * Checks that the Wasp Junior start script refuses to run when any one of the nine things it
 * depends on has not been handed over. The parameter names the one to leave out; the test sets all
 * the others, then goes through setup, execution and one update, and expects a logged refusal.
 */
#include <string>

#include "../engine/BenchEngine.h"
#include "avionics/Battery.h"
#include "engine/BoosterCoil.h"
#include "engine_models/WaspJuniorAutostartConfiguration.h"
#include "fuel_oil_prop/HandPrimer.h"
#include "fuel_oil_prop/WobblePump.h"
#include "CaseName.h"

namespace ZYR::EngineTest {
namespace {

class WaspJuniorScriptTest : public BenchFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    // Members are built in the order they are declared, and the pump, primer and coil take
    // references to the engine and the ratio provider, so those two must come first.
    BenchEngine engine{sim, true};
    RatioProvider full;
    Battery battery{sim, 0, 500};
    WobblePump wobble{sim, engine.cylinders, full, 0, 0, 0, 0};
    HandPrimer primer{sim, full, 0, 0, 0, 0};
    BoosterCoil coil{sim, engine.cylinders, engine.starter, full};
};

// Each part the radial's script reads, left out in turn: the script builds no chain.
TEST_P(WaspJuniorScriptTest, BuildsNothingWithoutAPartItReads)
{
    // As a std::string it is compared by content, not by address. A name that matches none of the
    // checks below would leave nothing out.
    const std::string missing = GetParam();
    WaspJuniorAutostartConfiguration script(sim, engine.cylinders, engine.throttle_system, engine.mixture);
    if (missing != "starter")
        script.set_starter(engine.starter);
    if (missing != "starting behaviour")
        script.set_starting_behavior(engine.start);
    if (missing != "priming behaviour")
        script.set_priming_behavior(engine.priming);
    if (missing != "fuel system")
        script.set_fuel_system(engine.lines);
    if (missing != "battery")
        script.set_battery(battery);
    if (missing != "wobble pump")
        script.set_fuel_pump(wobble);
    if (missing != "hand primer")
        script.set_hand_primer(primer);
    if (missing != "booster coil")
        script.set_booster_coil(coil);
    if (missing != "rich mixture")
        script.set_mixture_rich_handleratio_provider(full);
    // The parts must be set before this call. Executing and updating afterwards shows that neither
    // gets a script going without its chain.
    script.setup_automation();
    script.execute();
    script.update(0.1f);
    EXPECT_FALSE(script.is_running());
    EXPECT_TRUE(logger.contains("Cannot autostart: nullptrs"));
}

INSTANTIATE_TEST_SUITE_P(Parts, WaspJuniorScriptTest,
                         ::testing::Values("starter", "starting behaviour", "priming behaviour", "fuel system",
                                           "battery", "wobble pump", "hand primer", "booster coil", "rich mixture"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, and several of these names contain spaces.
                             return TestSupport::case_name(info.param);
                         });

} // namespace
} // namespace ZYR::EngineTest
