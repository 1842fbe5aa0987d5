/*
 * Drives a WalkAround against a fake simulator and a fake camera and checks the run through what
 * the stations, the camera and the notice box record. The fixture sets up a parked aircraft with
 * its engine off, so a start succeeds once a station is added, unless a test changes one of those
 * values. The stations share one journal, which makes the order of calls across stations visible.
 * Reading it with take() also empties it, so an expectation covers the calls since the last
 * take().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "core/GeneralSettings.h"
#include "core/INoticeBox.h"
#include "core/Position3D.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {
namespace {

using Journal = std::vector<std::string>;

// A station that writes down what the walk-around asks of it.
class RecordingStation : public WalkAroundStation
{
public:
    // The x position differs between the fixture's stations, so the values in camera.placed_x tell
    // which station the camera was sent to.
    RecordingStation(const char* name, Journal& journal, float x = 0.0f, unsigned width = 300, unsigned height = 200)
        : WalkAroundStation(x, 1.5f, -2.0f, 90.0f, -10.0f, 0.0f, width, height)
        , mName(name)
        , mJournal(journal)
    {
    }
    bool is_enabled() const override { return enabled; }
    // The const hooks can still write: mJournal is a reference, and constness of the station does
    // not reach the vector it refers to.
    void start_walkaround() const override { mJournal.push_back(mName + " start"); }
    void end_walkaround() const override { mJournal.push_back(mName + " end"); }
    void enter_station() const override { mJournal.push_back(mName + " enter"); }
    void exit_station() const override { mJournal.push_back(mName + " exit"); }
    void start_action() override { mJournal.push_back(mName + " action"); }
    void end_action() override { mJournal.push_back(mName + " release"); }

    bool enabled = true;

private:
    std::string mName;
    Journal& mJournal;
};

// The box the refusal shows, kept by the test.
struct RecordedBox : INoticeBox {
    void set_title(const std::string& text) override { title = text; }
    void add_line(const std::string& line) override { lines.push_back(line); }
    void ok_button(bool, const char*) override {}
    void show(unsigned w, unsigned h, bool in_vr) override
    {
        width = w;
        height = h;
        vr = in_vr;
        ++shown;
    }
    std::string title;
    std::vector<std::string> lines;
    unsigned width = 0;
    unsigned height = 0;
    bool vr = false;
    int shown = 0;
};

class WalkAroundTest : public ::testing::Test
{
protected:
    WalkAroundTest()
    {
        // The settings are a singleton that outlives a test; without this, a vr_walkaround set by
        // one test would carry over into the next.
        GeneralSettings::destroy_instance();
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::flightmodel_position_groundspeed, 0.0);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
        sim.set_sim_camera(&camera);
        // Ownership of the box goes to the caller of the factory. The test keeps a plain pointer
        // for looking at it, which stays null until a refusal asks for a box.
        walkaround.set_notice_box_factory([this] {
            auto made = std::make_unique<RecordedBox>();
            box = made.get();
            return made;
        });
    }
    ~WalkAroundTest() override { GeneralSettings::destroy_instance(); }

    // Three stations; the second visits first after a flight.
    void add_three()
    {
        for (RecordingStation* station : {&a, &b, &c}) {
            station->set_station_modes({WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT});
            walkaround.add_station(*station);
        }
        // The priority holds for this mode alone: postflight runs b, a, c, while preflight keeps
        // the order of adding, a, b, c.
        b.set_priority_for_mode(WALKAROUND_POSTFLIGHT);
    }
    std::vector<std::string> run_names() const
    {
        std::vector<std::string> names;
        for (WalkAroundStation* station : walkaround.get_run_list()) {
            names.push_back(station == &a ? "a" : station == &b ? "b" : station == &c ? "c" : "d");
        }
        return names;
    }
    // Swapping with an empty journal hands the entries over and clears the shared one in the same
    // step.
    Journal take()
    {
        Journal taken;
        taken.swap(journal);
        return taken;
    }
    void set_vr(bool headset, bool setting)
    {
        sim.set_value(DataId::graphics_vr_enabled, headset ? 1 : 0);
        GeneralSettings::get_instance()->set_setting(SettingsId::vr_walkaround, setting);
    }

    // The order of these members matters: the stations hold a reference to the journal and the
    // walk-around is built from sim, so both must be constructed earlier and destroyed later than
    // their users.
    FakeSimAdapter sim;
    ZYRTest::FakeCamera camera;
    Journal journal;
    RecordingStation a{"a", journal, 1.0f};
    // Here b is the widest and c the tallest, so the window test can tell a maximum taken per
    // dimension from the size of a single station.
    RecordingStation b{"b", journal, 2.0f, 500, 100};
    RecordingStation c{"c", journal, 3.0f, 200, 400};
    RecordingStation d{"d", journal, 4.0f};
    WalkAround walkaround{sim};
    RecordedBox* box = nullptr;
};

TEST_F(WalkAroundTest, TheRunTakesTheEnabledStationsOfTheModeWithThePriorityOneFirst)
{
    add_three();
    d.set_station_modes({WALKAROUND_LIGHTS_CHECK});
    walkaround.add_station(d);
    struct Case {
        WalkAroundMode mode;
        bool c_enabled;
        std::vector<std::string> run;
    };
    const Case cases[] = {
        {WALKAROUND_PREFLIGHT, true, {"a", "b", "c"}},
        {WALKAROUND_POSTFLIGHT, true, {"b", "a", "c"}},
        {WALKAROUND_POSTFLIGHT, false, {"b", "a"}},
        {WALKAROUND_LIGHTS_CHECK, true, {"d"}},
    };
    for (const Case& k : cases) {
        c.enabled = k.c_enabled;
        walkaround.set_current_mode(k.mode);
        ASSERT_TRUE(walkaround.start_walkaround());
        EXPECT_EQ(run_names(), k.run) << k.mode;
        // The run has to end within each pass, because a mode set during a run is ignored and a
        // second start is refused.
        walkaround.end_walkaround();
    }
}

TEST_F(WalkAroundTest, HotSpotsAreNumberedOverTheStationsThatHaveOne)
{
    // With no spot for b, the number 2 must go to c at x = 3, which shows that numbers are given
    // to spots and not to places in the station list.
    b.set_has_hotspot(false);
    c.enabled = false;
    add_three();
    const std::list<Position3D*> spots = walkaround.get_hotspot_positions_list();
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_STREQ(spots.front()->get_tag(), "WalkAround #1");
    EXPECT_STREQ(spots.back()->get_tag(), "WalkAround #2") << "a disabled station still has its spot";
    EXPECT_FLOAT_EQ(spots.back()->x(), 3.0f);
    EXPECT_FLOAT_EQ(spots.back()->heading(), 90.0f);
    EXPECT_FLOAT_EQ(spots.back()->pitch(), -10.0f);
}

TEST_F(WalkAroundTest, ARunTakesTheCameraVisitsTheStationsAndGivesItBack)
{
    add_three();
    ASSERT_TRUE(walkaround.start_walkaround());
    // All stations of the run are started before the first one is entered.
    EXPECT_EQ(take(), (Journal{"a start", "b start", "c start", "a enter"}));
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::view_3d_cockpit_cmnd_look), 1);
    EXPECT_TRUE(camera.control);
    EXPECT_EQ(camera.placed_x, (std::vector<float>{1.0f}));
    EXPECT_EQ(camera.resets, 1);
    EXPECT_FALSE(walkaround.can_go_back());
    EXPECT_TRUE(walkaround.can_go_forward());
    EXPECT_FALSE(walkaround.start_walkaround()) << "already running";

    walkaround.go_to_station(0);
    EXPECT_TRUE(take().empty()) << "the current station is not entered again";
    // The run has indices 0 to 2, so 3 is the first one past its end.
    walkaround.go_to_station(3);
    EXPECT_TRUE(take().empty()) << "past the run";
    walkaround.go_forward();
    walkaround.go_forward();
    EXPECT_EQ(take(), (Journal{"a exit", "b enter", "b exit", "c enter"}));
    EXPECT_FALSE(walkaround.can_go_forward());
    // This step forward from the last station does nothing: the journal below holds just the exit
    // and enter of the step back.
    walkaround.go_forward();
    walkaround.go_back();
    EXPECT_EQ(take(), (Journal{"c exit", "b enter"}));
    EXPECT_EQ(camera.placed_x, (std::vector<float>{1.0f, 2.0f, 3.0f, 2.0f}));

    walkaround.start_station_action();
    walkaround.end_station_action();
    EXPECT_EQ(take(), (Journal{"b action", "b release"}));

    walkaround.set_current_mode(WALKAROUND_POSTFLIGHT);
    EXPECT_TRUE(walkaround.is_mode(WALKAROUND_PREFLIGHT)) << "fixed during a run";
    walkaround.end_walkaround();
    EXPECT_EQ(take(), (Journal{"a end", "b end", "c end"}));
    EXPECT_FALSE(camera.control);
    EXPECT_FALSE(walkaround.is_doing_walkaround());
    walkaround.start_station_action();
    walkaround.end_walkaround();
    EXPECT_TRUE(take().empty()) << "nothing reaches the stations once idle";
    walkaround.set_current_mode(WALKAROUND_POSTFLIGHT);
    EXPECT_TRUE(walkaround.is_mode(WALKAROUND_POSTFLIGHT));
}

TEST_F(WalkAroundTest, InVrTheUserTeleportsAndTheCameraIsLeftAlone)
{
    add_three();
    set_vr(true, true);
    // Control is set beforehand so that an unwanted release at the end of the run would show as a
    // change to false.
    camera.control = true;
    ASSERT_TRUE(walkaround.start_walkaround());
    EXPECT_EQ(take(), (Journal{"a start", "b start", "c start"}));
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::view_3d_cockpit_cmnd_look), 0);
    EXPECT_EQ(walkaround.get_current_station_index(), WalkAround::NO_STATION);
    // The window's tabs choose the stations; the camera is not moved.
    walkaround.go_to_station(1);
    // No exit comes first, since a VR start leaves no station current.
    EXPECT_EQ(take(), (Journal{"b enter"}));
    EXPECT_TRUE(camera.placed_x.empty());
    walkaround.end_walkaround();
    EXPECT_TRUE(camera.control) << "never taken, so not given back";

    // The headset alone, without the setting, is an ordinary walk-around.
    set_vr(true, false);
    ASSERT_TRUE(walkaround.start_walkaround());
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::view_3d_cockpit_cmnd_look), 1);
    EXPECT_FALSE(camera.placed_x.empty());
}

TEST_F(WalkAroundTest, AStartIsRefusedUnlessParkedWithEnginesOff)
{
    EXPECT_FALSE(walkaround.start_walkaround()) << "no station";
    // With no station at all the refusal is silent; the box belongs to the refusals below, where
    // the aircraft's state is the cause.
    EXPECT_EQ(box, nullptr);
    add_three();
    struct Case {
        DataId id;
        int index;
        double value;
    };
    // An index of -1 marks a value that is not an array. Each row breaks one condition: engine
    // running, not on the ground, or moving at 2.0.
    const Case cases[] = {{DataId::flightmodel_engine_engn_running, 0, 1},
                          {DataId::flightmodel_failures_onground_any, -1, 0},
                          {DataId::flightmodel_position_groundspeed, -1, 2.0}};
    for (const Case& k : cases) {
        // The old value is put back at the end of the pass, so the next row is refused for its own
        // reason and not for a leftover one.
        const double before = k.index < 0 ? sim.value(k.id) : sim.value(k.id, k.index);
        k.index < 0 ? sim.set_value(k.id, k.value) : sim.set_value(k.id, k.index, k.value);
        // The box must report VR from the headset alone, even with the walk-around's VR setting
        // off.
        set_vr(true, false);
        // Clearing the pointer keeps the box of the previous row from passing the check below.
        box = nullptr;
        EXPECT_FALSE(walkaround.start_walkaround()) << static_cast<int>(k.id);
        EXPECT_FALSE(walkaround.is_doing_walkaround());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title, "Walkaround");
        EXPECT_EQ(box->lines,
                  (std::vector<std::string>{
                      "You can do the walkaround only when the airplane is on the ground with engines off."}));
        EXPECT_EQ(box->width, 600u);
        EXPECT_EQ(box->height, 100u);
        EXPECT_TRUE(box->vr);
        k.index < 0 ? sim.set_value(k.id, before) : sim.set_value(k.id, k.index, before);
    }
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(camera.control);
}

TEST_F(WalkAroundTest, ARunWithoutStationsOfItsModeStillStarts)
{
    add_three();
    d.set_station_modes({WALKAROUND_LIGHTS_CHECK});
    // The one station of this mode is disabled, so the run list is empty, yet the start succeeds;
    // it is refused when the walk-around has no stations at all.
    d.enabled = false;
    walkaround.add_station(d);
    EXPECT_TRUE(walkaround.supports_mode(WALKAROUND_LIGHTS_CHECK)) << "a disabled station counts";
    walkaround.set_current_mode(WALKAROUND_LIGHTS_CHECK);
    ASSERT_TRUE(walkaround.start_walkaround());
    EXPECT_TRUE(walkaround.is_doing_walkaround());
    EXPECT_TRUE(walkaround.get_run_list().empty());
    EXPECT_FALSE(camera.control);
    walkaround.start_station_action();
    EXPECT_TRUE(take().empty());
}

TEST_F(WalkAroundTest, TheWindowFitsTheLargestEnabledStation)
{
    EXPECT_EQ(walkaround.get_window_size().width(), 0);
    EXPECT_TRUE(walkaround.is_empty());
    add_three();
    EXPECT_EQ(walkaround.get_window_size().width(), 500);
    // Width 500 comes from b and height 400 from c. Once c is disabled, the height falls to the
    // 200 of a, as b has only 100.
    EXPECT_EQ(walkaround.get_window_size().height(), 400);
    c.enabled = false;
    EXPECT_EQ(walkaround.get_window_size().height(), 200);
}

} // namespace
} // namespace ZYR
