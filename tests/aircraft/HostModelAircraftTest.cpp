/*
 * Checks aircraft whose systems the host itself models, so the definition adds little more than a
 * kneeboard and an hour meter. Each case builds its aircraft through the product factory on a fake
 * host, then looks at its identity, what init builds, what a visit reaches, what frames write, the
 * refused automatic start and a saved state. The kneeboard and charts need init, and the charts
 * also need package files, which the fixture hands to the fake before any aircraft is built.
 * Settings are shared by the process, so they are dropped around each test. A last test runs
 * without package files.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "aircraft/justflight/Arrow.h"
#include "aircraft/justflight/DR400.h"
#include "aircraft/justflight/TurboArrow.h"
#include "aircraft/laminar/C172SP.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/ISystemVisitor.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardSection.h"
#include "ui/MessageQueue.h"

namespace ZYR {
namespace {

// The page count is the total over all sections of the kneeboard, not that of one book.
struct Case {
    ProductId product;
    const char* name;
    const char* friendly_id;
    unsigned pages;
};

// The friendly ids also name the test cases, so they must still differ once spaces and signs are
// taken out.
const Case mCases[] = {
    {LAMINAR_C172, "Cessna 172SP", "Laminar C172 XP11", 16},
    {JUSTFLIGHT_ARROW, "Piper P28R-201 Arrow III", "JustFlight Arrow XP11", 43},
    {JUSTFLIGHT_TURBO_ARROW, "Piper P28R-201T Turbo Arrow", "JustFlight Turbo Arrow XP11", 45},
    {JUSTFLIGHT_DR400, "Robin DR400", "JustFlight DR400 XP11", 18},
};

// Counts what a visit reaches: the configuration, and any engine model or part.
class CountingVisitor : public ISystemVisitor
{
public:
    using ISystemVisitor::visit;
    // Counted apart from the rest, so a test can tell the one expected visit from an engine or
    // system that should not be there.
    void visit(AircraftConfiguration&) override { ++configurations; }
    void visit(EngineConfiguration&) override { ++others; }
    void visit(GenericSystem&) override { ++others; }
    void visit(CustomSlider&) override { ++others; }

    int configurations = 0;
    int others = 0;
};

class HostModelAircraftTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        // Tests here read settings at their defaults, so values left by an earlier test must go
        // first.
        GeneralSettings::destroy_instance();
        sim.set_files_adapter(&files);
    }
    void TearDown() override { GeneralSettings::destroy_instance(); }
    // The caller owns the result. Each call builds a new definition on the same fake host, so two
    // aircraft in one test share its values but not their own state.
    std::unique_ptr<AircraftConfiguration> create()
    {
        return std::unique_ptr<AircraftConfiguration>(AircraftConfiguration::from_product_id(GetParam().product, sim));
    }
    static unsigned page_count(const Kneeboard& kneeboard)
    {
        unsigned pages = 0;
        for (const KneeboardSection* section : kneeboard.get_sections()) {
            pages += static_cast<unsigned>(section->get_pages().size());
        }
        return pages;
    }

    // The aircraft are locals of the test bodies and go before these members, so they can use the
    // fake and the files to their end.
    FakeSimAdapter sim;
    ZYRTest::PackageFiles files;
    ZYRTest::LogCapture logger;
};

TEST_P(HostModelAircraftTest, IdentityAndBaseDefaultsWithNoSystemBeforeInit)
{
    const auto aircraft = create();
    ASSERT_NE(aircraft, nullptr);
    EXPECT_STREQ(aircraft->name(), GetParam().name);
    EXPECT_STREQ(aircraft->friendly_id(), GetParam().friendly_id);
    EXPECT_STREQ(aircraft->installation_hint_id(), "");
    EXPECT_STREQ(aircraft->get_serial_number(), " /// ");
    EXPECT_EQ(aircraft->get_build_number(), 0u);
    EXPECT_FLOAT_EQ(aircraft->get_landing_max_reward(), 250.0f);
    EXPECT_FLOAT_EQ(aircraft->get_flight_hour_max_reward(), 500.0f);
    EXPECT_FLOAT_EQ(aircraft->get_bank_account_initial_amount(), 10000.0f);
    EXPECT_FALSE(aircraft->is_experimental_fm_supported());
    EXPECT_FALSE(aircraft->is_towing_supported());
    EXPECT_EQ(aircraft->get_towing(), nullptr);
    EXPECT_FALSE(aircraft->is_initialised());
    // The kneeboard is filled by init, not by the constructor, so it can be asked for before then
    // but holds nothing.
    EXPECT_TRUE(aircraft->get_kneeboard().is_empty());
}

TEST_P(HostModelAircraftTest, InitBuildsTheKneeboardOnceAndNothingElse)
{
    const auto aircraft = create();
    aircraft->init();
    // The second call must add nothing: sections built twice would break the counts below.
    aircraft->init();
    const Kneeboard& kneeboard = aircraft->get_kneeboard();
    EXPECT_EQ(kneeboard.get_sections().size(), 3u);
    EXPECT_EQ(page_count(kneeboard), GetParam().pages);
    EXPECT_TRUE(aircraft->get_hotspot_positions_list().size() <= 1u) << "the towing's position at most";
    // Only the towing, which every configuration has.
    EXPECT_EQ(aircraft->get_message_queue().get_messenger_count(), 1u);
    // With the package files in place, the line about a missing kneeboard must not appear.
    EXPECT_EQ(logger.count("kneeboard stays empty"), 0);

    // The settings these aircraft are named for stay hidden at their defaults.
    GeneralSettings& settings = *GeneralSettings::get_instance();
    EXPECT_TRUE(settings.get_setting(SettingsId::arrow_correct_pitch));
    EXPECT_EQ(settings.get_int_setting(SettingsId::p_factor_ratio), 100);
    EXPECT_EQ(settings.get_int_setting(SettingsId::pitch_down_on_stall_ratio), 100);
    for (SettingsId id :
         {SettingsId::arrow_correct_pitch, SettingsId::p_factor_ratio, SettingsId::pitch_down_on_stall_ratio}) {
        EXPECT_FALSE(settings.is_setting_visible(id));
    }
}

TEST_P(HostModelAircraftTest, VisitReachesOnlyTheConfigurationAndFramesWriteOnlyTheHobbsTime)
{
    const auto aircraft = create();
    aircraft->init();
    aircraft->on_enable();
    CountingVisitor visitor;
    aircraft->accept(visitor);
    EXPECT_EQ(visitor.configurations, 1);
    // Any engine model or system added to one of these definitions shows up here.
    EXPECT_EQ(visitor.others, 0);

    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    // The hour meter counts while an engine runs, so the first engine is set running before the
    // frames.
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    for (int frame = 0; frame < 100; ++frame) {
        aircraft->update(0.5f);
    }
    // 100 frames of 0.5 s are 50 s.
    EXPECT_DOUBLE_EQ(aircraft->get_hobbs_seconds(), 50.0);
    // Compared as a whole list, so a write to any other item fails, including one made by init or
    // on_enable.
    EXPECT_EQ(sim.written_ids(), std::vector<DataId>{DataId::time_hobbs_time});
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(DataId::time_hobbs_time)), 50.0f);
    aircraft->on_disable();
}

TEST_P(HostModelAircraftTest, AutostartSaysItCannotAndDoesNothing)
{
    const auto aircraft = create();
    aircraft->init();
    // Calls and lines from init are cleared, so what is checked below comes from the start request
    // alone. Writes are not cleared, so the last check covers init too.
    sim.clear_command_calls();
    logger.clear();
    aircraft->autostart();
    EXPECT_EQ(logger.lines(), "no automatic start for this aircraft\n");
    EXPECT_TRUE(sim.command_calls().empty());
    EXPECT_TRUE(sim.written_ids().empty());
}

TEST_P(HostModelAircraftTest, StateSurvivesAFreshDefinitionUnchanged)
{
    const auto aircraft = create();
    aircraft->init();
    // Two hours and a quarter of a second. A quarter is exact in binary, so the saved text and the
    // value read back can be compared without a tolerance.
    aircraft->set_hobbs_seconds(7200.25);
    DataContainer first;
    aircraft->save_state(first);
    EXPECT_EQ(first.to_string(), "aircraft.serialnumber= /// \naircraft.hobbs=7200.2500000000\n");

    const auto fresh = create();
    fresh->init();
    // Loaded into a new definition, so the values can come just from the saved state and not from
    // what the first aircraft still holds.
    fresh->load_state(first);
    DataContainer second;
    fresh->save_state(second);
    EXPECT_EQ(second.to_string(), first.to_string());
    EXPECT_STREQ(fresh->get_serial_number(), " /// ");
    EXPECT_DOUBLE_EQ(fresh->get_hobbs_seconds(), 7200.25);
}

INSTANTIATE_TEST_SUITE_P(FourAircraft, HostModelAircraftTest, ::testing::ValuesIn(mCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             // gtest takes no spaces or signs in a case name, so just letters and
                             // digits are kept: "Laminar C172 XP11" becomes "LaminarC172XP11".
                             for (const char* c = info.param.friendly_id; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

// Without the host's files the charts have nowhere to come from: the books
// that need them stay empty, with a line saying why.
TEST(HostModelAircraftWithoutFilesTest, ChartBooksStayEmptyWithALine)
{
    // No files adapter is set on this fake, which is the condition under test.
    FakeSimAdapter sim;
    ZYRTest::LogCapture logger;
    XPlane::JustFlight::DR400 dr400(sim);
    dr400.init();
    EXPECT_TRUE(dr400.get_kneeboard().is_empty());
    // The line is expected once, with the aircraft's name in it.
    EXPECT_EQ(logger.count("Robin DR400: no package files, the kneeboard stays empty\n"), 1);
    XPlane::Laminar::C172SP c172(sim);
    c172.init();
    // This kneeboard has content that does not come from the package files, so it is not left
    // empty.
    EXPECT_FALSE(c172.get_kneeboard().is_empty());
    // This test has no fixture to drop the settings for it.
    GeneralSettings::destroy_instance();
}

} // namespace
} // namespace ZYR
