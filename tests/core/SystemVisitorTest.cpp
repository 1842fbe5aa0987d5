/*
 * Checks the visitors that walk over a set of systems: one that finds a part by type, one that
 * repairs and one that sets wear. A container or aircraft passes the visitor on to its parts, and
 * the visitor then changes or records each of them. The wear values come from Random, whose source
 * the tests replace with fixed numbers. That has to happen before a WearOutVisitor is built, since
 * it draws its preset in the constructor.
 */
#include <memory>
#include <vector>

#include "CoreFixture.h"
#include "core/system/GenericSystem.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/RandomFailure.h"
#include "core/SystemExtractor.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"
#include "TestAircraft.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

// A container of generic parts, as an aircraft definition would be.
class Container : public ISystemVisitable
{
public:
    void accept(ISystemVisitor& visitor) override
    {
        for (auto& part : parts) {
            part->accept(visitor);
        }
    }
    // The id also serves as the name. The returned reference stays valid as more parts are added,
    // because the vector moves only the pointers and not the parts they own.
    GenericSystem& add(ISimAdapter& sim, const char* id)
    {
        parts.emplace_back(new GenericSystem(sim, id, id));
        return *parts.back();
    }
    std::vector<std::unique_ptr<GenericSystem>> parts;
};

class SystemVisitorTest : public CoreFixture
{
protected:
    Container container;
};

} // namespace

TEST_F(SystemVisitorTest, VisitorOverridingNothingChangesNothing)
{
    GenericSystem& part = container.add(sim, "a");
    part.set_status(0.4f);
    ISystemVisitor nothing;
    nothing.beginVisit();
    container.accept(nothing);
    nothing.endVisit();
    EXPECT_FLOAT_EQ(part.get_status(), 0.4f);

    // A plain system without an accept of its own is invisible.
    TestSystem plain(sim);
    // The extractor walks the system in the same way as a container, but a TestSystem passes no
    // part on to the visitor, so nothing is found.
    SystemExtractor<GenericSystem> extractor(plain);
    EXPECT_EQ(extractor.extract(), nullptr);
}

TEST_F(SystemVisitorTest, ExtractorFindsTheLastPartOrLogsOnce)
{
    SystemExtractor<GenericSystem> none(container);
    EXPECT_EQ(none.extract(), nullptr);
    EXPECT_EQ(logger.count("SystemExtractor: Cannot find "), 1);
    EXPECT_EQ(logger.count(typeid(GenericSystem).name()), 1);

    container.add(sim, "first");
    GenericSystem& last = container.add(sim, "second");
    logger.clear();
    SystemExtractor<GenericSystem> extractor(container);
    // Each matching part replaces the one found before it, so with two of the same type the later
    // one is returned.
    EXPECT_EQ(extractor.extract(), &last);
    EXPECT_EQ(logger.count("SystemExtractor"), 0);
}

// Every kind of trace is laid down first: low status, a failure with its sim variable, hours past
// the overhaul and a booking. The repair has to undo them all.
TEST_F(SystemVisitorTest, RepairPutsPartsBackToNew)
{
    GenericSystem& failed = container.add(sim, "failed");
    failed.set_maximum_tbo_h(2000);
    failed.set_failure_status_level(0.5f);
    failed.set_failure_simvar(DataId::operation_failures_rel_lbrakes);
    failed.set_status(0.1f);
    // Status 0.1 lies under the failure level of 0.5, so this update makes the part fail. The
    // hours are run past zero afterwards, which shows that a failing part still counts them.
    failed.update(0.1f);
    failed.set_tbo_h(0);
    failed.set_is_running([] { return true; });
    failed.update(3600);
    ASSERT_TRUE(failed.is_failing());
    ASSERT_GT(failed.get_past_tbo_h(), 0.0);
    // Booked after the last update, so the job is still waiting when the repair reaches the part.
    failed.get_overhaul_action()->enqueue(clock);

    SystemsRepairVisitor repair;
    repair.beginVisit();
    container.accept(repair);
    repair.endVisit();
    EXPECT_FALSE(failed.is_failing());
    EXPECT_FLOAT_EQ(failed.get_status(), 1.0f);
    EXPECT_DOUBLE_EQ(failed.get_tbo_h(), 2000);
    EXPECT_EQ(failed.get_past_tbo_h(), 0.0);
    char buffer[IMessenger::BUFFER_SIZE] = "keep";
    EXPECT_EQ(failed.get_message(buffer), 0);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_lbrakes), 0);
    EXPECT_EQ(failed.get_overhaul_action()->get_start_time(), -1.0); // nothing stays booked
}

// The expected values fit a draw taken modulo the width of its span. For private old, 899 % 20 =
// 19 gives 0.80 + 0.19 = 0.99, and 899 % 300 = 299 gives 0.3 + 0.299 = 0.599. The draws sit on the
// edges of the spans to catch an error of one.
TEST_F(SystemVisitorTest, WearOutPresetsDrawTheirValues)
{
    struct Case {
        WornoutLevel level;
        unsigned draw;
        float status, share, gauge_min, gauge_max;
    };
    const Case cases[] = {
        {WORNOUT_BRAND_NEW, 7, 1.0f, 0.0f, 0.9f, 1.0f},       {WORNOUT_PRIVATE_NEW, 1209, 0.99f, 0.009f, 0.75f, 0.9f},
        {WORNOUT_PRIVATE_OLD, 300, 0.80f, 0.3f, 0.5f, 0.75f}, {WORNOUT_PRIVATE_OLD, 899, 0.99f, 0.599f, 0.5f, 0.75f},
        {WORNOUT_FLYING_CLUB, 450, 0.70f, 0.5f, 0.5f, 0.75f}, {WORNOUT_FLYING_CLUB, 449, 0.99f, 0.949f, 0.5f, 0.75f},
    };
    for (const auto& c : cases) {
        int draws = 0;
        Random::set_source([&] {
            ++draws;
            return c.draw;
        });
        WearOutVisitor wear(c.level);
        EXPECT_FLOAT_EQ(wear.get_worn_status(), c.status) << c.level << " draw " << c.draw;
        EXPECT_FLOAT_EQ(wear.get_used_share(), c.share) << c.level << " draw " << c.draw;
        EXPECT_FLOAT_EQ(wear.get_gauge_minimum(), c.gauge_min);
        EXPECT_FLOAT_EQ(wear.get_gauge_maximum(), c.gauge_max);
        // Four getters were called but only two draws were made, so the getters return stored
        // values. Brand new is fixed and draws nothing.
        EXPECT_EQ(draws, c.level == WORNOUT_BRAND_NEW ? 0 : 2);
    }
}

TEST_F(SystemVisitorTest, WearOutSetsHoursThenStatus)
{
    GenericSystem& engine_part = container.add(sim, "compressor");
    engine_part.set_maximum_tbo_h(2000);
    GenericSystem& no_tbo = container.add(sim, "pressurization");

    Random::set_source([] { return 450u; }); // flying club: status 0.7, used share 0.5
    WearOutVisitor wear(WORNOUT_FLYING_CLUB);
    container.accept(wear);
    // Half of 2000 h is used, so 1000 h are left. The part without a maximum has no hours to set
    // and takes only the status.
    EXPECT_DOUBLE_EQ(engine_part.get_tbo_h(), 1000);
    EXPECT_FLOAT_EQ(engine_part.get_status(), 0.7f);
    EXPECT_EQ(no_tbo.get_tbo_h(), 0.0);
    EXPECT_FLOAT_EQ(no_tbo.get_status(), 0.7f);

    // Wear is set and not added up: a second visitor replaces what the first one left.
    WearOutVisitor as_new(WORNOUT_BRAND_NEW);
    container.accept(as_new);
    EXPECT_DOUBLE_EQ(engine_part.get_tbo_h(), 2000);
    EXPECT_FLOAT_EQ(engine_part.get_status(), 1.0f);
}

namespace {

// Reaches the draws that the gauge and lamp overloads use.
class ExposedWearOut : public WearOutVisitor
{
public:
    using WearOutVisitor::draw_gauge_status;
    using WearOutVisitor::draw_lamp_status;
    using WearOutVisitor::WearOutVisitor;
};

} // namespace

// A gauge lies at draw / 100 of the way between its limits: 50 gives 0.75 + 0.5 * 0.15 = 0.825.
// The rows with 95 and 8 settle the lamp with one draw; after 94 and 7 another draw follows, hence
// their fifth entry.
TEST_F(SystemVisitorTest, WearOutGaugeAndLampDraws)
{
    struct Case {
        WornoutLevel level;
        std::vector<unsigned> draws; // the two preset draws first
        float gauge;
        float lamp;
    };
    const Case cases[] = {
        {WORNOUT_BRAND_NEW, {99, 0}, 0.999f, 1.0f},
        {WORNOUT_PRIVATE_NEW, {0, 0, 50, 4}, 0.825f, 0.9f},
        {WORNOUT_PRIVATE_OLD, {0, 0, 0, 95}, 0.5f, 0.04f}, // one lamp in twenty almost dead
        {WORNOUT_PRIVATE_OLD, {0, 0, 0, 94, 7}, 0.5f, 0.9f},
        {WORNOUT_FLYING_CLUB, {0, 0, 99, 8}, 0.7475f, 0.02f},
        {WORNOUT_FLYING_CLUB, {0, 0, 99, 7, 3}, 0.7475f, 0.4f},
    };
    for (const auto& c : cases) {
        size_t next = 0;
        Random::set_source([&] { return next < c.draws.size() ? c.draws[next++] : 0u; });
        ExposedWearOut wear(c.level);
        if (c.level == WORNOUT_BRAND_NEW) {
            next = 0;
        }
        // The gauge must be drawn before the lamp, as both take the next number from the same
        // list.
        EXPECT_FLOAT_EQ(wear.draw_gauge_status(), c.gauge) << c.level;
        EXPECT_FLOAT_EQ(wear.draw_lamp_status(), c.lamp) << c.level;
        EXPECT_EQ(next, c.level == WORNOUT_BRAND_NEW ? 1u : c.draws.size()) << c.level;
    }
}

TEST_F(SystemVisitorTest, WholeAircraftWornThenRepaired)
{
    struct Case {
        WornoutLevel level;
        unsigned draw;
        double hobbs_h;
        double tbo_h;
        float status;
    };
    const Case cases[] = {
        {WORNOUT_BRAND_NEW, 450, 0, 2000, 1.0f},
        {WORNOUT_FLYING_CLUB, 450, 1100, 1000, 0.7f}, // used share 0.5: 2000 h of it plus a tenth
        {WORNOUT_PRIVATE_OLD, 0, 0.3 * 2000 * 1.1, 1400, 0.8f},
    };
    for (const auto& c : cases) {
        Testing::TestAircraft aircraft(sim);
        aircraft.part = std::make_unique<GenericSystem>(sim, "Engine", "system.engine[0]");
        // The maximum must be set before the visitor comes, since both the hours left and the hour
        // meter are worked out from it. For private old, 0.3 * 2000 = 600 h used leaves 1400, and
        // the meter shows 660.
        aircraft.part->set_maximum_tbo_h(2000);
        Random::set_source([&] { return c.draw; });
        WearOutVisitor wear(c.level);
        aircraft.accept(wear);
        EXPECT_NEAR(aircraft.get_hobbs_seconds() / 3600, c.hobbs_h, 1e-3) << c.level;
        EXPECT_NEAR(aircraft.part->get_tbo_h(), c.tbo_h, 1e-3) << c.level;
        EXPECT_FLOAT_EQ(aircraft.part->get_status(), c.status) << c.level;

        // The repair reaches the part through the aircraft and leaves the hour meter alone.
        const double hobbs = aircraft.get_hobbs_seconds();
        SystemsRepairVisitor repair;
        aircraft.accept(repair);
        EXPECT_FLOAT_EQ(aircraft.part->get_status(), 1.0f);
        EXPECT_DOUBLE_EQ(aircraft.part->get_tbo_h(), 2000);
        EXPECT_DOUBLE_EQ(aircraft.get_hobbs_seconds(), hobbs);
    }
}
