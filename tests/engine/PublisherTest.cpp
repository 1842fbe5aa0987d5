/*
 * Checks that the parts of one engine reach the host under names that carry the engine's index.
 * Engine wires the parts together and hands a visitor to them in turn; InternalDataPublisher is
 * that visitor and registers entries with a recording host. The test then looks up the recorded
 * names, asks which may be written, calls one reader for its value and withdraws the publication.
 * Index 1 is used, so a part that fell back to index 0 would miss its expected name.
 */
#include <cmath>

#include "../manager/ManagerFixture.h"
#include "EngineFixture.h"
#include "core/ISystemVisitable.h"
#include "core/RatioProvider.h"
#include "core/ValueProvider.h"
#include "engine/ManifoldPressure.h"
#include "engine/MixtureHandle.h"
#include "engine/PowerManager.h"
#include "engine/PrimingBehavior.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// One engine's published parts, visited in order.
struct Engine : ISystemVisitable {
    // The 1 given to the cylinders, starter, mixture, pump, manifold and power has to agree in
    // them all, because the expected names contain engine[1]. The lines and the priming take no
    // number of their own; they are built on the cylinders.
    explicit Engine(ISimAdapter& sim)
        : cylinders(1, sim, 2700, 40000, true)
        , starter(sim, 1)
        , mixture(1, sim)
        , pump(1, mixture, power_source, sim, FuelPump::ELECTRIC_FUEL_PUMP)
        , lines(sim, cylinders, pump, feed)
        , priming(cylinders, feed, sim)
        , chain(25.0f)
        , map(sim, chain, cylinders, 29, 1)
        , power(sim, cylinders, 1, 180)
    {
    }
    void accept(ISystemVisitor& visitor) override
    {
        cylinders.accept(visitor);
        starter.accept(visitor);
        mixture.accept(visitor);
        pump.accept(visitor);
        lines.accept(visitor);
        priming.accept(visitor);
        map.accept(visitor);
        power.accept(visitor);
    }
    // Members are constructed in the order declared here, whatever the initializer list says. The
    // two ratios stand first because the pump, the lines and the priming are handed them, and
    // chain must stay ahead of map for the same reason.
    RatioProvider power_source;
    RatioProvider feed;
    Cylinders cylinders;
    Starter starter;
    MixtureHandle mixture;
    FuelPump pump;
    FuelSystem lines;
    PrimingBehavior priming;
    ValueProvider chain;
    ManifoldPressure map;
    PowerManager power;
};

class PublisherTest : public EngineFixture
{};

} // namespace

TEST_F(PublisherTest, EngineAndFuelPartsArePublishedUnderTheirIds)
{
    Engine engine(sim);
    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    engine.accept(publisher);
    const std::string p = InternalDataPublisher::PREFIX;
    for (const char* name :
         {"system.engine[1]/cht_f", "system.engine[1]/rpm", "system.engine[1].starter/rpm_ratio",
          "system.engine[1].starter/overheat_ratio", "system.engine[1].fuelpump/rpm_ratio",
          "system.engine[1].fuel/pressure_psi", "system.engine[1].fuel/fuel_in_lines_sec",
          "system.engine[1].fuel/vapor_ratio", "system.engine[1].mixture/user_ratio",
          "system.engine[1].priming/fuel_in_head_kg", "system.engine[1].manifold/map_inhg", "system.engine[1].power/hp",
          "system.engine[1].power/best_hp", "system.engine[1].power/ratio"}) {
        EXPECT_EQ(host.floats.count(p + name), 1u) << name;
    }
    for (const char* name :
         {"system.engine[1].starter/engaged", "system.engine[1].fuelpump/switch", "system.engine[1].fuelpump/on"}) {
        EXPECT_EQ(host.ints.count(p + name), 1u) << name;
    }
    EXPECT_EQ(host.writable.count(p + "system.engine[1].fuelpump/switch"), 1u);
    EXPECT_EQ(host.writable.count(p + "system.engine[1].mixture/user_ratio"), 1u);
    EXPECT_EQ(host.writable.count(p + "system.engine[1]/cht_f"), 0u);
    EXPECT_EQ(publisher.get_mixture_handle_count(), 1u);
    // The host holds a function instead of a number, so the reading happens at this call. 59 F is
    // 15 C (15 * 1.8 + 32).
    EXPECT_FLOAT_EQ(host.floats[p + "system.engine[1]/cht_f"](), 59.0f);

    publisher.unpublish();
    EXPECT_EQ(publisher.get_mixture_handle_count(), 0u);
}
