/*
 * Checks what AircraftConfiguration does for its aircraft: the order of setup, the saved state,
 * the running hour meter and the kneeboard commands. Most tests drive a TestAircraft against a
 * fake simulator, feeding in values and commands and reading back calls, writes and handler
 * counts. The later tests turn to the factory, which makes an aircraft from a product id, and to
 * the registry of products. Init has to run before the kneeboard can be paged, while the commands
 * are registered as soon as the aircraft exists.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "FakeSimAdapter.h"
#include "FileTestSupport.h"
#include "TempDir.h"
#include "TestAircraft.h"
#include "aircraft/justflight/Arrow.h"
#include "aircraft/justflight/DR400.h"
#include "aircraft/justflight/TurboArrow.h"
#include "aircraft/laminar/C172SP.h"
#include "../core/CoreFixture.h"
#include "aircraft/AircraftRegistry.h"
#include "aircraft/WearOutVisitor.h"
#include "core/DataContainer.h"
#include "core/FileDataContainer.h"
#include "ui/MessageQueue.h"

namespace ZYR {
namespace {

using CoreTest::CoreFixture;
using Testing::TestAircraft;

class AircraftConfigurationTest : public CoreFixture
{
protected:
    void run_engine(bool running)
    {
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 2);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
        sim.set_value(DataId::flightmodel_engine_engn_running, 1, running ? 1 : 0);
    }
};

TEST_F(AircraftConfigurationTest, InitBuildsInItsOrderOnce)
{
    for (bool towing : {true, false}) {
        TestAircraft aircraft(sim);
        // Has to be set before init, which decides there whether setup_towing runs.
        aircraft.set_support_towing(towing);
        aircraft.init();
        // The second call must add nothing: the recorded list below names each step once. Without
        // towing only setup_towing drops out and the other steps keep their order.
        aircraft.init();
        const std::string expected = towing ? "create_systems;setup_weightandbalance;setup_kneeboard;setup_walkaround;"
                                              "setup_towing;register_messengers;"
                                            : "create_systems;setup_weightandbalance;setup_kneeboard;setup_walkaround;"
                                              "register_messengers;";
        EXPECT_EQ(aircraft.calls, expected) << "towing " << towing;
        EXPECT_EQ(aircraft.get_towing() != nullptr, towing);
        // The towing is a messenger whether or not it is supported.
        EXPECT_EQ(aircraft.get_message_queue().get_messenger_count(), 1u);
    }
}

TEST_F(AircraftConfigurationTest, StateRoundTripAndFSEconomyKey)
{
    TestAircraft aircraft(sim);
    aircraft.set_hobbs_seconds(3600.5);
    aircraft.set_fseconomy_aircraft_key("KEY-1");
    DataContainer saved;
    aircraft.save_state(saved);
    // Pins the saved text itself, with its key order and the ten decimals of the hours, so a
    // change of format shows up here even if loading still works.
    EXPECT_EQ(saved.to_string(),
              "aircraft.serialnumber=SN-1\naircraft.hobbs=3600.5000000000\naircraft.fseconomyid=KEY-1\n");

    // A second aircraft is used so that the values can only have come from the saved state. 3600.5
    // is exact in binary, which allows the plain equality below.
    TestAircraft other(sim);
    other.load_state(saved);
    EXPECT_EQ(other.get_hobbs_seconds(), 3600.5);
    EXPECT_STREQ(other.get_serial_number(), "SN-1");
    EXPECT_STREQ(other.get_fseconomy_aircraft_id(), "KEY-1");

    // A state without the key clears it; an empty key is not written.
    DataContainer without;
    without.set_double("aircraft.hobbs", 7.0);
    // The loaded state holds only the hours, so the key loaded before must be dropped rather than
    // left standing, while the hours are replaced by 7.
    other.load_state(without);
    EXPECT_STREQ(other.get_fseconomy_aircraft_id(), "");
    EXPECT_EQ(other.get_hobbs_seconds(), 7.0);
    DataContainer again;
    other.save_state(again);
    EXPECT_FALSE(again.has_key("aircraft.fseconomyid"));
}

// The serial number and the economy's key are texts, kept whatever number they begin with,
// or are, as the state file on disk holds them, and saved back as they were.
TEST_F(AircraftConfigurationTest, TextsThatBeginLikeNumbersAreKept)
{
    ZYRTest::TempDir dir;
    const std::string path = dir.path() + "/status.prf";
    // Each text is, or begins like, something a number parser accepts: nan and inf in several
    // spellings, an exponent as in 1E45, or a hexadecimal float. Treating one as a number would
    // lose or change its letters.
    for (const char* text : {"Nancy", "Nancy-2", "INF0AB", "1E45F00D", "0x1p200", "nan", "-nan"}) {
        {
            // The inner block closes the stream, so the text is on disk before load opens the same
            // path.
            std::ofstream file(path, std::ios::trunc);
            file << "aircraft.serialnumber=" << text << "\naircraft.fseconomyid=" << text << "\n";
        }
        FileDataContainer state;
        ASSERT_TRUE(state.load(path.c_str())) << text;
        TestAircraft aircraft(sim);
        aircraft.load_state(state);
        EXPECT_STREQ(aircraft.get_serial_number(), text);
        EXPECT_STREQ(aircraft.get_fseconomy_aircraft_id(), text);
        FileDataContainer saved;
        aircraft.save_state(saved);
        ASSERT_TRUE(saved.save(path.c_str()));
        const std::string written = ZYRTest::read_file(path);
        // The leading newline makes this match a whole line, so "nan" is not found inside another
        // value. The input written above begins with this key and has no newline before it, so a
        // match also shows that the file was rewritten.
        EXPECT_NE(written.find(std::string("\naircraft.serialnumber=") + text + "\n"), std::string::npos) << written;
    }
}

TEST_F(AircraftConfigurationTest, HobbsCountsRunningTimeAndWritesHostUnlessSuppressed)
{
    struct Case {
        bool running;
        bool paused;
        bool suppressed;
        double hobbs;
        int host_writes;
    };
    // An update of half a second adds 0.5 only while an engine runs and the simulator is not
    // paused. The host is written even when nothing was added. Suppression stops that write but
    // not the count, hence 0.5 hours-meter seconds with 0 writes in the last row.
    const Case cases[] = {
        {true, false, false, 0.5, 1},
        {false, false, false, 0.0, 1},
        {true, true, false, 0.0, 1},
        {true, false, true, 0.5, 0},
    };
    for (const Case& c : cases) {
        // A new simulator for each case keeps write_count from including the writes of earlier
        // cases.
        FakeSimAdapter host;
        host.set_value(DataId::aircraft_engine_acf_num_engines, 2);
        // Only the second of the two engines is set, so the meter has to look beyond the first one
        // to find a running engine.
        host.set_value(DataId::flightmodel_engine_engn_running, 1, c.running ? 1 : 0);
        host.set_paused(c.paused);
        TestAircraft aircraft(host);
        if (c.suppressed) {
            aircraft.suppress_default_hobbs_dref_update();
        }
        aircraft.update(0.5f);
        EXPECT_DOUBLE_EQ(aircraft.get_hobbs_seconds(), c.hobbs) << c.running << c.paused << c.suppressed;
        EXPECT_EQ(host.write_count(DataId::time_hobbs_time), c.host_writes);
        if (c.host_writes > 0) {
            EXPECT_FLOAT_EQ(static_cast<float>(host.value(DataId::time_hobbs_time)), static_cast<float>(c.hobbs));
        }
    }
}

TEST_F(AircraftConfigurationTest, KneeboardCommandsActOnBeginOnlyAndAreHandled)
{
    TestAircraft aircraft(sim);
    aircraft.init();
    Kneeboard& kneeboard = aircraft.get_kneeboard();
    // The later phases of a key press must leave the board where it is, yet still report the
    // command as handled.
    for (auto phase : {ISimAdapter::COMMAND_CONTINUE, ISimAdapter::COMMAND_END}) {
        EXPECT_EQ(sim.fire(CommandId::kneeboard_next_section, phase), ISimAdapter::COMMAND_HANDLED);
        EXPECT_EQ(sim.fire(CommandId::kneeboard_next_page, phase), ISimAdapter::COMMAND_HANDLED);
    }
    EXPECT_EQ(kneeboard.get_current_section_index(), 0u);
    EXPECT_EQ(kneeboard.get_current_section()->get_current_page_index(), 0u);

    // The steps build on one another, so each row starts from the position the row before left.
    // Paging stops at the ends: a next from page 2 stays on 2. Each section remembers its own
    // page, which is why going back from section 1 returns to page 1 of section 0 and not to page
    // 0.
    const struct {
        CommandId id;
        unsigned section;
        unsigned page;
    } steps[] = {
        {CommandId::kneeboard_next_page, 0, 1},    {CommandId::kneeboard_next_page, 0, 2},
        {CommandId::kneeboard_next_page, 0, 2},    {CommandId::kneeboard_prev_page, 0, 1},
        {CommandId::kneeboard_next_section, 1, 0}, {CommandId::kneeboard_next_section, 1, 0},
        {CommandId::kneeboard_prev_section, 0, 1}, {CommandId::kneeboard_prev_section, 0, 1},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(sim.fire(step.id, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
        EXPECT_EQ(kneeboard.get_current_section_index(), step.section);
        EXPECT_EQ(kneeboard.get_current_section()->get_current_page_index(), step.page);
    }
}

TEST_F(AircraftConfigurationTest, DestructionUnregistersTheKneeboardCommands)
{
    {
        TestAircraft aircraft(sim);
        // There is no call to init here, so the handler must come from construction, and exactly
        // one of it.
        EXPECT_EQ(sim.handler_count(CommandId::kneeboard_prev_page), 1);
    }
    for (CommandId id : {CommandId::kneeboard_next_section, CommandId::kneeboard_prev_section,
                         CommandId::kneeboard_next_page, CommandId::kneeboard_prev_page}) {
        // The aircraft has left its scope while the simulator lives on; a handler still registered
        // would point at a destroyed object.
        EXPECT_EQ(sim.handler_count(id), 0);
    }
}

TEST_F(AircraftConfigurationTest, UninstallableFollowsAnOverriddenInstallable)
{
    TestAircraft aircraft(sim);
    aircraft.installable = false;
    // Only installable is changed, so the false answer shows that uninstallable is derived from
    // it.
    EXPECT_FALSE(aircraft.is_system_uninstallable());
    // Filled beforehand to show that a supported system overwrites the buffer with an empty text
    // instead of leaving the old reason in place.
    char reason[AircraftConfiguration::REASON_SIZE] = "old";
    aircraft.unsupported_reason.clear();
    EXPECT_TRUE(aircraft.is_system_supported(reason));
    EXPECT_STREQ(reason, "");
}

TEST_F(AircraftConfigurationTest, FactoryGivesEachDefinedProductItsClassAndNullOtherwise)
{
    using Made = std::function<bool(const AircraftConfiguration&)>;
    // The argument is a typed null pointer that serves only to name a class; no object is made
    // from it. The returned check yields false for an aircraft of another class, because the
    // pointer form of dynamic_cast gives null.
    const auto is = [](auto* typed) -> Made {
        using T = std::remove_pointer_t<decltype(typed)>;
        return [](const AircraftConfiguration& made) { return dynamic_cast<const T*>(&made) != nullptr; };
    };
    // An empty Made marks an id for which the factory must return null and log one message.
    const struct {
        ProductId id;
        Made made;
    } cases[] = {
        {LAMINAR_C172, is(static_cast<XPlane::Laminar::C172SP*>(nullptr))},
        {JUSTFLIGHT_ARROW, is(static_cast<XPlane::JustFlight::Arrow*>(nullptr))},
        {JUSTFLIGHT_TURBO_ARROW, is(static_cast<XPlane::JustFlight::TurboArrow*>(nullptr))},
        {JUSTFLIGHT_DR400, is(static_cast<XPlane::JustFlight::DR400*>(nullptr))},
        {static_cast<ProductId>(18), nullptr},
        {PRODUCT_NONE, nullptr},
        {static_cast<ProductId>(99), nullptr},
    };
    for (const auto& c : cases) {
        // Needed because the count below is per case; without it the second unknown id would find
        // two messages.
        logger.clear();
        // Takes ownership of the raw pointer the factory returns, so each aircraft is destroyed
        // before the next is made.
        const std::unique_ptr<AircraftConfiguration> made(AircraftConfiguration::from_product_id(c.id, sim));
        if (c.made) {
            ASSERT_NE(made, nullptr) << c.id;
            EXPECT_TRUE(c.made(*made)) << c.id;
            EXPECT_EQ(logger.count("unknown configuration"), 0) << c.id;
        } else {
            EXPECT_EQ(made, nullptr) << c.id;
            EXPECT_EQ(logger.count("AircraftConfiguration: unknown configuration\n"), 1) << c.id;
        }
    }
}

// The installer recognises packages and the factory makes definitions from the
// same rows: each package once, under one name.
TEST_F(AircraftConfigurationTest, TheRegistryHoldsEachPackageOnceUnderOneName)
{
    std::set<std::string> names;
    // Relies on the product ids between these two being consecutive. A product added outside them
    // leaves the registry larger than the set of names and fails the size check below, so the
    // bounds must move with it.
    for (int i = CARENADO_TC210M_V3; i <= JUSTFLIGHT_DR400; ++i) {
        const ProductId id = static_cast<ProductId>(i);
        const AircraftRegistry::Product* product = AircraftRegistry::find(id);
        ASSERT_NE(product, nullptr) << i;
        // The second member of insert's result is false for a name already in the set, which
        // catches two products sharing one name.
        EXPECT_TRUE(names.insert(product->name).second) << product->name;
        // Pointers are compared, so looking up by name and by id must reach the very same row, not
        // an equal copy.
        EXPECT_EQ(AircraftRegistry::find(product->name), product);
    }
    EXPECT_EQ(AircraftRegistry::get_products().size(), names.size());
    EXPECT_EQ(AircraftRegistry::find(PRODUCT_NONE), nullptr);
    EXPECT_EQ(AircraftRegistry::find("laminar c172"), nullptr);
}

TEST_F(AircraftConfigurationTest, WearOutSetsTheHourMeterFromTheUsedShare)
{
    TestAircraft aircraft(sim);
    WearOutVisitor visitor(WORNOUT_FLYING_CLUB);
    aircraft.accept(visitor);
    // Repeats the calculation in float, and only the factor 1.1 is applied in double. Keep that
    // order, since the comparison below allows almost no rounding difference. A share of 0.5 would
    // give 3,600,000 seconds and a meter of 3,960,000.
    const float seconds = visitor.get_used_share() * 2000.0f * 3600.0f;
    EXPECT_DOUBLE_EQ(aircraft.get_hobbs_seconds(), static_cast<double>(seconds) * 1.1);
    // A used share of zero would satisfy the line above with nothing worn, so the meter must also
    // have moved.
    EXPECT_GT(aircraft.get_hobbs_seconds(), 0.0);
}

} // namespace
} // namespace ZYR
