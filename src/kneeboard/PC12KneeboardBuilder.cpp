/*
 * Fills a kneeboard for the PC-12 with three sections in a fixed order: the normal checklists from
 * pre-flight to shut-down, the emergency procedures, and a reference part with speeds and ten
 * chart images. Everything is built in one pass: a section is requested from the kneeboard, pages
 * are requested from the section, and titles, labels and item lists are put on the page last
 * requested. The wording and the numbers are literals here, while the charts come from image files
 * found through the files adapter handed to the constructor. Several figures and item groups occur
 * on more than one page, so a change to one often has to be repeated elsewhere.
 */
#include "kneeboard/PC12KneeboardBuilder.h"

#include "ui/Kneeboard.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"

namespace ZYR {

// Does no file work: the adapter is only stored, and its first use is in the chart loop at the end
// of BuildKneeboard.
PC12KneeboardBuilder::PC12KneeboardBuilder(const ISimFilesAdapter& files)
    : mFiles(files)
{
}

// Only adds to the kneeboard and never clears it, so a second call on the same object requests all
// three sections again. The statements run in reading order, which makes moving a block the same
// as moving its place in the checklist. The builder itself is not changed, since the method is
// const and all progress is held in local variables.
void PC12KneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    // A short alias for the shared colour constant, bound by reference so no copy is made.
    const Color& black = Color::black;

    // The section and page pointers are used without a null check and are never deleted here, so
    // this code relies on getting a valid object back and leaves ownership with the kneeboard
    // side.
    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);

    // This one variable is reassigned for every later page, in all three sections. Content goes to
    // whichever page it points at, so an add_page line that is dropped would put the next
    // checklist on the previous page.
    KneeboardPage* page = normal->add_page();
    page->add_title("Before Engine Start", black, true);
    // Each pair is the item and its expected state. The degree sign in some values is not ASCII,
    // so this file has to be saved and compiled in the encoding the kneeboard text expects.
    add_todos(*page,
              {{"Pre-Flight Inspection", "Completed"},
               {"Parking Brake", "Set"},
               {"Flight Control Lock", "Removed"},
               {"Seats and Belts", "Adjusted and Fastened"},
               {"Oxygen System", "Check"},
               {"Circuit Breakers", "Check In"},
               {"Landing Gear Lever", "Down"},
               {"Flap Lever", "0°"},
               {"Power Control Lever", "Idle"},
               {"Condition Lever", "Cut-Off"},
               {"Fuel Emergency Shut Off", "Forward"},
               {"Trims", "Neutral"},
               {"Inertial Separator", "Open"},
               {"Avionics Master", "Off"},
               {"Generator 1 & 2", "On"},
               {"Standby Bus", "Off"},
               {"Fuel Pumps", "Auto"}});

    // Continues the Before Engine Start list, which is split over two pages. No heading is
    // repeated, so this page has to stay directly behind the one before it.
    page = normal->add_page();
    add_todos(*page,
              {{"Battery 1 & 2 Switches", "On"},
               {"Battery Voltage", ">24V"},
               {"Annunciator Panel", "Test"},
               {"Fire Warning", "Test"},
               {"Fuel Quantity", "Check"},
               {"Fuel Pumps", "Test"},
               {"Beacon", "On"},
               {"Nav Lights", "On"}});
    // The note interrupts the checklist, which is why the items are passed in two add_todos calls,
    // one before and one after it. It is the only title drawn in dark red; the others use black.
    page->add_title("NOTE", Color::darkred, false);
    page->add_lable("Avoid prolonged use of the beacon and logo lights (if installed), as this can cause a decrease in "
                    "battery power and affect the engine starting.",
                    black, 3);
    add_todos(*page,
              {{"Logo Lights", "As required"},
               {"Cabin Door", "Closed and Locked"},
               {"Passenger Briefing", "Completed"},
               {"ATIS", "Received"},
               {"Start Clearance", "Obtained"}});

    page = normal->add_page();
    page->add_title("Engine Start", black, true);
    // The order matters. The condition lever stays at Cut-Off while the starter spins the engine,
    // and goes to Ground Idle only above 12% Ng, because fuel added at too low a speed risks a hot
    // start. The starter goes off once Ng is stable above 50%, and the generators and avionics
    // follow after that.
    add_todos(*page,
              {{"Propeller Area", "Clear"},
               {"Power Control Lever", "Idle"},
               {"Condition Lever", "Cut-Off"},
               {"Ignition", "Auto"},
               {"Starter", "Push"},
               {"Ng", "Rising"},
               {"Oil Pressure", "Rising"},
               {"Condition Lever >12%Ng", "Ground Idle"},
               {"ITT", "Monitor"},
               {"Ng", "Stabilised >50%"},
               {"Starter", "Off"},
               {"Generator 1", "On"},
               {"Generator 2", "On"},
               {"Avionics Master", "On"},
               {"Inertial Separator", "Closed"},
               {"Flaps", "Set 15°"}});

    page = normal->add_page();
    page->add_title("Before Taxi", black, true);
    add_todos(*page,
              {{"Flaps 15°", "Checked"},
               {"Flight Controls", "Free and Correct"},
               {"Stall Warning", "Test"},
               {"Pusher ", "Test"},
               {"Trim Set", "+3"},
               {"Rudder Trim", "Neutral"},
               {"Aileron Trim", "Neutral"},
               {"Environmental System", "Set"},
               {"Pressurisation", "Set"},
               {"Altimeters", "Set"},
               {"Navigation", "Set"},
               {"Autopilot", "Test"},
               {"Transponder", "Standby"},
               {"Taxi Light", "On"},
               {"Taxi Clearance", "Obtained"}});

    // Short phases share a page, each under its own title, so a new title does not imply a new
    // page.
    page = normal->add_page();
    page->add_title("Taxi", black, true);
    add_todos(*page, {{"Parking Brake", "Released"}, {"Brakes", "Check"}, {"Flight Instruments", "Check"}});
    page->add_title("Before Take-Off", black, true);
    add_todos(*page, {{"Take-Off Briefing", "Completed"}});
    page->add_title("Line Up", black, true);
    add_todos(*page,
              {{"Flaps set 15°", "Re-Check"},
               {"Trims", "Re-Check"},
               {"Condition Lever", "Flight Idle"},
               {"Ice Protection", "As required"},
               {"Landing Lights", "On"},
               {"Strobes", "On"},
               {"Transponder", "On"},
               {"Fuel Pumps", "Auto"},
               {"Take-Off Clearance", "Obtained"}});

    page = normal->add_page();
    page->add_title("After Take-Off", black, true);
    add_todos(*page,
              {{"Landing Gear", "Up"},
               {"Flaps", "Up >110 KIAS"},
               {"Climb Power Set", "36.9 @ ~150 KIAS"},
               {"Yaw Damper", "On"},
               {"Landing Lights", "Off"},
               {"Autopilot", "As required"}});
    // This title is used twice. Here, in the climb, the altimeter goes to the standard 1013 hPa;
    // the page for the descent sets it back to the local QNH.
    page->add_title("Transition", black, true);
    add_todos(*page,
              {{"Altimeter", "Set 1013"},
               {"Pressurisation", "Check"},
               {"Engine Instruments", "Check"},
               {"Fuel Balance", "Check"},
               {"Ice Protection", "As required"},
               {"Seat Belt Sign", "As required"}});

    page = normal->add_page();
    page->add_title("Top of Climb", black, true);
    add_todos(*page, {{"Cruise Power", "Set"}, {"Engine Instruments", "Check"}});
    page->add_title("Before Descent", black, true);
    add_todos(*page, {{"ATIS", "Received"}, {"Approach Briefing", "Completed"}, {"Landing Data", "Set"}});
    page->add_title("Top of Descent", black, true);
    add_todos(*page, {{"Power Control Lever", "As required"}});

    page = normal->add_page();
    page->add_title("Transition", black, true);
    add_todos(*page,
              {{"Altimeter", "Set QNH"},
               {"Pressurisation", "Check"},
               {"Seat Belt Sign", "On"},
               {"Landing Lights", "On"},
               {"Ice Protection", "As required"}});
    page->add_title("Approach", black, true);
    // The limits match the reference page: 177 KIAS for the gear is VLO there, and 163 KIAS for
    // the flaps is VFE. Change them in both places.
    add_todos(*page,
              {{"Landing Gear", "Down <177 KIAS"},
               {"Gear Indication", "3 Green"},
               {"Flaps", "As required <163 KIAS"},
               {"Fuel Pumps", "Auto"},
               {"Autopilot", "As required"}});

    page = normal->add_page();
    page->add_title("Final", black, true);
    add_todos(*page,
              {{"Final approach", "100-120 KIAS - 15°"},
               {"Landing Gear", "Re-Check Down"},
               {"Flaps", "30° or 40°"},
               {"Autopilot", "Off"},
               {"Yaw Damper", "Off"},
               {"Runway threshold", "80-100 KIAS - 30° or 40°"}});
    page->add_title("After Landing", black, true);
    add_todos(*page,
              {{"Power Control Lever", "Beta as required"},
               {"Condition Lever", "Ground Idle"},
               {"Flaps", "0°"},
               {"Trims", "Neutral"},
               {"Landing Lights", "Off"},
               {"Strobes", "Off"},
               {"Transponder", "Standby"}});

    page = normal->add_page();
    page->add_title("Shut-Down", black, true);
    // The battery comes last, and only once Ng has dropped below 10%, so electrical power remains
    // while the engine runs down.
    add_todos(*page,
              {{"Parking Brake", "Set"},
               {"Avionics Master", "Off"},
               {"Condition Lever", "Cut-Off"},
               {"Generator 1 & 2", "Off"},
               {"Beacon", "Off"},
               {"Nav Lights", "Off"},
               {"Battery Master", "Off <10%Ng"}});

    KneeboardSection* emergency = kneeboard.add_section("Emergency", Color::paperwhite);
    // Only this section gets its own border colour, which sets it apart from the other two, as all
    // three share the paperwhite colour.
    emergency->set_border_color(Color::darkorange);

    page = emergency->add_page();
    page->add_title("REJECTED TAKEOFF (Not engine related)", black, true);
    add_todos(*page, {{"Power Control Lever", "IDLE"}, {"Brakes", "As required"}, {"Reverse", "As required"}});
    // Labels like this one hold a condition: the list above it applies in any case, the list below
    // only if the condition is met. Such lines pass 0 as the last argument, the dashed caution
    // lines further down pass 1, and the longer note, caution and warning texts pass 3.
    page->add_lable("If the aircraft cannot be stopped on the remaining runway:", black, 0);
    // The condition lever, fuel shut-off and master power rows recur with the same wording on the
    // four pages for a rejected take-off and for engine failure before and after rotation. They
    // are separate literals, so an edit has to be made four times.
    add_todos(*page,
              {{"CONDITION LEVER", "CUT-OFF"},
               {"FUEL EMERG SHUT OFF", "Press latch and pull lever"},
               {"MASTER POWER switch", "EMERGENCY OFF"},
               {"Brakes", "Maximum"},
               {"After the aircraft has stopped", "Evacuate."}});
    page->add_title("CAUTION", black, true);
    page->add_lable("After a rejected take-off at high speed or with heavy braking, have the wheels, tyres and brakes "
                    "inspected before the next flight.",
                    black, 3);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE BEFORE ROTATION", black, true);
    add_todos(*page, {{"Power Control Lever", "IDLE"}, {"Brakes", "As required"}});
    page->add_lable("If runway overrun or collision is likely, then:", black, 0);
    add_todos(*page,
              {{"CONDITION LEVER", "CUT-OFF"},
               {"FUEL EMERG SHUT OFF", "Press latch and pull lever"},
               {"MASTER POWER switch", "EMERGENCY OFF"},
               {"After the aircraft has stopped", "Evacuate."}});

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE AFTER ROTATION - LANDING GEAR DOWN", black, true);
    page->add_lable("If the altitude does not allow a runway to be selected, land straight ahead.", black, 0);
    add_todos(*page,
              {{"Flaps", "40"},
               {"Final Approach Speed", "84 KIAS"},
               {"CONDITION LEVER", "CUT-OFF"},
               {"FUEL EMERG SHUT OFF", "Press latch and pull lever"},
               {"MASTER POWER switch", "EMERGENCY OFF"}});
    page->add_lable("After touch down:", black, 0);
    add_todos(*page, {{"Brakes", "As required"}, {"After the aircraft has stopped", "Evacuate."}});

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE AFTER ROTATION - LANDING GEAR UP", black, true);
    // Unlike the page for gear down, this one starts by lowering the gear and gives two approach
    // speeds, since the flaps may not be fully out: 98 KIAS at 15° and 84 KIAS at 40°. The 84 KIAS
    // figure also stands on the gear down page.
    add_todos(*page,
              {{"Landing Gear", "DOWN"},
               {"NON ESS OVRD switch", "NON ESS OVRD (Overhead Panel)"},
               {"Flaps", "40°"},
               {"Final Approach Speed", "98 KIAS Flaps 15°"},
               {"Final Approach Speed", "84 KIAS Flaps 40°"},
               {"CONDITION LEVER", "CUT-OFF"},
               {"FUEL EMERG SHUT OFF", "Press latch and pull lever"},
               {"MASTER POWER switch", "EMERGENCY OFF"}});
    page->add_lable("After touch down:", black, 0);
    add_todos(*page, {{"Brakes", "As required"}});

    page = emergency->add_page();
    // The 1/2 and 2/2 in the titles are typed by hand, so the two pages have to stay adjacent, and
    // the numbers need editing if a page is added.
    page->add_title("ENGINE FAILURE IN FLIGHT - PARTIAL POWER LOSS 1/2", black, true);
    page->add_lable("Indications: Uncommanded engine power reduction.", black, 0);
    page->add_lable("No response to PCL movement.", black, 0);
    add_todos(*page, {{"Airspeed", "Best glide 120 KIAS"}, {"Power Control Lever", "As required"}});
    page->add_lable("If engine compressor stalls and/or ITT exceeded:", black, 0);
    add_todos(*page, {{"Power Control Lever", "Reduce"}});
    page->add_lable("If engine falls below 50% Ng:", black, 0);
    add_todos(*page, {{"Starter", "Push"}});
    page->add_title("CAUTION", black, true);
    page->add_lable("With a single battery on line, pushing the starter disengages the autopilot and takes the AHRS "
                    "and EFIS off-line.",
                    black, 3);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE IN FLIGHT - PARTIAL POWER LOSS 2/2", black, false);
    // Introduces the lever by its full name before the rest of the page refers to it as MOR.
    add_todos(*page, {{"Manual Override Lever", "Select"}, {"Power", "Adjust with MOR"}});
    page->add_title("CAUTION", black, true);
    page->add_lable("WHEN MOR IS IN OPERATION DO NOT PERMIT NG TO FALL BELOW 65% AND OBSERVE ENGINE LIMITATIONS", black,
                    3);
    add_todos(*page, {{"In descent and until touch down", "Adjust power with MOR"}});
    page->add_title("WARNING", black, true);
    page->add_lable("The power available with the MOR may not be sufficient for a go-around: plan the approach to land "
                    "at the first attempt.",
                    black, 3);
    add_todos(*page, {{"Touch down", "CONDITION LEVER CUT-OFF/FEATHER"}});
    page->add_title("CAUTION", black, true);
    page->add_lable("- DO NOT MOVE PCL AFT OF IDLE DETENT.", black, 1);
    page->add_lable("- TOTAL LANDING DISTANCE IS INCREASED BY A FACTOR OF 2.", black, 1);
    page->add_lable("- DO NOT USE MOR ON GROUND FOR TAXIING.", black, 1);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE IN FLIGHT - TOTAL POWER LOSS", black, true);
    // 7700 is the general emergency transponder code. The glide speed of 120 KIAS is repeated from
    // the partial power loss page.
    add_todos(*page, {{"Airspeed", "Best glide 120 KIAS"}, {"Condition Lever", "Feather"}, {"Transponder", "7700"}});
    page->add_lable("If above 13500 ft make an emergency descent", black, 0);
    page->add_lable("If engine air start is not successful make a forced landing", black, 0);

    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);
    page = references->add_page();
    page->add_title("Reference Speeds", black, true);
    // These rows are values to look up and not actions to tick off. The two lists on this page are
    // the only ones that pass false as the last argument.
    add_todos(*page,
              {{"VMO (maximum operating) ", "240KIAS"},
               {"VNE (never exceed) ", "236KIAS"},
               {"VD (maximum diving speed) ", "280KIAS"},
               {"VRE (rotation) ", "80KIAS"},
               {"Vx (best angle of climb) ", "110KIAS"},
               {"VY (best rate of climb) ", "120 KIAS"}},
              false);
    page->add_lable("VCLIMB (climb airspeeds)", black, 0);
    // The columns are padded by hand: three spaces, then eleven characters for the altitude and
    // its gap, so "0’" is followed by nine spaces and "15,000’" by four. Each speed thus starts at
    // the fifteenth character, though it lines up exactly only in a fixed-width font.
    page->add_lable("   0’         160 KIAS", black, 0);
    page->add_lable("   15,000’    150KIAS", black, 0);
    page->add_lable("   20,000’    140 KIAS", black, 0);
    page->add_lable("   25,000’    130KIAS", black, 0);
    page->add_lable("   30,000’    115KIAS", black, 0);
    add_todos(*page,
              {{"VA (design maneuvering) ", "158 KIAS"},
               {"VFE (maximum 15°flaps) ", "163KIAS"},
               {"VLE (maximum gear extended) ", "236 KIAS"},
               {"VLO (maximum gear operating) ", "177KIAS"},
               {"VSI (stall, clean) ", "86KIAS"},
               {"VSO (stall, landing configuration) ", "60 KIAS"}},
              false);

    // The names run from kneeboard/1.png to kneeboard/10.png without leading zeros, and the number
    // sets the chart order. Adding a chart means supplying the next numbered image and raising the
    // bound.
    for (int chart = 1; chart <= 10; ++chart) {
        // The returned object is used at once, so add_chart_page must not return null. The height
        // is given as a fraction, 0.82 and not 82, and is the same for all ten charts.
        add_chart_page(*references, mFiles, format_name("kneeboard/%d.png", chart))->set_height_perc(0.82f);
    }
}

} // namespace ZYR
