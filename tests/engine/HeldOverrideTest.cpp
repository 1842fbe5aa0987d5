// The host has one switch per override, whichever parts write what it frees: the heads and the
// oil of a piston engine share one, and so do the EGTs of a twin's engines.
#include <functional>
#include <memory>
#include <vector>

#include "MixtureFixture.h"
#include "engine/Cylinders.h"
#include "engine/Egt.h"
#include "fuel_oil_prop/OilSystem.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// The EGT pair is the base fixture's egt and the second_egt here, both built on the same monitor
// and power.
class HeldOverrideTest : public MixtureFixture
{
protected:
    // Two holders of one override: enable and disable each.
    struct Holders {
        const char* what;
        DataId id;
        // The argument picks the holder: 0 for the first of the pair, 1 for the second.
        std::function<void(int)> enable;
        std::function<void(int)> disable;
    };

    std::vector<Holders> holders()
    {
        // The functions capture this and act on the fixture's own objects, so holds left by one
        // case would carry into the next.
        return {
            {"heads and oil", DataId::operation_override_override_cht_oilt,
             [this](int i) { i == 0 ? cylinders.on_enable() : oil.on_enable(); },
             [this](int i) { i == 0 ? cylinders.on_disable() : oil.on_disable(); }},
            {"a twin's EGTs", DataId::operation_override_override_itt_egt,
             [this](int i) { i == 0 ? egt.on_enable() : second_egt.on_enable(); },
             [this](int i) { i == 0 ? egt.on_disable() : second_egt.on_disable(); }},
        };
    }

    Cylinders cylinders{0, sim, 2700, 36000, false};
    OilSystem oil{0, sim, 10, 90};
    Egt second_egt{sim, monitor, power};
};

} // namespace

TEST_F(HeldOverrideTest, ASharedOverrideIsGivenBackByItsLastHolderUnlessItWasSetBefore)
{
    struct Case {
        const char* what;
        int set_before;
        // Index of the holder that releases first; 1 - first_out is then the one that stays.
        int first_out;
    };
    const Case cases[] = {
        {"the first taker lets go first", 0, 0},
        {"the second taker lets go first", 0, 1},
        {"set before, first taker out first", 1, 0},
        {"set before, second taker out first", 1, 1},
    };
    for (const Holders& h : holders()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << h.what << ": " << c.what);
            // Must come before the first enable: this is the value the last release has to put
            // back.
            sim.set_value(h.id, c.set_before);
            h.enable(0);
            h.enable(1);
            EXPECT_EQ(sim.get_int(h.id), 1);
            h.disable(c.first_out);
            EXPECT_EQ(sim.get_int(h.id), 1) << "the other still writes";
            // Were releases merely counted, this repeat would use up the other holder's share and
            // drop the override while it still writes.
            h.disable(c.first_out);
            EXPECT_EQ(sim.get_int(h.id), 1) << "a second release of the same holder counts once";
            h.disable(1 - c.first_out);
            // With set_before 1 the switch stays on after both have left; with 0 it goes off.
            // Either way no holds remain for the next case.
            EXPECT_EQ(sim.get_int(h.id), c.set_before);
        }
    }
}

TEST_F(HeldOverrideTest, AHolderTakingItAgainAfterTheOthersLeftSetsItAgain)
{
    for (const Holders& h : holders()) {
        SCOPED_TRACE(h.what);
        sim.set_value(h.id, 0);
        h.enable(0);
        // Holding twice must not need two releases, so the single disable below already clears the
        // switch.
        h.enable(0);
        h.disable(0);
        EXPECT_EQ(sim.get_int(h.id), 0) << "one count per holder, however often it holds";
        // The holder count is back at zero here, so this enable has to write the switch again and
        // not rely on the earlier write.
        h.enable(1);
        EXPECT_EQ(sim.get_int(h.id), 1);
        h.disable(1);
        EXPECT_EQ(sim.get_int(h.id), 0);
    }
}
