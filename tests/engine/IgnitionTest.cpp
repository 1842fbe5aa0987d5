/*
 * Drives the ignition key classes and the booster coil against a fake host. The key classes turn
 * the magnetos on once after a few counted frames, save and load the key, and in the inverted kind
 * translate notches and click on changes. The coil tests build on the same fixture and add
 * cylinders, a starter and a power ratio, since the coil's combustion limit and tips depend on
 * engine speed, switch and supply. Frames are advanced by hand through update, so the number of
 * calls before each check matters.
 */
#include <cstring>
#include <string>

#include "../manager/ManagerFixture.h"
#include "EngineFixture.h"
#include "publisher/InternalDataPublisher.h"
#include "FakeCamera.h"
#include "RecordingSounds.h"
#include "core/DataContainer.h"
#include "core/RatioProvider.h"
#include "engine/BoosterCoil.h"
#include "engine/IgnitionKeys.h"
#include "engine/InvertedIgnitionKeys.h"
#include "engine/Starter.h"

using namespace ZYR;
using namespace ZYR::EngineTest;
using ZYRTest::RecordingSoundAdapter;
using ZYRTest::SoundFolderFiles;

namespace {

class IgnitionTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first; the values below then give a cold aircraft on the ground,
        // which forces no magnetos.
        EngineFixture::SetUp();
        // Two entries, because the reload test works on engine index 1.
        sim.set_array(DataId::cockpit2_engine_actuators_ignition_key, {0, 0});
        sim.set_array(DataId::cockpit2_engine_actuators_ignition_on, {0, 0});
        sim.set_value(DataId::operation_prefs_startup_running, 0);
        sim.set_value(DataId::flightmodel_position_y_agl, 0.0);
        sim.set_sound_adapter(&sounds);
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
    }
    // The raw host value for engine 0, which on old hosts differs from the position the inverted
    // key reports.
    int key() const { return static_cast<int>(sim.value(DataId::cockpit2_engine_actuators_ignition_key, 0)); }
    int magnetos() const { return static_cast<int>(sim.value(DataId::cockpit2_engine_actuators_ignition_on, 0)); }
    void set_key(int value) { sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 0, value); }

    RecordingSoundAdapter sounds;
    SoundFolderFiles files;
    ZYRTest::FakeCamera camera;
};

} // namespace

TEST_F(IgnitionTest, MagnetosForcedOnOnceForRunningOrAirborneStarts)
{
    struct Case {
        const char* what;
        int startup_running;
        double agl_m;
        // Forced when startup_running is set or the height is above ten metres: 10.5 counts as
        // airborne, exactly 10.0 does not.
        bool forced;
    } cases[] = {{"on the ground, cold", 0, 0.5, false},
                 {"engines running", 1, 0.5, true},
                 {"in the air", 0, 10.5, true},
                 {"ten metres up", 0, 10.0, false}};
    for (const Case& c : cases) {
        sim.set_value(DataId::operation_prefs_startup_running, c.startup_running);
        sim.set_value(DataId::flightmodel_position_y_agl, c.agl_m);
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 0);
        // The aircraft's own left and right magneto values are made present and zeroed, so the
        // check below shows they are switched on together with the host's.
        sim.set_active(DataId::asdg_pa18_left_mag, true);
        sim.set_active(DataId::asdg_pa18_right_mag, true);
        sim.set_value(DataId::asdg_pa18_left_mag, 0);
        sim.set_value(DataId::asdg_pa18_right_mag, 0);
        // A new object for each case, since the frame count and the once-only decision belong to
        // the object.
        IgnitionKeys keys(sim, 0);
        sim.set_paused(true);
        keys.update(0.1f); // paused frames do not count
        sim.set_paused(false);
        // Three counted frames after the paused one. Had the pause counted, the magnetos would
        // come on within this loop.
        for (int i = 0; i < 3; ++i) {
            keys.update(0.1f);
        }
        EXPECT_EQ(magnetos(), 0) << c.what << ": not before the fourth frame";
        keys.update(0.1f);
        // 3 means both magnetos on, 0 means both off.
        EXPECT_EQ(magnetos(), c.forced ? 3 : 0) << c.what;
        EXPECT_EQ(sim.value(DataId::asdg_pa18_left_mag), c.forced ? 1 : 0) << c.what;
        EXPECT_EQ(sim.value(DataId::asdg_pa18_right_mag), c.forced ? 1 : 0) << c.what;

        InvertedIgnitionKeys inverted(sim, 0);
        // Zeroed again because the plain key has just forced them on; otherwise the inverted key's
        // own forcing could not be seen.
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 0);
        inverted.update(0.1f);
        EXPECT_EQ(magnetos(), 0) << c.what;
        inverted.update(0.1f);
        EXPECT_EQ(magnetos(), c.forced ? 3 : 0) << c.what << ": inverted key, second frame";
    }
    // Only once: an aircraft placed in the air later keeps its magnetos.
    IgnitionKeys keys(sim, 0);
    // startup_running is still 0 from the last case, so on the ground the fourth frame decides
    // against forcing.
    sim.set_value(DataId::flightmodel_position_y_agl, 0.0);
    for (int i = 0; i < 4; ++i) {
        keys.update(0.1f);
    }
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 0);
    // The decision is already spent, so ten more frames at 500 m leave the magnetos at 0.
    sim.set_value(DataId::flightmodel_position_y_agl, 500.0);
    for (int i = 0; i < 10; ++i) {
        keys.update(0.1f);
    }
    EXPECT_EQ(magnetos(), 0);
    // Two of the four cases force; the object that decided on the ground adds no line.
    EXPECT_EQ(logger.count("Forcing magnetos on"), 2);
}

TEST_F(IgnitionTest, KeysAndExtraMagnetosSurviveAReload)
{
    // Engine index 1, so the saved names must carry [1] and the host value must be read from the
    // second entry.
    IgnitionKeys keys(sim, 1);
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 1, 3);
    DataContainer state;
    keys.save_state(state);
    EXPECT_EQ(state.get_int("systems.engine[1].ignitionkey"), 3);
    EXPECT_FALSE(state.has_key("systems.engine[1].asdg_mag_left")) << "not saved while the aircraft lacks them";

    // With these values present, the second save into the same container adds their two entries.
    sim.set_value(DataId::asdg_pa18_left_mag, 1);
    sim.set_value(DataId::asdg_pa18_right_mag, 0);
    keys.save_state(state);
    EXPECT_EQ(state.get_int("systems.engine[1].asdg_mag_left"), 1);
    EXPECT_EQ(state.get_int("systems.engine[1].asdg_mag_right"), 0);

    // Each value is moved away from what was saved (key 3 to 0, left 1 to 0, right 0 to 1), so the
    // checks pass only if the load writes all three.
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 1, 0);
    sim.set_value(DataId::asdg_pa18_left_mag, 0);
    sim.set_value(DataId::asdg_pa18_right_mag, 1);
    keys.load_state(state);
    EXPECT_EQ(sim.value(DataId::cockpit2_engine_actuators_ignition_key, 1), 3);
    EXPECT_EQ(sim.value(DataId::asdg_pa18_left_mag), 1);
    EXPECT_EQ(sim.value(DataId::asdg_pa18_right_mag), 0);

    // An absent key must not load as 0, which would switch the ignition off.
    DataContainer empty;
    keys.load_state(empty);
    EXPECT_EQ(sim.value(DataId::cockpit2_engine_actuators_ignition_key, 1), 3) << "missing keys change nothing";
}

TEST_F(IgnitionTest, InvertedKeyNotchesOnOldAndNewHosts)
{
    for (int version : {11300, 11400}) {
        // The version is set before the object is built, because its handlers are already counted
        // right after construction.
        sim.set_sim_version(version);
        InvertedIgnitionKeys keys(sim, 0);
        // 11400 itself counts as new. Below it the object handles the host's magneto commands and
        // swaps positions 1 and 2.
        const bool old = version < 11400;
        EXPECT_EQ(sim.handler_count(CommandId::magnetos_magnetos_up_1), old ? 1 : 0) << version;
        EXPECT_EQ(sim.handler_count(CommandId::magnetos_magnetos_down_1), old ? 1 : 0) << version;

        // Host value 2 reads as position 1 on the old host and as 2 on the new one. Writing
        // position 1 below goes the other way, giving host value 2 or 1.
        set_key(2);
        EXPECT_EQ(keys.get_key_position(), old ? 1 : 2) << version;
        keys.set_key_position(1);
        EXPECT_EQ(key(), old ? 2 : 1) << version;
        keys.set_key_position(3);
        EXPECT_EQ(key(), 3);

        // In host values: up 0 -> 2 -> 1 -> 3 and stays; down 3 -> 1 -> 2 -> 0 and stays.
        set_key(0);
        // The last 3 is repeated to show that a further step up stays at the top. The host values
        // are the same on both versions, though the positions reported for them differ.
        const int ups[] = {2, 1, 3, 3};
        for (int expected : ups) {
            keys.up_notch();
            EXPECT_EQ(key(), expected) << version;
        }
        // Starts from the 3 the upward run ended on and walks the same order backwards, stopping
        // at 0.
        const int downs[] = {1, 2, 0, 0};
        for (int expected : downs) {
            keys.down_notch();
            EXPECT_EQ(key(), expected) << version;
        }
        // 4 is outside the four notches being stepped, so both calls leave it alone.
        set_key(4);
        keys.up_notch();
        keys.down_notch();
        EXPECT_EQ(key(), 4) << "START is neither reached nor left";
    }
}

TEST_F(IgnitionTest, OldHostMagnetoCommandsStepTheInvertedKey)
{
    sim.set_sim_version(11300);
    {
        // Scoped so that its destruction can be checked below: both handlers must be gone
        // afterwards.
        InvertedIgnitionKeys keys(sim, 0);
        set_key(0);
        EXPECT_EQ(sim.fire(CommandId::magnetos_magnetos_up_1, ISimAdapter::COMMAND_BEGIN),
                  ISimAdapter::COMMAND_HANDLED);
        EXPECT_EQ(sim.fire(CommandId::magnetos_magnetos_up_1, ISimAdapter::COMMAND_CONTINUE),
                  ISimAdapter::COMMAND_HANDLED);
        EXPECT_EQ(sim.fire(CommandId::magnetos_magnetos_up_1, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_HANDLED);
        // Only BEGIN steps. If CONTINUE or END did too, the key would have gone on to 1 or 3.
        EXPECT_EQ(key(), 2) << "one notch per press";
        sim.fire(CommandId::magnetos_magnetos_down_1, ISimAdapter::COMMAND_BEGIN);
        // Down from host value 2 is 0, because 2 is the first notch above off.
        EXPECT_EQ(key(), 0);
    }
    EXPECT_EQ(sim.handler_count(CommandId::magnetos_magnetos_up_1), 0);
    EXPECT_EQ(sim.handler_count(CommandId::magnetos_magnetos_down_1), 0);
}

TEST_F(IgnitionTest, InvertedKeyClicksOnEveryNotchChangeAndHoldsStart)
{
    sim.set_sim_version(11300);
    InvertedIgnitionKeys keys(sim, 0);
    // Given before the sound exists; the z of -0.3 has to reach it when it is created.
    keys.set_position(0.1f, 0.2f, -0.3f);
    // The key stands at 3 before the first update, so 3 becomes the first remembered position.
    set_key(3);
    keys.update(0.1f); // counting frame
    EXPECT_TRUE(sounds.records.empty()) << "created on first use";
    keys.update(0.1f);
    // Kept by reference, so the plays and pitch read further down are the current ones.
    const auto& click = sounds.last("magneto_key.wav");
    EXPECT_EQ(click.equalizer, EQUALIZER_INTERNAL);
    EXPECT_TRUE(click.placed);
    EXPECT_FLOAT_EQ(click.z, -0.3f);
    EXPECT_FLOAT_EQ(click.rolloff_factor, 4.0f);
    EXPECT_FLOAT_EQ(click.gain, 0.15f);
    EXPECT_EQ(click.plays, 0) << "no click without a previous position";

    // Host values with the pitch of the notch being entered. The key goes 3, 2, 1, 0, 4, so each
    // row is a change and adds exactly one click.
    struct Case {
        int host_key;
        float pitch;
    } cases[] = {{2, 0.97f}, {1, 1.02f}, {0, 0.99f}, {4, 1.01f}};
    int plays = 0;
    for (const Case& c : cases) {
        set_key(c.host_key);
        keys.update(0.1f);
        EXPECT_EQ(click.plays, ++plays) << c.host_key;
        EXPECT_FLOAT_EQ(click.pitch, c.pitch) << c.host_key;
    }
    keys.update(0.1f);
    EXPECT_EQ(click.plays, plays) << "no change, no click";
    for (int i = 0; i < 3; ++i) {
        // Cleared before each update, so a write made only on entering START would fail from the
        // second pass on.
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 0);
        keys.update(0.1f);
        EXPECT_EQ(magnetos(), 3) << "START keeps both magnetos on every frame";
    }
}

namespace {

// The coil is built from the cylinders, the starter and the power ratio, so it is declared after
// them: members are constructed in order of declaration.
class BoosterCoilTest : public IgnitionTest
{
protected:
    BoosterCoilTest()
        : cylinders(0, sim, 2300, 40000, true)
        , starter(sim, 0)
        , coil(sim, cylinders, starter, power)
    {
    }
    void SetUp() override
    {
        IgnitionTest::SetUp();
        power.set_ratio(1.0f);
        // The supply is joined here at ratio 1, so the starter can run when a test engages it.
        starter.add_power_source(power);
    }
    std::string message() const
    {
        // Starts as an empty string, so the length check also holds when no message is written.
        char buffer[IMessenger::BUFFER_SIZE] = "";
        const int length = coil.get_message(buffer);
        EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
        return length > 0 ? buffer : "";
    }
    void at_rpm(float rpm)
    {
        set_rpm(rpm);
        warm_up(cylinders);
    }

    RatioProvider power;
    Cylinders cylinders;
    Starter starter;
    BoosterCoil coil;
};

} // namespace

TEST_F(BoosterCoilTest, CombustionLimitAndPowerRatioByRpmSwitchAndPower)
{
    // The coil works only when switched on and powered. At 150 rpm a working coil allows full
    // combustion and an idle one allows none. At 250 rpm a working coil cuts the limit to 0.6 and
    // the power to 0.4, while an idle one costs nothing. 200 rpm with the coil working is still
    // free of that penalty.
    struct Case {
        float rpm;
        bool on;
        float power;
        float max_ratio;
        float power_ratio;
        bool bad;
    } cases[] = {
        {250, true, 1, 0.6f, 0.4f, true}, {250, true, 0, 1, 1, false}, {250, false, 1, 1, 1, false},
        {150, true, 1, 1, 1, false},      {150, true, 0, 0, 1, false}, {150, false, 1, 0, 1, false},
        {200, true, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        at_rpm(c.rpm);
        coil.set_switch(c.on);
        power.set_ratio(c.power);
        EXPECT_FLOAT_EQ(coil.get_max_allowed_ratio(), c.max_ratio) << c.rpm << " " << c.on << " " << c.power;
        EXPECT_FLOAT_EQ(coil.get_ratioprovider_value(), c.power_ratio) << c.rpm << " " << c.on << " " << c.power;
        EXPECT_EQ(coil.is_bad_combustion(), c.bad) << c.rpm << " " << c.on << " " << c.power;
    }
}

TEST_F(BoosterCoilTest, TipsTellThePilotWhatToDo)
{
    at_rpm(0);
    EXPECT_EQ(message(), "");
    starter.set_engaged(true);
    // Asserted because the first tip depends on a running starter.
    ASSERT_TRUE(starter.is_running());
    EXPECT_EQ(message(), "Turn the booster coil switch on to allow start.");
    coil.set_switch(true);
    EXPECT_EQ(message(), "");
    starter.set_engaged(false);
    // The switch is still on from the step above, which at 800 rpm now calls for the opposite
    // advice.
    at_rpm(800);
    EXPECT_EQ(message(), "Turn off the booster coil switch to improve combustion.");
    coil.set_switch(false);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(coil.get_message_type(), 3);
}

TEST_F(BoosterCoilTest, CommandsSwitchAndCover)
{
    EXPECT_EQ(sim.published_name(CommandId::booster_coil_on), "tavermond/engine/boostercoil_on");
    EXPECT_EQ(sim.published_description(CommandId::booster_coil_on), "Turn on the booster coil");
    EXPECT_EQ(sim.published_name(CommandId::booster_coil_off), "tavermond/engine/boostercoil_off");
    EXPECT_EQ(sim.published_description(CommandId::booster_coil_off), "Turn off the booster coil");
    EXPECT_EQ(sim.published_name(CommandId::booster_coil_toggle), "tavermond/engine/boostercoil_toggle");
    EXPECT_EQ(sim.published_description(CommandId::booster_coil_toggle), "Toggle the booster coil");

    // The rows build on each other. CONTINUE and END are handled but change nothing, so a held
    // command acts once. Switching on opens the cover and switching off closes it.
    struct Step {
        CommandId command;
        ISimAdapter::CommandPhase phase;
        bool on;
        bool cover;
    } steps[] = {
        {CommandId::booster_coil_on, ISimAdapter::COMMAND_CONTINUE, false, false},
        {CommandId::booster_coil_on, ISimAdapter::COMMAND_BEGIN, true, true},
        {CommandId::booster_coil_toggle, ISimAdapter::COMMAND_BEGIN, false, false},
        {CommandId::booster_coil_toggle, ISimAdapter::COMMAND_END, false, false},
        {CommandId::booster_coil_toggle, ISimAdapter::COMMAND_BEGIN, true, true},
        {CommandId::booster_coil_off, ISimAdapter::COMMAND_BEGIN, false, false},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(sim.fire(s.command, s.phase), ISimAdapter::COMMAND_HANDLED);
        EXPECT_EQ(coil.get_switch(), s.on);
        EXPECT_EQ(coil.get_cover(), s.cover);
    }
    // The link is one-sided: the switch moves the cover both ways, but the cover moves the switch
    // only when it closes.
    coil.set_cover(true);
    EXPECT_FALSE(coil.get_switch()) << "opening the cover does not switch on";
    coil.set_switch(true);
    coil.set_cover(false);
    EXPECT_FALSE(coil.get_switch()) << "closing the cover switches off";
}

TEST_F(BoosterCoilTest, SavedSwitchLoadsWithTheCoverClosed)
{
    coil.set_switch(true);
    DataContainer state;
    coil.save_state(state);
    EXPECT_TRUE(state.get_bool("systems.engine[0].boostercoil.switch"));
    // Closing the cover also switches off, so the switch found on below must come from the load.
    coil.set_cover(false);
    coil.load_state(state);
    EXPECT_TRUE(coil.get_switch());
    // Loading restores the switch without opening the cover, unlike set_switch(true).
    EXPECT_FALSE(coil.get_cover());
    DataContainer empty;
    coil.load_state(empty);
    EXPECT_TRUE(coil.get_switch());
}

TEST_F(BoosterCoilTest, PublishedSwitchAndCoverAreWritable)
{
    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    coil.accept(publisher);
    const std::string p = std::string(InternalDataPublisher::PREFIX) + "systems.engine[0].boostercoil/";
    // Asserted because the entries are called at the end, and map lookup would create an empty one
    // for an absent name.
    ASSERT_EQ(host.ints.count(p + "switch"), 1u);
    ASSERT_EQ(host.ints.count(p + "cover"), 1u);
    EXPECT_EQ(host.writable.count(p + "switch"), 1u);
    EXPECT_EQ(host.writable.count(p + "cover"), 1u);
    // Set after publishing: the entries are functions that read the coil when called, so they show
    // the new state. The cover reads 1 because switching on opened it.
    coil.set_switch(true);
    EXPECT_EQ(host.ints[p + "switch"](), 1);
    EXPECT_EQ(host.ints[p + "cover"](), 1);
}
