/*
 * Hands aircraft parts, settings and a camera to InternalDataPublisher and checks which names it
 * registers with a host publisher, and whether they can be written. A RecordingPublisher plays the
 * host and keeps the functions by name, so a test visits a part with accept() or publish(), then
 * calls the recorded getter or setter as a reader of the name would. Parts are often changed
 * between publishing and reading, which shows that the functions work on the part itself. For that
 * reason a part has to stay alive until the last call through the host's maps.
 */
#include <gtest/gtest.h>

#include "../manager/ManagerFixture.h"
#include "FakeCamera.h"
#include "airframe/ArrowEmergencyLGExtension.h"
#include "airframe/Dirt.h"
#include "airframe/DragKnob.h"
#include "airframe/ElectricStallWarning.h"
#include "airframe/ManualIntDatarefSwitch.h"
#include "airframe/BrakingSystem.h"
#include "airframe/Canopy.h"
#include "airframe/GearIndicatorCompositeRule.h"
#include "airframe/GearIndicatorLights.h"
#include "airframe/PitotSystem.h"
#include "airframe/RetractableLandingGear.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "airframe/Towing.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/CustomSlider.h"
#include "core/GeneralSettings.h"
#include "core/RatioProvider.h"
#include "publisher/InternalDataPublisher.h"
#include "walkaround/LoadStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/ui/WalkAround.h"

namespace ZYR {
namespace {

using ManagerTest::RecordingPublisher;

class InternalDataPublisherTest : public CoreTest::CoreFixture
{
protected:
    // Here floats and ints map a name to its getter, int_setters maps it to its setter, writable
    // holds the names that accept writes, and times counts how often a name was registered.
    RecordingPublisher host;
    // Declared after host, because members are built in order and this one is constructed from it.
    InternalDataPublisher publisher{host};
};

TEST_F(InternalDataPublisherTest, ASliderIsPublishedUnderItsOwnNameReadOnly)
{
    CustomSlider slider("thranda/custom/slider");
    slider.set_value(0.25f);
    slider.accept(publisher);
    // An assertion rather than an expectation, as the getter called below needs the name to be
    // there.
    ASSERT_EQ(host.floats.count("thranda/custom/slider"), 1u);
    EXPECT_EQ(host.writable.count("thranda/custom/slider"), 0u);
    EXPECT_FLOAT_EQ(host.floats["thranda/custom/slider"](), 0.25f);
    // The getter recorded before this change now gives 0.75, so it asks the slider on each call
    // and does not hold the 0.25 of the time of publishing.
    slider.set_value(0.75f);
    EXPECT_FLOAT_EQ(host.floats["thranda/custom/slider"](), 0.75f);
}

TEST_F(InternalDataPublisherTest, CameraSettingsTowingWalkaroundAndConstants)
{
    ZYRTest::FakeCamera camera;
    camera.x = 1.0f;
    camera.y = 2.0f;
    camera.z = 3.0f;
    camera.heading = 90.0f;
    camera.pitch = -5.0f;
    camera.roll = 0.5f;
    Towing towing(sim);
    WalkAround walkaround(sim);
    GeneralSettings& settings = *GeneralSettings::get_instance();
    // Has to come before publish(settings), since the names are registered there and a later
    // change would find this one already taken up.
    settings.set_setting_visible(SettingsId::hide_menu, false);
    publisher.publish(camera);
    publisher.publish(settings);
    publisher.publish(towing);
    publisher.publish(walkaround);
    publisher.publish_various();
    // The camera fields were all given different values, so a name wired to the wrong field shows
    // up as a wrong number.
    const struct {
        const char* name;
        float value;
    } floats[] = {{"tavermond/zyr/camera/x", 1},      {"tavermond/zyr/camera/y", 2},
                  {"tavermond/zyr/camera/z", 3},      {"tavermond/zyr/camera/heading", 90},
                  {"tavermond/zyr/camera/pitch", -5}, {"tavermond/zyr/camera/roll", 0.5f}};
    for (const auto& f : floats) {
        ASSERT_EQ(host.floats.count(f.name), 1u) << f.name;
        EXPECT_FLOAT_EQ(host.floats[f.name](), f.value) << f.name;
    }
    // None of these was touched after construction except through publishing, so they are starting
    // values. Note that savestatus_on is 1 without being set here, unlike the others that start at
    // 0.
    const struct {
        const char* name;
        int value;
    } ints[] = {{"tavermond/zyr/camera/controlled", 0}, {"tavermond/zyr/towing/active", 0},
                {"tavermond/zyr/walkaround/active", 0}, {"tavermond/zyr/utils/always_1", 1},
                {"tavermond/zyr/utils/always_0", 0},    {"tavermond/zyr/settings/savestatus_on", 1}};
    for (const auto& i : ints) {
        ASSERT_EQ(host.ints.count(i.name), 1u) << i.name;
        EXPECT_EQ(host.ints[i.name](), i.value) << i.name;
    }
    // The value read as 0 in the loop above turns to 1 through the same getter, without publishing
    // again.
    camera.control = true;
    EXPECT_EQ(host.ints["tavermond/zyr/camera/controlled"](), 1);
    settings.set_int_setting(SettingsId::windvolume, 7);
    EXPECT_EQ(host.ints["tavermond/zyr/settings/windvolume"](), 7);
    // Hidden settings are not published.
    EXPECT_EQ(host.ints.count("tavermond/zyr/settings/hide_menu"), 0u);
}

// The turboprops fly two airspeed and two vertical-speed indicators of one kind under one
// kind's names: each name is published once, by the first, as the host keeps a name's first
// registration; the second keeps its wear only.
TEST_F(InternalDataPublisherTest, ASecondGaugeOfAKindLeavesItsNamesToTheFirst)
{
    VerticalSpeedIndicator vsi1(sim);
    VerticalSpeedIndicator vsi2(sim);
    AirspeedIndicator asi1(sim);
    AirspeedIndicator asi2(sim);
    // The order decides the outcome: vsi1 and asi1 are visited before their twins and so take the
    // names. The list's type is spelled out because pointers to two gauge classes have no common
    // type to deduce.
    for (Indicator* gauge : std::initializer_list<Indicator*>{&vsi1, &vsi2, &asi1, &asi2}) {
        gauge->accept(publisher);
    }
    for (const char* name : {"tavermond/zyr/indicator.vsi/value", "tavermond/zyr/indicator.vsi/copilot_value",
                             "tavermond/zyr/indicator.asi/value", "tavermond/zyr/indicator.asi/copilot_value",
                             "tavermond/zyr/indicator.asi/tap"}) {
        // Two gauges of each kind were visited, so a publisher that passed both on to the host
        // would give 2 here.
        EXPECT_EQ(host.times[name], 1) << name;
    }
    // The one setter under this name belongs to asi1, so writing 1 taps that gauge and leaves asi2
    // alone.
    host.int_setters.at("tavermond/zyr/indicator.asi/tap")(1);
    EXPECT_TRUE(asi1.get_tap());
    EXPECT_FALSE(asi2.get_tap());

    // Published afresh, the names are free again.
    publisher.unpublish();
    // Both sides have to forget the names: the publisher which ones are taken, the host what it
    // has registered. With the earlier count kept, asi2 would bring it to 2 below; with the name
    // still taken, asi2 would not be published at all.
    host.unpublish_data();
    asi2.accept(publisher);
    EXPECT_EQ(host.times["tavermond/zyr/indicator.asi/value"], 1);
    host.int_setters.at("tavermond/zyr/indicator.asi/tap")(1);
    EXPECT_TRUE(asi2.get_tap());
}

TEST_F(InternalDataPublisherTest, BrakesTyresAndTieDowns)
{
    BrakingSystem brakes(sim, 1);
    Tire tire(sim, TIRE_RIGHT, DataId::operation_failures_rel_tire3, 2, true);
    TieDown rope(sim, 1, 1, 0);
    brakes.accept(publisher);
    tire.accept(publisher);
    rope.accept(publisher);
    for (const char* name : {"tavermond/zyr/brakes/parking_handle_ratio"}) {
        ASSERT_EQ(host.floats.count(name), 1u) << name;
        EXPECT_EQ(host.writable.count(name), 1u) << name;
    }
    EXPECT_EQ(host.ints["tavermond/zyr/tires/tire[2]/type"](), 1);
    EXPECT_EQ(host.ints["tavermond/zyr/tires/tire[2]/chock"](), 1);
    EXPECT_EQ(host.ints["tavermond/zyr/tiedowns/tiedown[1]"](), 1);
    EXPECT_EQ(host.writable.count("tavermond/zyr/tires/tire[2]/chock"), 1u);
    EXPECT_EQ(host.writable.count("tavermond/zyr/tiedowns/tiedown[1]"), 1u);
    // The type of a tyre can only be read, while the chock of the same tyre can also be written.
    EXPECT_EQ(host.writable.count("tavermond/zyr/tires/tire[2]/type"), 0u);
    // The parts are changed directly and not through the host, and both getters follow from 1 to
    // 0.
    tire.set_chock_visible(false);
    rope.set_enabled(false);
    EXPECT_EQ(host.ints["tavermond/zyr/tires/tire[2]/chock"](), 0);
    EXPECT_EQ(host.ints["tavermond/zyr/tiedowns/tiedown[1]"](), 0);
    EXPECT_FLOAT_EQ(host.floats["tavermond/zyr/brakes/parking_handle_ratio"](), 0);
}

TEST_F(InternalDataPublisherTest, LoadStationStowagesReadOnly)
{
    // The station's name becomes part of the path in lower case with an underscore for the space,
    // so "Rear Seats" is found under rear_seats. Its two stowages are numbered from zero, which is
    // why stowage[1] exists and stowage[2] does not.
    LoadStation seats("Rear Seats", 2.0f, 0.0f, 2);
    seats.set_stowage_weight_kg(1, 70.0f);
    seats.accept(publisher);
    ASSERT_EQ(host.floats.count("tavermond/zyr/weightandbalance/rear_seats/stowage[1]/loadkg"), 1u);
    EXPECT_EQ(host.floats.count("tavermond/zyr/weightandbalance/rear_seats/stowage[2]/loadkg"), 0u);
    EXPECT_EQ(host.writable.count("tavermond/zyr/weightandbalance/rear_seats/stowage[1]/loadkg"), 0u);
    EXPECT_FLOAT_EQ(host.floats["tavermond/zyr/weightandbalance/rear_seats/stowage[1]/loadkg"](), 70.0f);
    seats.set_stowage_weight_kg(1, 80.0f);
    EXPECT_FLOAT_EQ(host.floats["tavermond/zyr/weightandbalance/rear_seats/stowage[1]/loadkg"](), 80.0f);
}

TEST_F(InternalDataPublisherTest, StaticElementsReadAsOneAndAWriteShowsOrRemovesAll)
{
    RatioProvider power;
    PitotSystem pitot(sim, power, 0);
    TieDown rope(sim, 0, 0, 1);
    StaticElementsManager statics(sim);
    // The manager works on these two objects themselves, which the checks on pitot and rope after
    // each write rely on.
    statics.add_pitot(pitot);
    statics.add_tiedown(rope);
    statics.accept(publisher);
    const char* name = "tavermond/zyr/walkaround/static_elements";
    ASSERT_EQ(host.writable.count(name), 1u);
    // Taking one element away does not bring the shared value to 0: it reads 1 as long as at least
    // one element is up.
    rope.set_enabled(false);
    EXPECT_EQ(host.ints[name](), 1) << "the pitot cover is still on";
    // Each write has to change something: 0 takes the remaining cover away, 2 brings both elements
    // back, and -1 removes them again. A positive number counts as on and reads back as 1, not as
    // the 2 that was written; zero and negative numbers count as off.
    for (int written : {0, 2, -1}) {
        host.int_setters[name](written);
        EXPECT_EQ(pitot.is_cover_up(), written > 0) << written;
        EXPECT_EQ(rope.is_running(), written > 0) << written;
        EXPECT_EQ(host.ints[name](), written > 0 ? 1 : 0) << written;
    }
}

TEST_F(InternalDataPublisherTest, PitotCanopyGearLightsAndLever)
{
    RatioProvider power;
    PitotSystem pitot(sim, power, 1);
    Canopy canopy(sim);
    // No condition is added to this rule, and the nose light below reads 0.
    GearIndicatorCompositeRule never;
    GearIndicatorLights lights(sim, power, never);
    RetractableLandingGear gear(sim);
    ArrowEmergencyLGExtension lever(sim, gear, gear);
    pitot.accept(publisher);
    canopy.accept(publisher);
    lights.accept(publisher);
    lever.accept(publisher);
    EXPECT_EQ(host.ints["tavermond/zyr/pitot[1]/cover"](), 1);
    EXPECT_EQ(host.writable.count("tavermond/zyr/pitot[1]/cover"), 1u);
    EXPECT_EQ(host.floats.count("tavermond/zyr/pitot[1]/temperature_ratio"), 1u);
    // Set after accept(), so the 0.4 can only arrive through the getter.
    canopy.set_total_ratio(0.4f);
    EXPECT_FLOAT_EQ(host.floats["tavermond/zyr/canopy/total_ratio"](), 0.4f);
    EXPECT_EQ(host.writable.count("tavermond/zyr/canopy/total_ratio"), 1u);
    for (const char* name : {"tavermond/zyr/canopy/open_ratio", "tavermond/zyr/canopy/handle_ratio",
                             "tavermond/zyr/canopy/rain_timer", "tavermond/zyr/landinggear/lights/red_test"}) {
        EXPECT_EQ(host.floats.count(name), 1u) << name;
    }
    EXPECT_EQ(host.ints["tavermond/zyr/landinggear/lights/nose"](), 0);
    // An untouched lever reads 2, so a reader must not take 0 for its resting position.
    EXPECT_EQ(host.ints["tavermond/zyr/landinggear/emergency_lever"](), 2);
    EXPECT_EQ(host.writable.count("tavermond/zyr/landinggear/emergency_lever"), 1u);
}

TEST_F(InternalDataPublisherTest, CabinKnobsSwitchesAndWarnings)
{
    Dirt dirt(sim, "wings");
    DragKnob knob(sim, CommandId::egt_ref_needle_up, CommandId::egt_ref_needle_down, "knobs/egt");
    ManualIntDatarefSwitch seat(sim, "Seat", "switch.seat", "tavermond/zyr/seat");
    ManualIntDatarefSwitch hidden(sim, "Hidden", "switch.hidden", "tavermond/zyr/hidden");
    // Has to be called before accept(), which is when the name would be registered. The switch is
    // otherwise built like the one before it, so the flag alone accounts for its absence from the
    // host.
    hidden.set_visible_in_datarefs(false);
    ElectricStallWarning warning(sim, 15);
    // The five classes are visited through their common base, and accept() still leads each to the
    // publisher's handling of its real type.
    for (ISystemVisitable* part : std::initializer_list<ISystemVisitable*>{&dirt, &knob, &seat, &hidden, &warning}) {
        part->accept(publisher);
    }
    // The names come about in different ways: the dirt puts its "wings" inside a fixed path, the
    // knob's "knobs/egt" gets a prefix and "/value" around it, and a switch brings its full name
    // along.
    EXPECT_EQ(host.floats.count("tavermond/zyr/dirt/wings/bugs"), 1u);
    EXPECT_EQ(host.writable.count("tavermond/zyr/knobs/egt/value"), 1u);
    EXPECT_EQ(host.ints.count("tavermond/zyr/seat"), 1u);
    EXPECT_EQ(host.ints.count("tavermond/zyr/hidden"), 0u);
    EXPECT_EQ(host.ints["tavermond/zyr/stallwarning/light"](), 0);
}

} // namespace
} // namespace ZYR
