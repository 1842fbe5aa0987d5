/*
 * Keeps the expected texts of the turboprop start scripts in one place, so that different tests
 * can compare against the same lists. Each function builds its list on the first call and returns
 * a reference to that one constant copy. Order, repeats and spelling all count, because the tests
 * compare the whole list with what was shown.
 */
#pragma once

#include <string>
#include <vector>

namespace ZYR::EngineTest {

// The turboprop start scripts' texts as the pilot sees them come up, with both starter visits.
inline const std::vector<std::string>& pc12_start_texts()
{
    // This is the start with a dead bus; with bus power the script goes from the fuel shut-off to
    // the beacon without the two battery texts. The starter's text appears on both sides of the
    // condition lever's, since the script returns to that step after moving the lever.
    static const std::vector<std::string> texts{"Parking brakes: On",
                                                "Manual Override Lever: Off",
                                                "Power Control Lever: Idle",
                                                "Condition Lever: Shut Off",
                                                "Fuel Shut Off: Off",
                                                "Battery 1: On",
                                                "Battery 2: On",
                                                "Beacon: On",
                                                "LH Fuel Pump: On",
                                                "RH Fuel Pump: On",
                                                "Starter: engage",
                                                "Condition Lever: Groud Idle",
                                                "Starter: engage",
                                                "Generator 1: On",
                                                "Generator 2: On"};
    // The list is static, so the reference stays valid after the call.
    return texts;
}

// The Kodiak's and the Turbo Porter's: each master switch step shows its own text.
inline const std::vector<std::string>& kodiak_start_texts()
{
    // The two equal texts at the top can be told apart only by a frame without text between them.
    // A recorder that drops equal neighbours without regard to such gaps would come out one entry
    // short. The ignition switch is on from before the starter until the last step.
    static const std::vector<std::string> texts{"Master Switch: On",
                                                "Master Switch: On",
                                                "Avionics Master Switch: On",
                                                "Parking brake: Set",
                                                "Fuel Shut Off: Off",
                                                "Fuel Selector R: On",
                                                "Fuel Selector L: On",
                                                "Emergency Power Lever: Off",
                                                "Power Lever: Idle",
                                                "Propeller Control Lever: Feather",
                                                "Fuel Condition Lever: Cut Off",
                                                "Beacon: On",
                                                "Auxiliary Fuel Pump: On",
                                                "Ignition Switch: On",
                                                "Starter: engage",
                                                "Condition Lever: Groud Idle",
                                                "Starter: engage",
                                                "Generator: On",
                                                "Alternator: On",
                                                "Ignition Switch: Off"};
    return texts;
}

} // namespace ZYR::EngineTest
