/*
 * Runs a wear visitor and then a repair visitor over one brake system, one tyre and one
 * retractable gear. The order matters, because all three keep their status between the two halves:
 * wear lowers it first, and the repair then has to bring it back to 1 and clear the failure items
 * in the shared sim.
 */
#include "AirframeFixture.h"
#include "airframe/BrakingSystem.h"
#include "airframe/RetractableLandingGear.h"
#include "airframe/Tire.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

class VisitorEntriesTest : public AirframeFixture
{
protected:
    BrakingSystem brakes{sim, 1};
    Tire tire{sim, TIRE_FRONT, DataId::operation_failures_rel_tire1, 0, false};
    RetractableLandingGear gear{sim};
};

} // namespace

TEST_F(VisitorEntriesTest, RepairAndWearOutReachBrakesAndTyres)
{
    WearOutVisitor wear(WORNOUT_FLYING_CLUB);
    brakes.accept(wear);
    tire.accept(wear);
    gear.accept(wear);
    EXPECT_FLOAT_EQ(gear.get_status(), wear.get_worn_status());
    EXPECT_FLOAT_EQ(brakes.get_status(), wear.get_worn_status());
    EXPECT_FLOAT_EQ(tire.get_status(), wear.get_worn_status());
    // If the worn status were 1, the checks for 1 after the repair would pass even when nothing
    // had been repaired.
    ASSERT_LT(wear.get_worn_status(), 1.0f);

    sim.set_value(DataId::operation_failures_rel_tire1, 6);
    sim.set_value(DataId::operation_failures_rel_lbrakes, 6);
    SystemsRepairVisitor repair;
    brakes.accept(repair);
    tire.accept(repair);
    gear.accept(repair);
    EXPECT_FLOAT_EQ(gear.get_status(), 1);
    EXPECT_FLOAT_EQ(brakes.get_status(), 1);
    EXPECT_FLOAT_EQ(tire.get_status(), 1);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_tire1), 0);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_lbrakes), 0);
}
