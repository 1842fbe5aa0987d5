#pragma once

namespace ZYR {

// The user's options. Ids 0 to 24 are booleans, 25 to 29 integers; the
// numbers and the key names are stored in every settings file.
enum SettingsId : int {
    damages_on = 0,
    savestatus_on = 1,
    savewindows_on = 2,
    imperialunits_on = 3,
    failure_messages_on = 4,
    tip_messages_on = 5,
    info_messages_on = 6,
    enable_hypoxia = 7,
    hide_menu = 8,
    correct_roll = 9,
    disable_switch_sounds = 10,
    roll_steering = 11,
    smoothbrakes = 12,
    automatic_differential_brakes = 13,
    engine_differencies = 14,
    engine_monitor_on = 15,
    pilot_use_altimeter_inhg = 16,
    copilot_use_altimeter_inhg = 17,
    use_carenado_static_elements_panel = 18,
    advancedsteering = 19,
    advancedrain = 20,
    itt_limiter = 21,
    vr_walkaround = 22,
    sf260_low_fuel_lamp_mode = 23,
    arrow_correct_pitch = 24,
    mainmonitorindex = 25,
    windvolume = 26,
    sidemenuoffset = 27,
    p_factor_ratio = 28,
    pitch_down_on_stall_ratio = 29,
};

} // namespace ZYR
