/*
 * Holds the options in arrays indexed by setting id, all driven by one table that gives each
 * option's key, kind, default and visibility. The constructor fills the arrays from the table, and
 * save_state and load_state walk it to exchange the values under prefixed keys. The getters and
 * setters check the id and its kind first, so a mismatched call reads false or 0, or changes
 * nothing. mPublishDrefs stands outside the table and has its own handling in both directions.
 */
#include "core/GeneralSettings.h"

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "helpers/Helpers.h"

namespace ZYR {

namespace {

struct SettingDefinition {
    SettingsId id;
    const char* name;
    // Selects the array that holds the value: mInts when true, mBools otherwise.
    bool is_int;
    // Serves both kinds; for an on/off setting any value but 0 means on.
    int default_value;
    bool visible;
};

// In id order; the names are the keys of the settings file.
constexpr SettingDefinition mDefinitions[] = {
    {damages_on, "damages_on", false, 1, true},
    {savestatus_on, "savestatus_on", false, 1, true},
    {savewindows_on, "savewindows_on", false, 0, true},
    {imperialunits_on, "imperialunits_on", false, 0, true},
    {failure_messages_on, "failure_messages_on", false, 1, true},
    {tip_messages_on, "tip_messages_on", false, 1, true},
    {info_messages_on, "info_messages_on", false, 1, true},
    {enable_hypoxia, "enable_hypoxia", false, 1, true},
    {hide_menu, "hide_menu", false, 0, true},
    {correct_roll, "correct_roll", false, 0, false},
    {disable_switch_sounds, "disable_switch_sounds", false, 0, false},
    {roll_steering, "roll_steering", false, 0, true},
    {smoothbrakes, "smoothbrakes", false, 1, true},
    {automatic_differential_brakes, "automatic_differential_brakes", false, 0, true},
    {engine_differencies, "engine_differencies", false, 0, false},
    {engine_monitor_on, "engine_monitor_on", false, 0, false},
    {pilot_use_altimeter_inhg, "pilot_use_altimeter_inhg", false, 0, false},
    {copilot_use_altimeter_inhg, "copilot_use_altimeter_inhg", false, 0, false},
    {use_carenado_static_elements_panel, "use_carenado_static_elements_panel", false, 0, false},
    {advancedsteering, "advancedsteering", false, 1, true},
    {advancedrain, "advancedrain", false, 1, false},
    {itt_limiter, "itt_limiter", false, 0, false},
    {vr_walkaround, "vr_walkaround", false, 1, true},
    {sf260_low_fuel_lamp_mode, "sf260_low_fuel_lamp_mode", false, 1, false},
    {arrow_correct_pitch, "arrow_correct_pitch", false, 1, false},
    {mainmonitorindex, "mainmonitorindex", true, 0, true},
    {windvolume, "windvolume", true, 100, true},
    {sidemenuoffset, "sidemenuoffset", true, 0, false},
    {p_factor_ratio, "p_factor_ratio", true, 100, false},
    {pitch_down_on_stall_ratio, "pitch_down_on_stall_ratio", true, 100, false},
};

constexpr int mDefinitionCount = static_cast<int>(sizeof mDefinitions / sizeof mDefinitions[0]);

// A setting is found at the index of its id.
constexpr bool in_id_order()
{
    for (int i = 0; i < mDefinitionCount; ++i) {
        // Evaluated at compile time: were rows 3 and 4 swapped, row 3 would hold id 4 and the
        // build would stop, instead of one setting being read under another's name.
        if (mDefinitions[i].id != i) {
            return false;
        }
    }
    return true;
}
static_assert(in_id_order(), "the definitions are listed in id order");

} // namespace

GeneralSettings* GeneralSettings::mInstance = nullptr;

GeneralSettings* GeneralSettings::create_instance()
{
    // get_instance calls this only while mInstance is null, so no earlier object is overwritten.
    mInstance = new GeneralSettings();
    return mInstance;
}

void GeneralSettings::destroy_instance()
{
    delete mInstance;
    // Cleared so that the next get_instance builds a new object with the defaults. Pointers
    // obtained before are dangling from here on.
    mInstance = nullptr;
}

GeneralSettings::GeneralSettings()
{
    // Ties the table to the array size in the header: a new setting needs both a row here and a
    // higher COUNT.
    static_assert(mDefinitionCount == COUNT, "one slot per setting");
    for (const SettingDefinition& definition : mDefinitions) {
        if (definition.is_int) {
            mInts[definition.id] = definition.default_value;
        } else {
            mBools[definition.id] = definition.default_value != 0;
        }
        mVisible[definition.id] = definition.visible;
    }
}

std::string GeneralSettings::key_of(const char* name)
{
    return std::string("generalsettings.") + name;
}

bool GeneralSettings::is_int(SettingsId id)
{
    // Has no range check of its own, so callers test is_known first and rely on the short circuit.
    return mDefinitions[id].is_int;
}

void GeneralSettings::set_setting(SettingsId id, bool value)
{
    if (is_known(id) && !is_int(id)) {
        mBools[id] = value;
    }
}

int GeneralSettings::get_int_setting(SettingsId id) const
{
    return is_known(id) && is_int(id) ? mInts[id] : 0;
}

void GeneralSettings::set_int_setting(SettingsId id, int value)
{
    if (!is_known(id) || !is_int(id)) {
        return;
    }
    // Only windvolume is limited here: 150 is stored as 100 and -5 as 0. Other int settings are
    // stored as given.
    if (id == windvolume) {
        value = static_cast<int>(Helpers::limit_between(static_cast<float>(value), 0.0f, 100.0f));
    }
    mInts[id] = value;
}

bool GeneralSettings::get_setting(SecretSettingsId id) const
{
    return id == publish_drefs && mPublishDrefs;
}

bool GeneralSettings::is_setting_visible(SettingsId id) const
{
    return is_known(id) && mVisible[id];
}

void GeneralSettings::set_setting_visible(SettingsId id, bool visible)
{
    if (is_known(id)) {
        // Holds for this instance only, since save_state does not write visibility; a new instance
        // starts from the table again.
        mVisible[id] = visible;
    }
}

const char* GeneralSettings::get_setting_name(SettingsId id)
{
    const int index = static_cast<int>(id);
    // An unknown id gives an empty text rather than null, so the result can be used as a string
    // without a check.
    return index >= 0 && index < mDefinitionCount ? mDefinitions[index].name : "";
}

const char* GeneralSettings::get_setting_name(SecretSettingsId id)
{
    return id == publish_drefs ? "publish_drefs" : "";
}

void GeneralSettings::save_state(IDataReceiver& receiver) const
{
    // On/off settings go out in a first pass and int settings in a second, so the two groups stay
    // apart in the output even if the table mixes them.
    for (const SettingDefinition& definition : mDefinitions) {
        if (!definition.is_int) {
            receiver.set_bool(key_of(definition.name).c_str(), mBools[definition.id]);
        }
    }
    for (const SettingDefinition& definition : mDefinitions) {
        if (definition.is_int) {
            receiver.set_int(key_of(definition.name).c_str(), mInts[definition.id]);
        }
    }
    // The key is written only while the flag is on; when it is off, the output has no trace of it.
    if (get_setting(publish_drefs)) {
        receiver.set_bool(key_of(get_setting_name(publish_drefs)).c_str(), true);
    }
}

void GeneralSettings::load_state(const IDataProvider& provider)
{
    for (const SettingDefinition& definition : mDefinitions) {
        const std::string key = key_of(definition.name);
        // A missing key reads as false, so without has_key a file that lacks damages_on would
        // switch it off although its default is on.
        if (!definition.is_int && provider.has_key(key.c_str())) {
            mBools[definition.id] = provider.get_bool(key.c_str());
        }
    }
    for (const SettingDefinition& definition : mDefinitions) {
        const std::string key = key_of(definition.name);
        // has_number is stricter than has_key: a value such as "nan" or one beyond int range is
        // passed over, and windvolume, for example, keeps the value it had.
        if (definition.is_int && provider.has_number(key.c_str())) {
            mInts[definition.id] = provider.get_int(key.c_str());
        }
    }
    const std::string secret = key_of(get_setting_name(publish_drefs));
    // Without the key the flag stays as it was.
    if (provider.has_key(secret.c_str())) {
        mPublishDrefs = provider.get_bool(secret.c_str());
    }
}

} // namespace ZYR
