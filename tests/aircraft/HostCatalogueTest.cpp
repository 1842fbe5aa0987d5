// Every host item and command an aircraft definition touches while it is built, flown,
// started, saved and visited is one the stand-in host knows: on its catalogue, or among the
// package's own items of the test package. Otherwise the end-to-end runs would miss it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "CatalogueNames.h"
#include "DataRefName.h"
#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "VisitOrder.h"
#include "aircraft/AircraftConfiguration.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"
#include "host/CommandTable.h"
#include "host/DataRefTable.h"

namespace ZYR {
namespace {

// Text shorter than the prefix gives false, since the search then finds nothing.
bool starts_with(const std::string& text, const char* prefix)
{
    // Searching backwards from position 0 can match just at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

// The package is both a directory under tests/packages and the name of the test case, so it must
// keep to letters, digits and underscores, which is what gtest takes in a name.
struct Row {
    ProductId product;
    const char* package;
};

class HostCatalogueTest : public ::testing::TestWithParam<Row>
{
protected:
    // Settings are shared by the whole process: dropping them here keeps one case's settings out
    // of the next.
    HostCatalogueTest() { GeneralSettings::destroy_instance(); }
    ~HostCatalogueTest() override
    {
        // The destructor's body runs before the members go, so pending lines are flushed while the
        // log capture still exists.
        Log::flush_pending();
        GeneralSettings::destroy_instance();
    }

    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    ZYRTest::FakeCamera camera;
    FakeSimAdapter sim;
};

TEST_P(HostCatalogueTest, EveryItemAndCommandTheDefinitionUsesIsKnownToTheStandIn)
{
    const std::string package = std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().package;
    std::set<std::string> items = ZYRTest::catalogue_names(ZYR_SOURCE_DIR "/sdk/catalogue/datarefs.tsv");
    const std::set<std::string> own = ZYRTest::catalogue_names(package + "/standin/datarefs.tsv");
    // A mistyped package directory stops the case here, before it could show up as a list of
    // unknown items.
    ASSERT_FALSE(own.empty()) << package;
    items.insert(own.begin(), own.end());
    const std::set<std::string> commands = ZYRTest::catalogue_names(ZYR_SOURCE_DIR "/sdk/catalogue/commands.tsv");

    sim.set_files_adapter(&files);
    sim.set_sim_camera(&camera);
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    {
        // The inner scope ends the aircraft before the ids are gathered, so what its destructor
        // touches is checked too.
        std::unique_ptr<AircraftConfiguration> aircraft(
            AircraftConfiguration::from_product_id(GetParam().product, sim));
        ASSERT_NE(aircraft, nullptr);
        aircraft->init();
        aircraft->on_enable();
        // Sixty frames of 0.1 s make 6 s of flight. The start is asked for after ten updates, at 1
        // s, which leaves fifty for what it sets going.
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == 10) {
                aircraft->autostart();
            }
            aircraft->update(0.1f);
            sim.advance_time(0.1);
        }
        DataContainer state;
        aircraft->save_state(state);
        // Loading back what was just saved runs the load path as well, so the items it touches
        // join the ones checked.
        aircraft->load_state(state);
        ZYRTest::VisitOrder order;
        aircraft->accept(order);
        aircraft->on_disable();
    }

    std::set<DataId> used;
    for (const std::vector<DataId>& ids : {sim.read_ids(), sim.written_ids()}) {
        used.insert(ids.begin(), ids.end());
    }
    // An aircraft that did next to nothing would pass with little checked, so a least number of
    // items is asked for.
    EXPECT_GT(used.size(), 50u);
    for (DataId id : used) {
        const char* name = ZYRTest::dataref_name(id);
        // This must stop the test: the null name would go into a std::string just below.
        ASSERT_NE(name, nullptr) << "unbound DataId " << id;
        // The camera-shake plug-in's items come with that plug-in, not with the host.
        if (!starts_with(name, "tavermond/kelvorth/")) {
            EXPECT_EQ(items.count(name), 1u) << name << " (" << id << ")";
        }
    }
    for (const CommandBinding* table : {mHostCommands, mCustomCommands}) {
        // The tables are plain arrays that carry no size, so the count is picked by which table
        // this is.
        const std::size_t count = table == mHostCommands ? mHostCommandCount : mCustomCommandCount;
        for (std::size_t i = 0; i < count; ++i) {
            const CommandBinding& command = table[i];
            // A command counts as used when it has a handler or was called, once or as a start.
            // The other rows of the tables are not held against the catalogue.
            const bool used_command = sim.handler_count(command.id) > 0 ||
                sim.call_count(FakeSimAdapter::CallKind::once, command.id) > 0 ||
                sim.call_count(FakeSimAdapter::CallKind::start, command.id) > 0;
            // The plug-in publishes its own commands.
            if (used_command && !starts_with(command.name, "tavermond/zyr/")) {
                EXPECT_EQ(commands.count(command.name), 1u) << command.name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Packages, HostCatalogueTest,
                         ::testing::Values(Row{CARENADO_BONANZA_F33_V3, "carenado_bonanza_f33_v3"},
                                           Row{CARENADO_BONANZA_F33_V4, "carenado_bonanza_f33_v4"},
                                           Row{CARENADO_BONANZA_V35B_V3, "carenado_bonanza_v35b_v3"}),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.package); });

} // namespace
} // namespace ZYR
