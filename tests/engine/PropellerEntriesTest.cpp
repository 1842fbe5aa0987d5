/*
 * Checks that propeller, governor and animation values reach the publisher and that a repair
 * restores the first two. Published entries are callables read on demand, so a part registers once
 * through accept and later changes show through the same entry.
 */
#include <string>

#include "../manager/ManagerFixture.h"
#include "EngineFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/Propeller.h"
#include "fuel_oil_prop/PropellerAnimation.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class PropellerEntriesTest : public EngineFixture
{};

} // namespace

TEST_F(PropellerEntriesTest, PropellerPartsArePublishedAndRepaired)
{
    // With the gear up and the aircraft on the ground, the first update is enough to bend the
    // propeller.
    sim.set_array(DataId::aircraft_parts_acf_gear_deploy, {0});
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    Propeller propeller(1, sim);
    OilSystem oil(1, sim, 20, 80);
    PropGovernor governor(sim, oil, 1, 2700);

    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    propeller.accept(publisher);
    governor.accept(publisher);
    const std::string bent = std::string(InternalDataPublisher::PREFIX) + "system.engine[1].prop/bent";
    ASSERT_EQ(host.ints.count(bent), 1u);
    // The bent state is offered for reading only.
    EXPECT_EQ(host.writable.count(bent), 0u);
    EXPECT_EQ(host.ints[bent](), 0);
    propeller.update(0.1f);
    EXPECT_EQ(host.ints[bent](), 1);

    governor.set_status(0.4f);
    SystemsRepairVisitor repair;
    propeller.accept(repair);
    governor.accept(repair);
    // The same entry reads 0 again without a further update or a new registration.
    EXPECT_EQ(host.ints[bent](), 0);
    EXPECT_FLOAT_EQ(governor.get_status(), 1.0f);

    Starter starter(sim, 0);
    PropellerAnimation animation(0, sim, starter);
    animation.accept(publisher);
    const std::string angle = std::string(InternalDataPublisher::PREFIX) + "system.engine[0].prop/rotation_angle_deg";
    ASSERT_EQ(host.floats.count(angle), 1u);
    // The animation has to copy the simulator's angle of 42 degrees in its update before the entry
    // can show it.
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    sim.set_value(DataId::flightmodel2_engines_engine_rotation_angle_deg, 0, 42);
    animation.update(0.1f);
    EXPECT_FLOAT_EQ(host.floats[angle](), 42.0f);
}
