/*
 * Checks the defaults, setters, saving and loading of the one GeneralSettings instance that the
 * program shares. Ids 0 to 24 are booleans and 25 to 29 are integers, held in separate tables, and
 * asking for an id through the wrong kind of getter gives false or 0. State travels through a
 * DataContainer whose keys carry the prefix "generalsettings.". Because the instance outlives a
 * test, the fixture destroys it before and after each one, so that every test starts from the
 * defaults.
 */
#include "core/GeneralSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/DataContainer.h"

namespace ZYR {
namespace {

// Destroying in SetUp guards against an instance left by other tests in the same program, and
// destroying in TearDown keeps changed settings from reaching them.
class GeneralSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { GeneralSettings::destroy_instance(); }
    void TearDown() override { GeneralSettings::destroy_instance(); }
    // Looks the instance up on each call, so a test can destroy it and carry on with the new one.
    // A reference kept across destroy_instance would refer to the old object.
    GeneralSettings& settings() { return *GeneralSettings::get_instance(); }
};

TEST_F(GeneralSettingsTest, DefaultsVisibilityAndNames)
{
    struct Case {
        SettingsId id;
        const char* name;
        int value; // 0 or 1 for the booleans
        bool visible;
    };
    // The rows stand in the order of the enum values, since the loop takes the row number as the
    // id. A new setting needs its row at the same position.
    const Case cases[] = {
        {damages_on, "damages_on", 1, true},
        {savestatus_on, "savestatus_on", 1, true},
        {savewindows_on, "savewindows_on", 0, true},
        {imperialunits_on, "imperialunits_on", 0, true},
        {failure_messages_on, "failure_messages_on", 1, true},
        {tip_messages_on, "tip_messages_on", 1, true},
        {info_messages_on, "info_messages_on", 1, true},
        {enable_hypoxia, "enable_hypoxia", 1, true},
        {hide_menu, "hide_menu", 0, true},
        {correct_roll, "correct_roll", 0, false},
        {disable_switch_sounds, "disable_switch_sounds", 0, false},
        {roll_steering, "roll_steering", 0, true},
        {smoothbrakes, "smoothbrakes", 1, true},
        {automatic_differential_brakes, "automatic_differential_brakes", 0, true},
        {engine_differencies, "engine_differencies", 0, false},
        {engine_monitor_on, "engine_monitor_on", 0, false},
        {pilot_use_altimeter_inhg, "pilot_use_altimeter_inhg", 0, false},
        {copilot_use_altimeter_inhg, "copilot_use_altimeter_inhg", 0, false},
        {use_carenado_static_elements_panel, "use_carenado_static_elements_panel", 0, false},
        {advancedsteering, "advancedsteering", 1, true},
        {advancedrain, "advancedrain", 1, false},
        {itt_limiter, "itt_limiter", 0, false},
        {vr_walkaround, "vr_walkaround", 1, true},
        {sf260_low_fuel_lamp_mode, "sf260_low_fuel_lamp_mode", 1, false},
        {arrow_correct_pitch, "arrow_correct_pitch", 1, false},
        {mainmonitorindex, "mainmonitorindex", 0, true},
        {windvolume, "windvolume", 100, true},
        {sidemenuoffset, "sidemenuoffset", 0, false},
        {p_factor_ratio, "p_factor_ratio", 100, false},
        {pitch_down_on_stall_ratio, "pitch_down_on_stall_ratio", 100, false},
    };
    for (int i = 0; i < 30; ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(static_cast<int>(c.id), i);
        EXPECT_STREQ(GeneralSettings::get_setting_name(c.id), c.name);
        EXPECT_EQ(settings().is_setting_visible(c.id), c.visible) << c.name;
        // Rows 0 to 24, up to arrow_correct_pitch, are booleans, and from mainmonitorindex on they
        // are integers. Each row is also read through the other getter, which must not find it.
        if (i < 25) {
            EXPECT_EQ(settings().get_setting(c.id), c.value == 1) << c.name;
            EXPECT_EQ(settings().get_int_setting(c.id), 0) << c.name;
        } else {
            EXPECT_EQ(settings().get_int_setting(c.id), c.value) << c.name;
            EXPECT_FALSE(settings().get_setting(c.id)) << c.name;
        }
    }
    // Ids just past either end of the table give an empty name and not a read outside it.
    EXPECT_STREQ(GeneralSettings::get_setting_name(static_cast<SettingsId>(30)), "");
    EXPECT_STREQ(GeneralSettings::get_setting_name(static_cast<SettingsId>(-1)), "");
    EXPECT_STREQ(GeneralSettings::get_setting_name(publish_drefs), "publish_drefs");
    // SecretSettingsId has its own range, in which 1 is already out of bounds.
    EXPECT_STREQ(GeneralSettings::get_setting_name(static_cast<SecretSettingsId>(1)), "");
    EXPECT_FALSE(settings().get_setting(publish_drefs));
    EXPECT_FALSE(settings().is_setting_visible(static_cast<SettingsId>(30)));
}

TEST_F(GeneralSettingsTest, SettersKeepToTheirTablesAndClampTheWindVolume)
{
    struct Case {
        SettingsId id;
        int value;
        int stored;
    };
    // The wind volume is held to 0 to 100: 250 becomes 100 and -5 becomes 0. The other integers
    // take what they are given, even 250 for a ratio or a negative offset.
    const Case cases[] = {
        {windvolume, 250, 100},     {windvolume, -5, 0},        {windvolume, 42, 42},
        {p_factor_ratio, 250, 250}, {sidemenuoffset, -30, -30},
    };
    for (const Case& c : cases) {
        settings().set_int_setting(c.id, c.value);
        EXPECT_EQ(settings().get_int_setting(c.id), c.stored) << c.value;
    }

    // The loop left the wind volume at 42. The boolean setter must not touch it, nor may the
    // integer setter below switch off damages_on.
    settings().set_setting(windvolume, true);
    EXPECT_FALSE(settings().get_setting(windvolume));
    EXPECT_EQ(settings().get_int_setting(windvolume), 42);
    settings().set_int_setting(damages_on, 0);
    EXPECT_TRUE(settings().get_setting(damages_on));
    // Setting an unknown id is ignored, and reading it back gives false.
    settings().set_setting(static_cast<SettingsId>(31), true);
    EXPECT_FALSE(settings().get_setting(static_cast<SettingsId>(31)));

    settings().set_setting(damages_on, false);
    EXPECT_FALSE(settings().get_setting(damages_on));
    // correct_roll is hidden by default, so this shows a real change.
    settings().set_setting_visible(correct_roll, true);
    EXPECT_TRUE(settings().is_setting_visible(correct_roll));
    settings().set_setting_visible(static_cast<SettingsId>(40), true);
    EXPECT_FALSE(settings().is_setting_visible(static_cast<SettingsId>(40)));
}

TEST_F(GeneralSettingsTest, SavesEveryKeyInOrderAndTheHiddenOneOnlyWhenOn)
{
    DataContainer saved;
    settings().save_state(saved);
    // The hidden publish_drefs is off by default and is left out, which gives 30 keys and not 31.
    EXPECT_EQ(saved.size(), 30u);
    std::string expected;
    for (int i = 0; i < 30; ++i) {
        const SettingsId id = static_cast<SettingsId>(i);
        const std::string value =
            i < 25 ? (settings().get_setting(id) ? "1" : "0") : std::to_string(settings().get_int_setting(id));
        expected += std::string("generalsettings.") + GeneralSettings::get_setting_name(id) + "=" + value + "\n";
    }
    // Comparing the whole text pins the order of the keys as well: they are written by rising id.
    EXPECT_EQ(saved.to_string(), expected);

    DataContainer file;
    // A file is the way to switch the hidden setting on here. Once on, it is saved as the 31st
    // key, so it survives the next load.
    file.set_string("generalsettings.publish_drefs", "1");
    settings().load_state(file);
    EXPECT_TRUE(settings().get_setting(publish_drefs));
    DataContainer again;
    settings().save_state(again);
    EXPECT_EQ(again.size(), 31u);
    EXPECT_TRUE(again.get_bool("generalsettings.publish_drefs"));
}

TEST_F(GeneralSettingsTest, LoadingChangesOnlyTheKeysPresent)
{
    // The default is off, so finding it on after the load proves that a missing key leaves the
    // current value alone and does not reset it.
    settings().set_setting(imperialunits_on, true); // an aircraft's own default
    DataContainer file;
    // set_int_setting would cut this to 100, but loading stores it as it is, so code that uses the
    // volume can meet values above 100.
    file.set_int("generalsettings.windvolume", 150);
    // damages_on is on by default, so the text "true" being read as false is visible as a change.
    file.set_string("generalsettings.damages_on", "true");
    file.set_string("generalsettings.smoothbrakes", "1");
    file.set_int("unrelated", 3);
    settings().load_state(file);
    EXPECT_EQ(settings().get_int_setting(windvolume), 150) << "file values are not clamped";
    EXPECT_FALSE(settings().get_setting(damages_on)) << "only the text 1 is true";
    EXPECT_TRUE(settings().get_setting(smoothbrakes));
    EXPECT_TRUE(settings().get_setting(imperialunits_on));
    EXPECT_TRUE(settings().get_setting(savestatus_on));
    EXPECT_EQ(settings().get_int_setting(p_factor_ratio), 100);
}

TEST_F(GeneralSettingsTest, DestroyingGivesAFreshInstanceWithDefaults)
{
    settings().set_setting(damages_on, false);
    settings().set_int_setting(windvolume, 7);
    // Visibility belongs to the instance just like the values, so it too must be back after the
    // instance is destroyed.
    settings().set_setting_visible(damages_on, false);
    GeneralSettings::destroy_instance();
    EXPECT_TRUE(settings().get_setting(damages_on));
    EXPECT_EQ(settings().get_int_setting(windvolume), 100);
    EXPECT_TRUE(settings().is_setting_visible(damages_on));
}

} // namespace
} // namespace ZYR
