#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "../ui/UiFixture.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "airframe/Aileron.h"
#include "airframe/Canopy.h"
#include "airframe/Dirt.h"
#include "airframe/Elevator.h"
#include "airframe/Flaps.h"
#include "airframe/PitotSystem.h"
#include "airframe/Rudder.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "airframe/TireType.h"
#include "avionics/Battery.h"
#include "avionics/Light.h"
#include "core/DataContainer.h"
#include "core/RatioProvider.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilSystem.h"
#include "ui/Label.h"
#include "ui/TabWindow.h"
#include "walkaround/FuelStation.h"
#include "walkaround/WeightAndBalance.h"
#include "walkaround/ui/stations/AileronStation.h"
#include "walkaround/ui/stations/CanopyStation.h"
#include "walkaround/ui/stations/CheckFuelStation.h"
#include "walkaround/ui/stations/CleaningStation.h"
#include "walkaround/ui/stations/ElevatorLocksStation.h"
#include "walkaround/ui/stations/ElevatorStation.h"
#include "walkaround/ui/stations/FlapsStation.h"
#include "walkaround/ui/stations/LightsStation.h"
#include "walkaround/ui/stations/NacellesCoverStation.h"
#include "walkaround/ui/stations/OilStation.h"
#include "walkaround/ui/stations/PitotStation.h"
#include "walkaround/ui/stations/RudderStation.h"
#include "walkaround/ui/stations/TieDownStation.h"
#include "walkaround/ui/stations/TireStation.h"

namespace ZYR {
namespace {

// The click positions are worked out from W. For example, a centred button 140 wide starts at (300
// - 140) / 2 = 80.
constexpr int W = 300;
constexpr int H = 260;

// A station's tab in a window of the stand-in host; controls are found by
// clicking them and by where their texts are drawn.
class StationsTest : public ZYRTest::UiTest
{
protected:
    // The window was built on the graphics held by the base fixture, so it is dropped in that
    // fixture's own hook and not left to the member's destructor.
    void release() override { window.reset(); }

    void show(WalkAroundStation& station)
    {
        // Each call gets a new window, so no control of the station shown before is left to take a
        // click.
        window.reset(new UI::TabWindow(*graphics, "Station", W, H));
        const unsigned tab = window->add_tab("1");
        // Texts are measured from this one, at the window's corner.
        window->add_control(new UI::Label(*graphics, "REF", 0, 0, 40), tab);
        station.populate_window(*window, tab);
        window->show();
        // Nothing has been drawn until a frame runs, and the text and bar checks look only at what
        // was drawn.
        frame();
        top = static_cast<int>(window->get_top_margin());
    }
    // A click inside the window, relative to its top-left corner.
    void click(int x, int y)
    {
        // The toggles act at the release, so both halves of the click are needed, at the same
        // point. A check that has to be held sends the two halves itself.
        window->manage_clicks(x, y, IWindow::MOUSE_DOWN);
        window->manage_clicks(x, y, IWindow::MOUSE_UP);
    }
    // Where each text was drawn, in the window's coordinates.
    std::map<std::string, std::pair<int, int>> texts() const
    {
        std::map<std::string, std::pair<int, int>> raw;
        for (const std::string& line : graphics->starting("string '")) {
            // A line looks like: string 'Clean' 120 470. The text starts at index 8, after the
            // opening quote, and end + 2 skips the closing quote and the blank before the numbers.
            const std::size_t end = line.find('\'', 8);
            std::istringstream numbers(line.substr(end + 2));
            int x = 0;
            int y = 0;
            numbers >> x >> y;
            // The text is the key, so one that is drawn several times keeps only its last place.
            raw[line.substr(8, end - 8)] = {x, y};
        }
        std::map<std::string, std::pair<int, int>> placed;
        // Throws when REF was not drawn, which ends the test instead of measuring from a wrong
        // origin.
        const auto ref = raw.at("REF");
        for (const auto& entry : raw) {
            // Host y grows upwards and window y downwards, so y is subtracted the other way round.
            // With REF at (100, 500), a text at (120, 470) is placed at (20, 30).
            placed[entry.first] = {entry.second.first - ref.first, ref.second - entry.second.second};
        }
        return placed;
    }

    // Whether a bar as wide as given was drawn filled to the ratio.
    bool draws_bar_filled(int width, float ratio) const
    {
        // Cut to whole pixels: a bar 260 wide at 0.5 is filled for 130.
        const int filled = static_cast<int>(static_cast<float>(width) * ratio);
        for (const std::string& line : graphics->starting("rect ")) {
            std::istringstream numbers(line.substr(5));
            int x1 = 0;
            int y1 = 0;
            int x2 = 0;
            int y2 = 0;
            numbers >> x1 >> y1 >> x2 >> y2;
            // Matches the filled part only, by its width and its height of 9, with y1 as the upper
            // edge. Where the bar stands is not checked.
            if (x2 - x1 == filled && y1 - y2 == 9) {
                return true;
            }
        }
        return false;
    }

    FakeSimAdapter sim;
    UI::Window::Handle<UI::TabWindow> window;
    int top = 0;
};

TEST_F(StationsTest, PictureAndChecklistPushTheControlsDown)
{
    TieDown rope(sim, 0, 0, 1);
    TieDownStation plain(0, 0, 0, 0, 0, 0, W, H, rope);
    show(plain);
    // The start is read after show(), since it is in populate_window() that the station learns the
    // top margin.
    EXPECT_EQ(plain.get_start_y(), top);
    // Two pixels inside the button, which starts at W / 2 - 50.
    click(W / 2 - 48, top + 2);
    EXPECT_FALSE(rope.is_running());

    TieDownStation pictured(0, 0, 0, 0, 0, 0, W, H, rope);
    pictured.set_image("/nonexistent/walkaround/1.png", 120, 200);
    pictured.set_checklist_height(150);
    show(pictured);
    // The picture takes 200 and the checklist 150, which makes 350; the station adds 20 of its
    // own.
    EXPECT_EQ(pictured.get_start_y(), top + 370);
    click(W / 2 - 48, top + 2);
    EXPECT_FALSE(rope.is_running()) << "nothing left at the top";
    // The first window's click removed the rope and the click at the old place left it so. This
    // one, 370 lower, meets the button and puts the rope back.
    click(W / 2 - 48, top + 372);
    EXPECT_TRUE(rope.is_running());
}

TEST_F(StationsTest, AMissingPictureIsAClosedFrameNamingItAndIsLoggedOncePerPath)
{
    struct Case {
        const char* name;
        int width, height;
        bool checklist; // a checklist page right under the picture
        bool notice;    // the name and "not installed" fit inside
    } cases[] = {
        {"1", 120, 200, true, true},
        // Wider than the window: it starts at the window's left edge.
        {"2", W + 100, 50, false, true},
        {"3", 40, 20, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each pass, so the count at the end covers this picture only.
        ZYRTest::LogCapture log;
        TieDown rope(sim, 0, 0, 1);
        TieDownStation station(0, 0, 0, 0, 0, 0, W, H, rope);
        // A folder of its own: each path is logged once in the whole run.
        const std::string path = std::string("/nonexistent/missing-pictures/") + c.name + ".png";
        station.set_image(path.c_str(), c.width, c.height);
        if (c.checklist) {
            station.get_kneeboard_page().add_todo("Tie-down", "REMOVE", Color::black, false, 0);
            station.set_checklist_height(60);
        }
        show(station);
        // A picture 120 wide starts at (300 - 120) / 2 = 90. For one 400 wide the same sum gives
        // -50, which max() raises to 0.
        const int left = window->get_x() + std::max(0, (W - c.width) / 2);
        // The last column inside the picture, hence the - 1. For the picture wider than the
        // window, min() stops at the window's right side.
        const int right = std::min(left + c.width, window->get_x() + W) - 1;
        // The picture's rows, its top one first.
        const int top_row = window->get_y() - top - 3 - 1;
        // Both rows belong to the picture, hence the + 1: a picture 200 high ends 199 rows under
        // its top row.
        const int bottom_row = top_row - c.height + 1;
        const std::vector<int> grey = {180, 180, 180};
        EXPECT_EQ(rgb(left + 10, top_row), grey) << "top edge";
        EXPECT_EQ(rgb(left + 10, bottom_row), grey) << "bottom edge";
        EXPECT_EQ(rgb(left, top_row - 10), grey) << "left edge";
        // The right edge of a picture wider than the window would lie outside it, so there is none
        // to look for.
        if (c.width <= W) {
            EXPECT_EQ(rgb(right, top_row - 10), grey) << "right edge";
        }
        // Where each of the two texts was drawn: x, baseline (host coordinates, y up).
        const std::string name = std::string(c.name) + ".png";
        auto drawn_at = [&](const std::string& text) {
            // The closing quote and the blank make this an exact match, so a longer text with the
            // same beginning is not counted. The 10 in the cut below is the 8 characters before
            // the text plus these two.
            const auto lines = graphics->starting("string '" + text + "' ");
            std::vector<int> at;
            if (lines.size() == 1) {
                std::istringstream numbers(lines[0].substr(text.size() + 10));
                int x = 0, y = 0, wrap = 0;
                std::string colour;
                numbers >> x >> y >> wrap >> colour;
                at = {x, y};
                EXPECT_EQ(colour, "255,255,255,255") << "white on the window's ground";
            }
            // Empty unless the text was drawn exactly once, so a size of 2 also tells that it is
            // there.
            return at;
        };
        const std::vector<int> at = drawn_at(name);
        const std::vector<int> notice = drawn_at("not installed");
        EXPECT_EQ(at.size() == 2, c.notice);
        EXPECT_EQ(notice.size() == 2, c.notice);
        if (c.notice && at.size() == 2 && notice.size() == 2) {
            EXPECT_GT(at[1], notice[1]) << "the name over the notice";
            // Leaves room for the letters: 9 pixels over the name's baseline and, on the next
            // line, 3 under the notice's must still lie inside the frame.
            EXPECT_LT(at[1] + 9, top_row);
            EXPECT_GT(notice[1] - 3, bottom_row);
            EXPECT_GT(at[0], left);
        }
        // A second window and one more frame give the station further occasions to ask for the
        // picture, and still only one line may be logged.
        show(station);
        frame();
        std::size_t logged = 0;
        for (std::size_t at = log.lines().find("Cannot load image"); at != std::string::npos;
             at = log.lines().find("Cannot load image", at + 1)) {
            ++logged;
        }
        EXPECT_EQ(logged, 1u) << log.lines();
    }
}

TEST_F(StationsTest, ATireWithoutChocksShowsOnlyItsStatus)
{
    struct Case {
        bool chocks;
        int status_y;
    };
    // The chocks button takes a row of 30 pixels and pushes the status line down by as much.
    // Without the button the status line moves up to the top margin, and a click where the button
    // would be must change nothing.
    for (const Case& c : {Case{false, 0}, Case{true, 30}}) {
        Tire tire(sim, TIRE_LEFT, DataId::operation_failures_rel_tire1, 0, c.chocks);
        TireStation station(0, 0, 0, 0, 0, 0, W, H, tire);
        show(station);
        const auto placed = texts();
        ASSERT_EQ(placed.count("Current tire status:"), 1u) << c.chocks;
        EXPECT_EQ(placed.at("Current tire status:"), std::make_pair(20, top + c.status_y)) << c.chocks;
        EXPECT_EQ(placed.count("Toggle chocks"), c.chocks ? 1u : 0u);
        const bool before = tire.is_chock_visible();
        click(W / 2 - 48, top + 2);
        EXPECT_EQ(tire.is_chock_visible(), c.chocks ? !before : before) << c.chocks;
    }
}

TEST_F(StationsTest, ElevatorLocksSitLeftOfTheCheckButton)
{
    // The locks take their state from these datarefs. With both at 0 they start off, so the first
    // click shows them and the second hides them.
    sim.set_value(DataId::thranda_covers_elevatorcoverl, 0);
    sim.set_value(DataId::thranda_covers_elevatorcoverr, 0);
    Elevator elevator(sim);
    elevator.set_support_locks(true);
    ElevatorStation station(0, 0, 0, 0, 0, 0, W, H, elevator);
    show(station);
    // This is x = 2 in the window; the next click is at 88 and the last at 100. The first two fall
    // near the two ends of the locks button, which checks its width as well as its place.
    click(W / 2 - 148, top + 2);
    EXPECT_TRUE(elevator.are_locks_visible());
    click(W / 2 - 62, top + 2);
    EXPECT_FALSE(elevator.are_locks_visible());
    click(W / 2 - 50, top + 2);
    EXPECT_FALSE(elevator.are_locks_visible()) << "between the buttons";

    // An elevator that was not told to support locks must not get the button at all.
    Elevator plain(sim);
    ElevatorStation without(0, 0, 0, 0, 0, 0, W, H, plain);
    show(without);
    EXPECT_EQ(texts().count("Toggle locks"), 0u);
}

TEST_F(StationsTest, TheLightsCheckSwitchesTheBatteryAndEveryLightTogether)
{
    Battery battery(sim, 0, 100.0f);
    Light left(sim, "Left landing", DataId::cockpit2_switches_landing_lights_switch, 0);
    Light right(sim, "Right landing", DataId::cockpit2_switches_landing_lights_switch, 1);
    LightsStation station(0, 0, 0, 0, 0, 0, W, H, battery);
    station.add_light(left);
    station.add_light(right);
    // The battery is given a charge and switched on, so that it runs when the station is shown and
    // the first click has something to switch off.
    sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 80.0);
    sim.set_value(DataId::cockpit_electrical_battery_array_on, 0, 1);
    // One light on, one off: they are switched together, not one by one.
    sim.set_value(DataId::cockpit2_switches_landing_lights_switch, 0, 0);
    sim.set_value(DataId::cockpit2_switches_landing_lights_switch, 1, 1);
    ASSERT_TRUE(battery.is_running());
    show(station);
    // The first click has to give 0 everywhere. Light 0 was off already and must stay off, where a
    // flip of its own would have turned it on while the battery went off.
    for (int expected : {0, 1, 0}) {
        click(W / 2 - 68, top + 2);
        EXPECT_EQ(sim.value(DataId::cockpit_electrical_battery_array_on, 0), expected);
        EXPECT_EQ(sim.value(DataId::cockpit2_switches_landing_lights_switch, 0), expected);
        EXPECT_EQ(sim.value(DataId::cockpit2_switches_landing_lights_switch, 1), expected);
    }
}

TEST_F(StationsTest, TheOilBarIsNotchedInQuartsOrGallons)
{
    OilSystem oil(0, sim, 60.0f, 100.0f);
    // A gallon is four quarts, so the range from 1 to 2 gallons becomes 4 to 8 on the quart scale,
    // with a notch at each whole unit.
    oil.set_min_quantity_usg(1.0f);
    oil.set_max_quantity_usg(2.0f);
    struct Case {
        bool quarts;
        std::vector<std::string> notches;
    };
    for (const Case& c : {Case{true, {"4", "5", "6", "7", "8"}}, Case{false, {"1", "2"}}}) {
        OilStation station(0, 0, 0, 0, 0, 0, W, H, oil);
        station.use_quarts(c.quarts);
        show(station);
        const auto placed = texts();
        std::vector<std::string> drawn;
        // Searches all digits from 1 to 9, not just the expected ones, so a notch outside the
        // range, such as 3 or 9 in quarts, fails as well.
        for (const char* notch : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
            if (placed.count(notch) != 0) {
                drawn.emplace_back(notch);
            }
        }
        EXPECT_EQ(drawn, c.notches) << c.quarts;
    }
}

TEST_F(StationsTest, FuelBlocksNameTheirTanksOnlyWhenThereAreSeveral)
{
    WeightAndBalance loading(sim);
    auto* left = new FuelStation(sim, "Left Tank", 1.0f, 60.0f, 0);
    auto* right = new FuelStation(sim, "Right Tank", 1.0f, 80.0f, 1);
    loading.add_fuel_station(*left);
    loading.add_fuel_station(*right);
    CheckFuelStation one(0, 0, 0, 0, 0, 0, W, H, loading, *left);
    show(one);
    auto placed = texts();
    EXPECT_EQ(placed.count("Left Tank"), 0u);
    ASSERT_EQ(placed.count("Water contamination: none"), 1u);
    // With a single tank no row is spent on a name, so the water line is counted straight from the
    // margin.
    EXPECT_EQ(placed.at("Water contamination: none").second, top + 44);

    CheckFuelStation both(0, 0, 0, 0, 0, 0, W, H, loading, {left, right});
    show(both);
    placed = texts();
    ASSERT_EQ(placed.count("Left Tank"), 1u);
    ASSERT_EQ(placed.count("Right Tank"), 1u);
    EXPECT_EQ(placed.at("Left Tank").second, top);
    int first_quantity = -1;
    // The map is sorted by text and not by place, so the upper of the two quantity lines is found
    // as the one with the smallest y. The -1 stands for none found yet.
    for (const auto& entry : placed) {
        if (entry.first.rfind("Quantity: ", 0) == 0 && (first_quantity < 0 || entry.second.second < first_quantity)) {
            first_quantity = entry.second.second;
        }
    }
    EXPECT_EQ(first_quantity, top + 22);
    // A block is counted from its quantity line, after a name row of 22. The second name is
    // therefore due at top + 22 + TANK_BLOCK_HEIGHT.
    EXPECT_EQ(placed.at("Right Tank").second, first_quantity + CheckFuelStation::TANK_BLOCK_HEIGHT);
}

// Every kind of station, one table. Each draws its caption; pressing its button (held over a
// few frames for a check) does what the station is for, and the walk-around's action command
// does the same where the station hands its button to its actions, and nothing where it does not.
TEST_F(StationsTest, EachKindOfStationDoesWhatItIsForFromItsButtonAndItsActionCommand)
{
    // The stations and the lambdas in the table refer to these parts, so the parts are declared
    // ahead of the table and outlive it.
    Aileron aileron(sim);
    Rudder rudder(sim);
    Elevator elevator(sim);
    sim.set_value(DataId::thranda_covers_elevatorcoverl, 0);
    sim.set_value(DataId::thranda_covers_elevatorcoverr, 0);
    // A second elevator, because support for locks would make room for their button and move the
    // check button of the first one away from the centre.
    Elevator locked(sim);
    locked.set_support_locks(true);
    Flaps flaps(sim);
    flaps.set_check_diff(0.2f);
    const RatioProvider heat;
    PitotSystem pitot(sim, heat);
    pitot.set_supports_cover(true);
    NacellesCover nacelles(sim, 0);
    Canopy canopy(sim);
    Dirt dirt(sim, "windshield");
    DataContainer dirty;
    // A saved state is the way to start with a known amount of dirt. The same 0.6 is the bar fill
    // expected in the cleaning row.
    dirty.set_float("dirt.windshield.bugs", 0.6f);
    dirt.load_state(dirty);
    TieDown rope(sim, 0, 0, 1);
    Tire tire(sim, TIRE_LEFT, DataId::operation_failures_rel_tire1, 0, true);
    Battery battery(sim, 0, 100.0f);
    Light landing(sim, "Landing", DataId::cockpit2_switches_landing_lights_switch, 0);
    sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 80.0);
    sim.set_value(DataId::cockpit_electrical_battery_array_on, 0, 1);
    sim.set_value(DataId::cockpit2_switches_landing_lights_switch, 0, 1);
    // Built ahead of the table, because the light has to be added before the station is moved into
    // its row.
    auto lights = std::make_unique<LightsStation>(0, 0, 0, 0, 0, 0, W, H, battery);
    lights->add_light(landing);
    OilSystem oil(0, sim, 60.0f, 100.0f);
    oil.set_min_quantity_usg(1.0f);
    oil.set_max_quantity_usg(2.0f);
    oil.set_quantity_ratio(0.5f);
    WeightAndBalance loading(sim);
    auto* tank = new FuelStation(sim, "Left Tank", 1.0f, 60.0f, 0);
    loading.add_fuel_station(*tank);
    // 30 Kg in a tank of 60, the two numbers that the fuel row expects in its caption.
    tank->set_quantity(30.0f, FuelUnit::Kg);

    enum Effect {
        // The part moves while the button is held and comes to rest once it is let go.
        MOVES_WHILE_HELD,
        // The part's state flips at the release.
        TOGGLES,
        // The part's state drops to 0 at the release.
        CLEARS,
        // Only shown: no button.
        SHOWS,
    };
    struct Case {
        const char* kind;
        std::unique_ptr<WalkAroundStation> station;
        const char* caption;
        // The button's top-left corner, with y counted from the top margin. In rows marked SHOWS
        // both stay 0 and are not used, as nothing is pressed there.
        int x;
        int y;
        // Chooses which comparison expect_effect() makes between the readings taken before, during
        // and after the hold.
        Effect effect;
        // What the station acts on, read as a number.
        std::function<float()> state;
        // Whether the action command does what the button does.
        bool by_action;
        // Stepped while the button is held.
        IUpdate* part;
        // The fill of the station's bar, when it has one that shows the part (0: not looked at).
        float bar = 0.0f;
    };
    // The inner lambda copies id, because the argument of the outer one is gone by the time a
    // row's state is read.
    const auto value = [this](DataId id) { return [this, id] { return sim.get_float(id); }; };
    // Turns a yes or no into 1 or 0, so that every row can be compared as a number by the same
    // code.
    const auto flag = [](std::function<bool()> read) { return [read] { return read() ? 1.0f : 0.0f; }; };
    // The positions repeat the stations' own layout: (W - 180) / 2 = 60 for a centred check button
    // 180 wide. A station that moves its button needs its row changed too.
    Case cases[] = {
        {"aileron", std::make_unique<AileronStation>(0, 0, 0, 0, 0, 0, W, H, aileron), "Check Aileron (keep pressed)",
         (W - 180) / 2, 0, MOVES_WHILE_HELD, value(DataId::cockpit2_controls_yoke_roll_ratio), true, &aileron},
        {"rudder", std::make_unique<RudderStation>(0, 0, 0, 0, 0, 0, W, H, rudder), "Check Rudder (keep pressed)",
         (W - 180) / 2, 0, MOVES_WHILE_HELD, value(DataId::cockpit2_controls_yoke_heading_ratio), true, &rudder},
        {"elevator", std::make_unique<ElevatorStation>(0, 0, 0, 0, 0, 0, W, H, elevator),
         "Check Elevator (keep pressed)", (W - 180) / 2, 0, MOVES_WHILE_HELD,
         value(DataId::cockpit2_controls_yoke_pitch_ratio), true, &elevator},
        {"elevator locks", std::make_unique<ElevatorLocksStation>(0, 0, 0, 0, 0, 0, W, H, locked), "Toggle locks",
         (W - 90) / 2, 0, TOGGLES, flag([&] { return locked.are_locks_visible(); }), false, nullptr},
        {"flaps", std::make_unique<FlapsStation>(0, 0, 0, 0, 0, 0, W, H, flaps), "Check (keep pressed)", (W - 140) / 2,
         0, MOVES_WHILE_HELD, value(DataId::flightmodel2_controls_flap_handle_deploy_ratio), true, &flaps},
        {"pitot", std::make_unique<PitotStation>(0, 0, 0, 0, 0, 0, W, H, pitot), "Toggle pitot tube cover",
         (W - 150) / 2, 30, TOGGLES, flag([&] { return pitot.is_cover_up(); }), true, nullptr},
        {"nacelle cover", std::make_unique<NacellesCoverStation>(0, 0, 0, 0, 0, 0, W, H, nacelles), "Toggle cover",
         W / 2 - 50, 0, TOGGLES, flag([&] { return nacelles.is_nacelles_cover_visible(); }), true, nullptr},
        {"canopy", std::make_unique<CanopyStation>(0, 0, 0, 0, 0, 0, W, H, canopy), "Toggle Cover", W / 2 - 45, 0,
         TOGGLES, flag([&] { return canopy.is_cover_visible(); }), false, nullptr},
        {"cleaning", std::make_unique<CleaningStation>(0, 0, 0, 0, 0, 0, W, H, dirt), "Clean", W / 2 - 50, 60, CLEARS,
         [&] { return dirt.get_bugs_ratio(); }, false, nullptr, 0.6f},
        {"tie-down", std::make_unique<TieDownStation>(0, 0, 0, 0, 0, 0, W, H, rope), "Toggle tiedown", W / 2 - 50, 0,
         TOGGLES, flag([&] { return rope.is_running(); }), true, nullptr},
        {"tire", std::make_unique<TireStation>(0, 0, 0, 0, 0, 0, W, H, tire), "Toggle chocks", W / 2 - 50, 0, TOGGLES,
         flag([&] { return tire.is_chock_visible(); }), true, nullptr},
        {"lights", std::move(lights), "Toggle lights", (W - 140) / 2, 0, TOGGLES,
         [this] { return sim.get_float(DataId::cockpit2_switches_landing_lights_switch, 0); }, true, &battery},
        {"oil", std::make_unique<OilStation>(0, 0, 0, 0, 0, 0, W, H, oil), "Oil Quantity (USG qt) and Color:", 0, 0,
         SHOWS, [&] { return oil.get_quantity_ratio(); }, false, nullptr, 0.5f},
        {"fuel", std::make_unique<CheckFuelStation>(0, 0, 0, 0, 0, 0, W, H, loading, *tank),
         "Quantity: 30 Kg (max 60 Kg)", 0, 0, SHOWS, [&] { return tank->get_quantity(loading.get_fuel_unit()); }, false,
         nullptr},
    };
    ASSERT_TRUE(battery.is_running());

    const auto frames = [](const Case& c) {
        // Three steps of 0.1 s. A row without a part runs none, since its state changes at once
        // when the button is let go.
        for (int frame = 0; c.part != nullptr && frame < 3; ++frame) {
            c.part->update(0.1f);
        }
    };
    // Held from begin() to end(): by the button or by the action command.
    const auto expect_effect = [&frames](const Case& c, const std::function<void()>& begin,
                                         const std::function<void()>& end, bool acts) {
        // The state is read before the start, again after 0.3 s of holding, and once more after
        // nine further steps that let a moving part come to rest.
        const float before = c.state();
        begin();
        frames(c);
        const float held = c.state();
        end();
        for (int settle = 0; settle < 3; ++settle) {
            frames(c);
        }
        const float after = c.state();
        // Runs on a little longer, so that the comparison of the current state with after can tell
        // whether the part has really stopped.
        frames(c);
        // The held reading is compared too, so a station that acts during the hold and then goes
        // back to where it was would also fail.
        if (!acts || c.effect == SHOWS) {
            EXPECT_EQ(after, before);
            EXPECT_EQ(held, before);
        } else if (c.effect == MOVES_WHILE_HELD) {
            EXPECT_NE(held, before) << "held";
            // The part does not have to return to where it started; it only has to stay where it
            // came to rest.
            EXPECT_EQ(c.state(), after) << "at rest once let go";
        } else if (c.effect == TOGGLES) {
            EXPECT_NE(after, before);
        } else {
            // A part that started at 0 would pass the next line without having been cleared at
            // all.
            EXPECT_GT(before, 0.0f);
            EXPECT_EQ(after, 0.0f);
        }
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The station goes through a whole round: the walk-around starts and the station is
        // entered here, and both are undone in reverse order at the end of the loop.
        c.station->start_walkaround();
        c.station->enter_station();
        show(*c.station);
        // A caption longer than its button is cut where it ends.
        const std::string caption = c.caption;
        const auto drawn = texts();
        // The drawn text has to be the beginning of the caption. At least 5 characters are asked
        // for, as a shorter piece would match too easily; Clean just meets this.
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&caption](const auto& text) {
            return text.first.size() >= 5 && caption.rfind(text.first, 0) == 0;
        })) << caption;
        // The full bar is W - 40 = 260 wide, so the oil at 0.5 has to fill 130 pixels and the dirt
        // at 0.6 has to fill 156.
        if (c.bar > 0.0f) {
            EXPECT_TRUE(draws_bar_filled(W - 40, c.bar)) << c.bar;
        }
        // The action command first, so that the button still finds the part as it was.
        WalkAroundStation& station = *c.station;
        // The last argument decides whether a change is expected or forbidden. The cleaning row
        // depends on the command doing nothing, because dirt already at 0 would leave the button
        // nothing to clear.
        expect_effect(
            c, [&station] { station.start_action(); }, [&station] { station.end_action(); }, c.by_action);
        if (c.effect != SHOWS) {
            // Rows whose command does nothing are still in their first state, and a part that was
            // only moved has come to rest, so neither needs putting back.
            if (c.effect == TOGGLES && c.by_action) {
                // Back as it was, for the button to flip again.
                c.station->start_action();
                c.station->end_action();
                frames(c);
            }
            // A few pixels inside the corner, so that the press falls on the button and not on its
            // edge.
            const int x = c.x + 4;
            const int y = top + c.y + 2;
            // Press and release are sent apart and not through click(), because frames have to run
            // between them for a part that moves only while held.
            expect_effect(
                c, [&] { window->manage_clicks(x, y, IWindow::MOUSE_DOWN); },
                [&] { window->manage_clicks(x, y, IWindow::MOUSE_UP); }, true);
        }
        c.station->exit_station();
        c.station->end_walkaround();
    }
}

} // namespace
} // namespace ZYR
