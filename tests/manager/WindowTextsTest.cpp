// Every window the plug-in opens for each aircraft, drawn on the stand-in host: no text
// leaves its control or its window, runs into another control, is cut, or reads at less
// than 4.5:1 on what is drawn behind it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DrawingManagerFixture.h"
#include "TextLayoutCheck.h"
#include "aircraft/AircraftConfiguration.h"
#include "aircraft/AircraftRegistry.h"
#include "core/GeneralSettings.h"
#include "core/SettingsId.h"
#include "economy/Menu.h"
#include "host/DataRefTable.h"
#include "host/INavDataAdapter.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardSection.h"
#include "walkaround/ui/WalkAround.h"
#include "FakeCamera.h"

namespace ZYR::ManagerTest {
namespace {

// A test package under tests/packages, or a package without one.
struct Case {
    // Used as the test name suffix at the bottom of the file, so it must be unique in the table
    // and made of letters, digits and underscores only, as GoogleTest requires.
    const char* name;
    const char* package;         // folder below tests/packages, or null
    const char* product;         // the package's name when it has no test package
    const char* notes = nullptr; // instead of the package's aircraft notes
};

// A row needs either a package folder or a product name, since product_name() returns the second
// when the first is null. One folder may appear in two rows when only the notes differ, which runs
// the same data with other aircraft notes.
const std::vector<Case> mCases = {
    {"tc210m_v3", "carenado_tc210m_v3", nullptr},
    {"tc210m_v4", "carenado_tc210m_v4", nullptr},
    {"bonanza_f33_v3", "carenado_bonanza_f33_v3", nullptr},
    {"bonanza_f33_v4", "carenado_bonanza_f33_v4", nullptr},
    {"bonanza_v35b_v3", "carenado_bonanza_v35b_v3", nullptr},
    {"baron_b58_v3", "carenado_baron_b58_v3", nullptr},
    {"baron_b58_v4", "carenado_baron_b58_v4", nullptr},
    {"pc12", "carenado_pc12", nullptr},
    {"super_cub", "asdg_super_cub", nullptr},
    {"super_cub_x340_floats", "asdg_super_cub", nullptr, "ASDG Piper PA-18 Super Cub X340 float"},
    {"laminar_c172", nullptr, "Laminar C172"},
    {"laminar_b58", "laminar_b58", nullptr},
    {"sf260", "dastrel_sf260", nullptr},
    {"kodiak", "thranda_kodiak", nullptr},
    {"kodiak_amphibian", "thranda_kodiak_amphibian", nullptr},
    {"turbo_porter", "thranda_turbo_porter", nullptr},
    {"beaver", "thranda_beaver", nullptr},
    {"beaver_seaplane", "thranda_beaver_seaplane", nullptr},
    {"arrow", nullptr, "JustFlight Arrow"},
    {"turbo_arrow", nullptr, "JustFlight Turbo Arrow"},
    {"dr400", nullptr, "JustFlight DR400"},
};

// The package must not be null here; callers check for that first.
std::string package_dir(const Case& c)
{
    return std::string(ZYR_SOURCE_DIR) + "/tests/packages/" + c.package;
}

// The name under "config" in the test package's configuration file.
std::string product_name(const Case& c)
{
    if (c.package == nullptr)
        return c.product;
    // A line counts only when it starts with "config=", and substr(7) drops exactly those seven
    // characters, so "config=Foo" gives "Foo". The first such line wins.
    std::ifstream in(package_dir(c) + "/plugins/ZYR/data/configuration.cfg");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("config=", 0) == 0)
            return line.substr(7);
    // A file that is missing or has no such line ends here, and start() then looks up an empty
    // name in the registry.
    return "";
}

// Looks through the host's table first and then the plug-in's own, so a name in both resolves to
// the host's id. The returned id means something only when found comes back true.
DataId find_id(const std::string& name, bool* found)
{
    for (std::size_t i = 0; i < mHostDataRefCount; ++i)
        if (name == mHostDataRefs[i].name) {
            *found = true;
            return mHostDataRefs[i].id;
        }
    for (std::size_t i = 0; i < mCustomDataRefCount; ++i)
        if (name == mCustomDataRefs[i].name) {
            *found = true;
            return mCustomDataRefs[i].id;
        }
    *found = false;
    return DataId{};
}

struct Airport : INavDataAdapter {
    // The four letters and their terminator take 5 of the 8 bytes allowed.
    void get_nearest_airport_icao(char* out) const override { std::snprintf(out, 8, "LFPG"); }
    bool is_valid_airport_icao(char*) const override { return true; }
};

// Images from the plug-in's own folder; settings and states in the test's.
class PackageImagesFolder : public FolderFilesAdapter
{
public:
    using FolderFilesAdapter::FolderFilesAdapter;
    // Only image paths are redirected to the source tree; whatever else the base class answers
    // still starts from the folder given to its constructor.
    void get_image_path(char* out, std::size_t size, const char* name) const override
    {
        std::snprintf(out, size, "%s/data/images/%s", ZYR_SOURCE_DIR, name);
    }
};

class WindowTextsTest : public DrawingManagerFixture, public ::testing::WithParamInterface<Case>
{
protected:
    WindowTextsTest()
        : DrawingManagerFixture(1920, 1080)
    {
    }
    void SetUp() override
    {
        // The base set-up comes first because the layout check is built on *graphics. The
        // aircraft's values are written last here, and still before start() creates the manager
        // that reads them.
        DrawingManagerFixture::SetUp();
        layout = std::make_unique<ZYRTest::TextLayoutCheck>(*graphics);
        sim.set_files_adapter(&images);
        sim.set_navdata_adapter(&airport);
        sim.set_sim_camera(&camera);
        park();
    }
    void release() override { layout.reset(); }

    // Parked with engines off, with the values of the package's aircraft file.
    void park()
    {
        // Defaults for a package without a data file: one engine, two tanks holding 60 each,
        // standing on the ground. They are written before the file is read, so a value in the file
        // replaces them.
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
        sim.set_array(DataId::flightmodel_weight_m_fuel, {60, 60});
        sim.set_value(DataId::aircraft_weight_acf_m_empty, 900);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
        if (GetParam().package == nullptr)
            return;
        // Each line holds tab-separated name, type, count and writable columns, then the values.
        // Count and writable are read only to move past them; the last getline takes the remainder
        // of the line, further tabs included.
        std::ifstream in(package_dir(GetParam()) + "/standin/datarefs.tsv");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string name, type, count, writable;
            std::getline(fields, name, '\t');
            std::getline(fields, type, '\t');
            std::getline(fields, count, '\t');
            std::getline(fields, writable, '\t');
            std::string rest;
            std::getline(fields, rest);
            // Notes and description are text with setters of their own, so they are handled before
            // the lookup by id. Notes given in the case table win over those in the file.
            if (name == "sim/aircraft/view/acf_notes") {
                sim.set_plane_notes(GetParam().notes != nullptr ? GetParam().notes : rest);
                continue;
            }
            if (name == "sim/aircraft/view/acf_descrip") {
                sim.set_plane_descr(rest);
                continue;
            }
            bool found = false;
            const DataId id = find_id(name, &found);
            // Names in neither table are passed over, and so are byte types, because the code
            // below reads numbers only.
            if (!found || type.find("byte") != std::string::npos)
                continue;
            std::istringstream numbers(rest);
            std::vector<double> values;
            // Reading stops at the first item that is not a number: "1 2 x 3" gives 1 and 2.
            for (double v; numbers >> v;)
                values.push_back(v);
            // A type with brackets takes the whole list; a single value takes the first number,
            // and with none on the line the earlier value stays.
            if (type.find("[]") != std::string::npos)
                sim.set_array(id, values);
            else if (!values.empty())
                sim.set_value(id, values.front());
        }
    }

    void start()
    {
        const AircraftRegistry::Product* product = AircraftRegistry::find(product_name(GetParam()));
        ASSERT_NE(product, nullptr) << product_name(GetParam());
        ASSERT_NE(product->create, nullptr);
        setup.product = product->id;
        manager = std::make_unique<SystemManager>(
            sim, [](ProductId id, ISimAdapter& adapter) { return AircraftRegistry::find(id)->create(adapter); });
        manager->on_enable();
        // One update runs before the configuration and the menu are asked for, and both must exist
        // by then.
        manager->update(0.1f);
        ASSERT_NE(manager->get_configuration(), nullptr);
        ASSERT_NE(manager->get_menu(), nullptr);
    }
    AircraftConfiguration& configuration() const { return *manager->get_configuration(); }
    bool menu(const char* label) { return manager->get_menu()->execute(label); }
    bool has_entry(const char* label) const
    {
        for (const std::string& entry : manager->get_menu()->get_labels())
            if (entry == label)
                return true;
        return false;
    }

    // Two frames, the second one checked; answers how many windows it drew.
    int draw(const std::string& what)
    {
        // A frame of the plug-in first: its message strip shows what the aircraft says.
        sim.advance_time(0.1);
        manager->update(0.1f);
        graphics->calls.clear();
        host().run_frame();
        // Throws away what the first frame reported. The window count is read after it, so the
        // difference returned covers the second frame alone: 5 before and 7 after gives 2.
        layout->take_faults();
        const int before = layout->windows_checked();
        // Leaves only the second frame's calls recorded, which type_into_box_right_of() later
        // searches for positions.
        graphics->calls.clear();
        host().run_frame();
        for (const std::string& fault : layout->take_faults())
            ADD_FAILURE() << what << ": " << fault;
        return layout->windows_checked() - before;
    }

    // Types a value into the box that stands right of a label, as the pilot does: a click
    // after its text, then the value over what it held.
    void type_into_box_right_of(const std::string& label, const std::string& value)
    {
        // Recorded texts read like: string '120' 300 400. The last quote followed by a space ends
        // the text, so an apostrophe inside it does no harm, and the two numbers after it are the
        // position. The label may be just the beginning of the drawn text. A draw() must come
        // first, with the window open.
        int lx = 0, ly = 0;
        bool found = false;
        for (const std::string& line : graphics->starting("string '" + label)) {
            const std::size_t end = line.rfind("' ");
            found = std::sscanf(line.c_str() + end + 2, "%d %d", &lx, &ly) == 2;
        }
        ASSERT_TRUE(found) << label;
        int bx = 0, by = 0;
        std::string held;
        found = false;
        for (const std::string& line : graphics->starting("string '")) {
            const std::size_t end = line.rfind("' ");
            int x = 0, y = 0;
            // Takes the first text more than 50 to the right of the label and at most 5 above or
            // below it. For a label at 100, 400, a text at 160, 403 fits, but one at 150, 400 does
            // not.
            if (!found && std::sscanf(line.c_str() + end + 2, "%d %d", &x, &y) == 2 && x > lx + 50 &&
                std::abs(y - ly) <= 5) {
                bx = x;
                by = y;
                // The opening "string '" is 8 characters long. In the example above the closing
                // quote is at index 11, so 3 characters are taken: "120".
                held = line.substr(8, end - 8);
                found = true;
            }
        }
        ASSERT_TRUE(found) << "no box right of " << label;
        // Just after its last character, where the caret goes.
        ASSERT_TRUE(host().click(bx + static_cast<int>(graphics->measure_string(held.c_str())) + 2, by + 4));
        // Eight backspaces clear a value of up to eight characters; a longer one would leave its
        // beginning in front of the new value.
        for (int i = 0; i < 8; ++i)
            ASSERT_TRUE(host().type_key('\b', xplm_DownFlag, 8));
        ASSERT_TRUE(host().type_text(value));
        ASSERT_TRUE(host().type_key('\r', xplm_DownFlag, 13));
    }

    std::unique_ptr<ZYRTest::TextLayoutCheck> layout;
    // The simulator is handed the addresses of these adapters in SetUp(), so they are members and
    // not locals there.
    PackageImagesFolder images{dir.path()};
    Airport airport;
    ZYRTest::FakeCamera camera;
};

TEST_P(WindowTextsTest, EveryWindowKeepsItsTextsInside)
{
    start();
    // No least number of windows is asked for here; only faults in the texts can fail this step.
    EXPECT_GE(draw("side menu"), 0);

    // Every page of every kneeboard section.
    Kneeboard& kneeboard = configuration().get_kneeboard();
    if (!kneeboard.is_empty()) {
        // The same menu entry opens the window and, run again after the loop, closes it. Left
        // open, it would add to the window counts of later steps.
        ASSERT_TRUE(menu(Menu::KNEEBOARD_LABEL));
        const auto sections = kneeboard.get_sections();
        for (std::size_t s = 0; s < sections.size(); ++s) {
            kneeboard.select_section(static_cast<unsigned>(s));
            KneeboardSection& section = *sections[s];
            // A section may stand on a later page, so it is wound back to be drawn from its first.
            while (section.can_go_backward())
                section.go_backward();
            // The page is drawn before asking for a next one, so a section with a single page is
            // still drawn once.
            for (std::size_t page = 0;; ++page) {
                EXPECT_GE(draw("kneeboard " + section.get_label() + " page " + std::to_string(page + 1)), 1);
                if (!section.can_go_forward())
                    break;
                section.go_forward();
            }
        }
        ASSERT_TRUE(menu(Menu::KNEEBOARD_LABEL));
    }

    // The loading window in both units, then its refusal while an engine runs.
    const char* loading = has_entry(Menu::WEIGHTANDBALANCE_LABEL) ? Menu::WEIGHTANDBALANCE_LABEL : Menu::FUEL_LABEL;
    ASSERT_TRUE(has_entry(loading));
    for (bool imperial : {true, false}) {
        // The units change while the window is closed, and the last pass leaves them metric for
        // the rest of the test.
        GeneralSettings::get_instance()->set_setting(SettingsId::imperialunits_on, imperial);
        const std::string units = imperial ? " imperial" : " metric";
        ASSERT_TRUE(menu(loading));
        EXPECT_GE(draw(loading + units), 2);
        ASSERT_TRUE(menu(loading));
        // Compares the characters, not the pointers. The boxes and the chart checked below belong
        // to the weight and balance window, so an aircraft with only the fuel entry stops here.
        if (loading != std::string(Menu::WEIGHTANDBALANCE_LABEL))
            continue;
        // The chart's take-off and landing points coincide when nothing is burnt on the way.
        for (const std::pair<const char*, const char*>& box :
             {std::make_pair("Flight time (min):", "a flight time of 0"),
              std::make_pair("Cruise Fuel Flow (", "a fuel flow of 0")}) {
            ASSERT_TRUE(menu(loading));
            // This draw records where the label and box stand, which the typing on the next line
            // needs.
            draw(loading + units);
            type_into_box_right_of(box.first, "0");
            EXPECT_GE(draw(loading + units + " with " + box.second), 2);
            ASSERT_TRUE(menu(loading));
        }
        // Keeps the tanks' contents so they can be put back. A negative count is raised to 0, or
        // the range would run backwards. With the default tanks, count is 2 and {60, 60} becomes
        // {0, 0} for one draw.
        float held[16] = {};
        const int count = sim.get_float_array(DataId::flightmodel_weight_m_fuel, held, 0, 16);
        const std::vector<double> tanks(held, held + std::max(count, 0));
        sim.set_array(DataId::flightmodel_weight_m_fuel, std::vector<double>(tanks.size(), 0.0));
        ASSERT_TRUE(menu(loading));
        EXPECT_GE(draw(loading + units + " with no fuel"), 2);
        ASSERT_TRUE(menu(loading));
        // Without this the metric pass and the steps after it would start with empty tanks.
        sim.set_array(DataId::flightmodel_weight_m_fuel, tanks);
    }

    // The notice a VR user gets once, then each station's tab in every mode the aircraft has.
    if (has_entry(Menu::WALKAROUND_LABEL)) {
        WalkAround& walkaround = configuration().get_walkaround();
        sim.set_value(DataId::graphics_vr_enabled, 1);
        ASSERT_TRUE(menu(Menu::WALKAROUND_LABEL));
        EXPECT_GE(draw("walk-around VR notice"), 2);
        ASSERT_TRUE(menu(Menu::WALKAROUND_LABEL));
        // VR is switched off again so the loop below draws the stations and not the notice.
        sim.set_value(DataId::graphics_vr_enabled, 0);
        for (WalkAroundMode mode : {WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT, WALKAROUND_LIGHTS_CHECK}) {
            if (!walkaround.supports_mode(mode))
                continue;
            walkaround.set_current_mode(mode);
            ASSERT_TRUE(menu(Menu::WALKAROUND_LABEL));
            // Read after the mode is set and the walk-around opened, and before any station is
            // left.
            const std::size_t stations = walkaround.get_run_list().size();
            for (std::size_t k = 0; k < stations; ++k) {
                EXPECT_GE(draw("walk-around mode " + std::to_string(mode) + " station " + std::to_string(k + 1)), 2);
                sim.fire(CommandId::walkaround_next, ISimAdapter::COMMAND_BEGIN);
            }
            // The next command is also sent after the last station, which may already have ended
            // the walk-around. Running the menu entry then would open it again instead of closing
            // it.
            if (walkaround.is_doing_walkaround()) {
                ASSERT_TRUE(menu(Menu::WALKAROUND_LABEL));
            }
        }
        walkaround.set_current_mode(WALKAROUND_PREFLIGHT);
    }

    // The refusals of a moving aircraft with an engine running.
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    ASSERT_TRUE(menu(loading));
    EXPECT_GE(draw(std::string(loading) + " refused"), 2);
    if (has_entry(Menu::TOWING_LABEL)) {
        menu(Menu::TOWING_LABEL);
        // The loading refusal is not closed, so one more window raises the least count from 2 to
        // 3. The walk-around below also asks for only 3, since an aircraft may have no towing
        // entry.
        EXPECT_GE(draw("towing refused"), 3);
    }
    if (has_entry(Menu::WALKAROUND_LABEL)) {
        menu(Menu::WALKAROUND_LABEL);
        EXPECT_GE(draw("walk-around refused"), 3);
    }
    if (has_entry(Menu::AUTOSTART_LABEL)) {
        menu(Menu::AUTOSTART_LABEL);
        // The count is not checked here, but faults in the texts still fail the test.
        draw("autostart");
    }
}

// The table stands above this line in the same file, so it is already filled when the cases are
// read. Each row becomes its own test, ending for example in "/pc12".
INSTANTIATE_TEST_SUITE_P(EveryAircraft, WindowTextsTest, ::testing::ValuesIn(mCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ZYR::ManagerTest
