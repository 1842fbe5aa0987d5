/*
 * Fills a kneeboard with one turboprop aircraft's normal checklists, emergency checklists and
 * reference charts, as three sections in that order. Sequences that occur in two procedures,
 * namely the light-off, the steps after a start and the preparation for an airstart, are written
 * once in helpers that append to whatever page the caller is filling. Because such a helper
 * continues the caller's page, the place of its call among the add_todos calls fixes where its
 * steps appear. The file adapter is used only for the charts; the checklists are literal text.
 */
#include "kneeboard/KodiakKneeboardBuilder.h"

#include "ui/Kneeboard.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"

namespace ZYR {

namespace {

// Indent levels for add_todos, whose default of 0 is the main step. SUB holds the readings or
// details under a step, SUB_SUB the details under a SUB item. Indent comes after has_number in the
// parameter list, so a call that indents must also spell out the numbering flag.
constexpr int SUB = 1;
constexpr int SUB_SUB = 2;

} // namespace

// Holds files by reference, so the adapter has to stay alive until the last BuildKneeboard call
// has returned.
KodiakKneeboardBuilder::KodiakKneeboardBuilder(const ISimFilesAdapter& files)
    : mFiles(files)
{
}

// Each call appends one section, so the order here is the order in which the kneeboard receives
// them. Nothing is cleared first: a second build into the same kneeboard would add the three
// sections again.
void KodiakKneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    add_normal_operations(kneeboard);
    add_emergency(kneeboard);
    add_references(kneeboard);
}

// Appends the part common to the battery and the external power start, from the auxiliary pump to
// the rise of Ng to 52%. The caller adds the electrical steps before it and must add the starter
// and ignition shut-off after it. fuel_flow is the action text of the Fuel Flow item, passed on as
// given. Since one add_todos call has one indent, each main step and its readings need separate
// calls.
void KodiakKneeboardBuilder::add_light_off(KneeboardPage& page, const char* fuel_flow)
{
    add_todos(page, {{"Auxiliary Fuel Pump", "ON and NOTE-"}});
    add_todos(page, {{"AUX PUMP ON Annunciator ", "SHOWN ON PFD"}, {"Fuel Flow", "ZERO"}}, true, SUB);
    // The ignition setting depends on the starter position chosen two steps further on: on for
    // LO/MOTOR, off for HI. The two indented items are alternatives, not a sequence.
    add_todos(page, {{"Ignition Switch", "AS REQUIRED-"}});
    add_todos(page, {{"for LO/MOTOR START", "ON"}, {"for HI START", "OFF"}}, true, SUB);
    add_todos(page, {{"Starter Switch ", "HI or LO/MOTOR as Required and NOTE-"}});
    // These readings stand before the Fuel Condition Lever step on purpose: fuel is to be
    // introduced only once oil pressure is rising and Ng has passed 14%, since too little airflow
    // at light-off overheats a turbine.
    add_todos(page,
              {{"IGNITION ON Annunciator", "SHOWN ON PFD"},
               {"Engine Oil Pressure ", "CHECK RISING"},
               {"Ng", "ACCELERATING THROUGH 14% MINIMUM"}},
              true, SUB);
    add_todos(page, {{"Fuel Condition Lever", "LOW IDLE and NOTE-"}});
    // The expected flow comes from the caller because the two start procedures print it in
    // different units. At about 6.7 lb per gallon of jet fuel, 12 GPH is some 80 lb/hr and 16 GPH
    // some 107 lb/hr, so the two texts describe nearly the same range and should be changed
    // together.
    add_todos(
        page,
        {{"Fuel Flow", fuel_flow}, {"ITT ", "MONITOR (1090°C Maximum: Limited to 2 sec.)"}, {"Ng", "52% MINIMUM"}},
        true, SUB);
}

// Appends the steps that close both engine starts. With external power the caller must put the
// disconnection first, so that generator and alternator are switched on only after the ground
// supply is off.
void KodiakKneeboardBuilder::add_after_start(KneeboardPage& page)
{
    add_todos(page,
              {{"Auxiliary Fuel Pump", "AUTO"},
               {"Generator Switch ", "ON"},
               {"Alternator Switch ", "ON"},
               {"Bus Voltages ", "CHECK 28 Volts"},
               {"Avionics Switches ", "ON"},
               {"Navigation Lights ", "AS REQUIRED"},
               {"Fuel Condition Lever", "HIGH IDLE"},
               {"Flaps ", "CHECK OPERATION"}});
}

// Appends the nine steps shared by the two airstart procedures. They leave the Fuel Condition
// Lever at CUT-OFF, and both callers go on to LOW IDLE only after their own Ng threshold, 14% with
// the starter and 12% without. The alternator is left out here because only the starter-assisted
// list switches it off.
void KodiakKneeboardBuilder::add_airstart_preparation(KneeboardPage& page)
{
    add_todos(page,
              {{"Electrical Load", "REDUCE"},
               {"Avionics Switches", "OFF"},
               {"Seats, Seat Belts and Shoulder Harnesses", "SECURE"},
               {"Power Lever", "IDLE"},
               {"Propeller Control Lever", "MAX RPM"},
               {"Fuel Condition Lever", "CUT-OFF"},
               {"Fuel Shutoff Valve", "ON (Push Full In)"},
               {"Fuel Tank Selectors", "ON (BOTH)"},
               {"Generator Switch", "OFF"}});
}

// Adds the normal checklists in the order of a flight, from before the engine start to securing
// the aircraft. Page breaks are set by hand with add_page, and a procedure that runs on to another
// page repeats its title with "(Continued)".
void KodiakKneeboardBuilder::add_normal_operations(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);

    KneeboardPage* page = normal->add_page();
    page->add_title("BEFORE STARTING ENGINE", black, true);
    // This list sets the state that both engine starts build on: fuel valve and tank selectors on,
    // but the Fuel Condition Lever at CUT-OFF, so that no fuel reaches the engine until the
    // light-off steps call for it.
    add_todos(*page,
              {{"Preflight Inspection and Weight and Balance Checks ", "COMPLETE"},
               {"Passenger Briefing ", "COMPLETE"},
               {"Cabin Doors", "LATCHED (Check Aft Door)"},
               {"Seats, Seat Belts and Shoulder Harnesses ", "ADJUST and SECURE"},
               {"Parking Brake ", "SET"},
               {"Flight Controls", "FREE and CORRECT"},
               {"Circuit Breakers", "CHECK IN"},
               {"Avionics Switches ", "OFF"},
               {"Electrical Switches ", "OFF"},
               {"Fuel Tank Selectors", "ON (BOTH)"},
               {"Fuel Shutoff Valve ", "ON (Push Full In)"},
               {"Power Lever", "IDLE"},
               {"Propeller Control Lever", "MAX RPM"},
               {"Fuel Condition Lever", "CUT-OFF"},
               {"Inertial Separator ", "BYPASS"},
               {"Wing Flaps", "UP"},
               {"Trims", "SET for TAKEOFF"},
               {"Emergency Power Lever", "NORMAL"},
               {"Pitch Latch Propeller Blade Pitch (if equipped)", "SEE SUPPLEMENT 2"}});

    page = normal->add_page();
    page->add_title("BATTERY POWERED ENGINE START", black, true);
    add_todos(*page,
              {{"Buss Voltages", "CHECK 24V Minimum"},
               {"Battery Switch ", "ON"},
               {"Beacon ", "ON"},
               {"Propeller Area ", "CLEAR"}});
    // The battery start gives the flow in gallons per hour, the external power start below in
    // pounds per hour.
    add_light_off(*page, "CHECK at 12 to 16 GPH");
    // These two items finish the light-off: its starter and ignition are still on when
    // add_light_off returns. The external power start has the same pair at the top of its second
    // page.
    add_todos(*page,
              {{"Starter Switch ", "OFF: Check STARTER ON Ann. Not Shown on PFD"},
               {"Ignition Switch", "OFF: Check IGNITION ON Ann. Not Shown on PFD"}});

    page = normal->add_page();
    // Titles of continuation pages pass false where the first page of a procedure passes true;
    // keep to that when a checklist is split further.
    page->add_title("BATTERY POWERED ENGINE START (Continued)", black, false);
    add_todos(*page, {{"Engine Instruments ", "CHECK"}});
    add_after_start(*page);

    page = normal->add_page();
    page->add_title("EXTERNAL POWER ENGINE START", black, true);
    page->add_lable("(24-28 VOLTS, 800 AMPS Min / 1700 AMPS Max)", black, 0);
    // The supply is connected before the battery switch goes on, and the voltage is read after
    // both. The tank selectors are checked again here, though BEFORE STARTING ENGINE has already
    // set them.
    add_todos(*page,
              {{"External Power ", "CONNECT then ON"},
               {"Battery Switch ", "ON"},
               {"Buss Voltages", "CHECK 24V Minimum"},
               {"Beacon ", "ON"},
               {"Propeller Area ", "CLEAR"},
               {"Fuel Tank Selectors", "CHECK ON (BOTH)"}});
    add_light_off(*page, "CHECK at 80 to 110 lb/hr");

    page = normal->add_page();
    page->add_title("EXTERNAL POWER ENGINE START (Continued)", black, false);
    // Starter and ignition go off and the instruments are checked while ground power is still
    // connected; its removal comes last, right before add_after_start brings the generator on.
    add_todos(*page,
              {{"Starter Switch", "OFF: Check STARTER ON Ann. Not Shown on PFD"},
               {"Ignition Switch", "OFF: Check IGNITION ON Ann. Not Shown on PFD"},
               {"Engine Instruments ", "CHECK"},
               {"External Power ", "OFF then DISCONNECT"}});
    add_after_start(*page);

    page = normal->add_page();
    page->add_title("TAXIING", black, true);
    add_todos(*page, {{"Parking Brake ", "RELEASE"}, {"Brakes ", "CHECK"}, {"Flight Instruments ", "CHECK"}});
    page->add_title("BEFORE TAKEOFF", black, true);
    add_todos(*page,
              {{"Parking Brake ", "SET"},
               {"Seats, Seat Belts and Shoulder Harnesses ", "CHECK SECURE"},
               {"Cabin Doors", "LATCHED"},
               {"Flight Controls", "FREE and CORRECT"},
               {"Flight Instruments ", "SET"},
               {"Fuel Tank Selectors", "ON (BOTH)"},
               {"Fuel Quantity ", "CHECK"},
               {"Trims", "SET for TAKEOFF"},
               {"Wing Flaps", "SET for TAKEOFF"},
               {"Inertial Separator ", "AS REQUIRED"},
               {"Autopilot ", "OFF"}});
    page->add_lable("(1st Flight of Day)", black, 0);
    // Electrical System ends this run because its details follow in a call of their own with a
    // deeper indent. An item added between the two calls would cut the step off from its readings.
    add_todos(*page,
              {{"Power Lever", "400 FT-LBS"},
               {"Propeller Control Lever", "CYCLE to FEATHER"},
               {"Electrical System", "CHECK-"}});
    add_todos(*page, {{"Bus Voltages ", "CHECK 26 Volts Minimum"}, {"Engine Instruments ", "CHECK"}}, true, SUB);

    page = normal->add_page();
    page->add_title("BEFORE TAKEOFF (Continued)", black, false);
    add_todos(*page, {{"Overspeed Governor ", "SYSTEM CHECK on 1st Flight of the Day"}});
    // The label gives the target for the governor check above it: 1970 ± 50 means 1920 to 2020
    // RPM. The items after it bring power and propeller back from the check before the remaining
    // take-off settings.
    page->add_lable("(Stabilized at 1970 ± 50 RPM)", black, 0);
    add_todos(*page,
              {{"Power Lever", "IDLE"},
               {"Propeller Control Lever", "MAX RPM"},
               {"Fuel Condition Lever", "HIGH IDLE"},
               {"Pitot/Static Heat", "AS REQUIRED"},
               {"Ice Protection", "AS REQUIRED"},
               {"Auxiliary Fuel Pump", "AUTO"},
               {"Annunciators ", "CHECK"},
               {"Transponder ", "ALT"},
               {"Lights ", "AS REQUIRED"},
               {"Avionics ", "SET"},
               {"Takeoff Briefing ", "COMPLETE"},
               {"Parking Brake ", "RELEASE"}});

    page = normal->add_page();
    page->add_title("NORMAL TAKEOFF", black, true);
    add_todos(*page,
              {{"Wing Flaps", "0°-20°"},
               {"Power Lever", "SET for TAKEOFF"},
               {"Annunciators ", "CHECK"},
               {"Rotate ", "70 KIAS"},
               {"Climb Speed ", "85-95 KIAS"},
               {"Wing Flaps", "RETRACT"},
               {"Power Lever", "SET for CLIMB"},
               {"Propeller Control Lever", "2000 RPM"}});
    // Explains the single RETRACT item above. Starting from 20°, flaps go to 10° once past 85 KIAS
    // and to 0° once past 95 KIAS, which are the two ends of the climb speed range in the list.
    // The same label closes the short field list, so a new figure belongs in both.
    page->add_lable("(Retract to 10° after reaching 85 KIAS and 0° after reaching 95 KIAS)", black, 0);
    page->add_title("SHORT FIELD TAKEOFF", black, true);
    // Differs from the normal take-off in that flaps are fixed at 20°, the brakes hold until power
    // is set and the annunciators are checked, and the speeds are lower: rotation at 60 instead of
    // 70 KIAS, then 71 KIAS until clear of obstacles.
    add_todos(*page,
              {{"Wing Flaps", "20°"},
               {"Brakes ", "HOLD"},
               {"Power Lever", "SET for TAKEOFF"},
               {"Annunciators ", "CHECK"},
               {"Brakes ", "RELEASE"},
               {"Rotate ", "60 KIAS"},
               {"Climb Speed ", "71 KIAS until obstacles are cleared"},
               {"Wing Flaps", "RETRACT"},
               {"Power Lever", "SET for CLIMB"}});
    page->add_lable("(Retract to 10° after reaching 85 KIAS and 0° after reaching 95 KIAS)", black, 0);

    page = normal->add_page();
    page->add_title("CRUISE CLIMB", black, true);
    add_todos(*page,
              {{"Airspeed ", "110-120 KIAS"},
               {"Power Lever", "SET for CLIMB"},
               {"Propeller Control Lever", "2000 RPM"},
               {"ITT ", "MONITOR"},
               {"Ng ", "MONITOR"},
               {"Fuel Quantity ", "MONITOR"},
               {"Inertial Separator ", "AS REQUIRED"}});
    page->add_title("MAXIMUM PERFORMANCE CLIMB (Non-Emergency)", black, true);
    // Trades speed for climb against the list above it: 85-95 instead of 110-120 KIAS, with the
    // propeller at 2200 instead of 2000 RPM and maximum continuous power.
    add_todos(*page,
              {{"Airspeed ", "85-95 KIAS"},
               {"Wing Flaps", "UP"},
               {"Power Lever", "MAX CONTINUOUS"},
               {"Propeller Control Lever", "2200 RPM"},
               {"ITT ", "MONITOR"},
               {"Ng ", "MONITOR"},
               {"Inertial Separator ", "AS REQUIRED"}});

    page = normal->add_page();
    page->add_title("NORMAL CRUISE", black, true);
    add_todos(*page,
              {{"Pitot/Static Heat", "ON when OAT < 4°C and Vis. Moist. Present"},
               {"Power Lever", "SET for CRUISE"},
               {"Propeller Control Lever", "1800-2200 RPM"}});
    page->add_lable("(Observe Max Cruise ITT and Ng Limits)", black, 0);
    page->add_title("NORMAL DESCENT", black, true);
    add_todos(*page,
              {{"Altimeter ", "SET"},
               {"Power Lever", "AS REQUIRED"},
               {"Propeller Control Lever", "AS REQUIRED"},
               {"Inertial Separator ", "AS REQUIRED"},
               {"Pitot/Static Heat", "AS REQUIRED"},
               {"Fuel Tank Selectors", "ON (BOTH)"},
               {"Approach Briefing ", "COMPLETE"}});

    page = normal->add_page();
    page->add_title("BEFORE LANDING", black, true);
    add_todos(*page,
              {{"Seats, Seat Belts and Shoulder Harnesses ", "SECURE"},
               {"Fuel Tank Selectors", "ON (BOTH)"},
               {"Propeller Control Lever", "MAX RPM"},
               {"Autopilot ", "OFF"},
               {"Landing Lights ", "ON"},
               {"Wing Flaps", "AS REQUIRED"}});
    // Limits for the Wing Flaps item just above. At 115 KIAS, for example, 20° is allowed, being
    // below 120, but 35° has to wait until the speed is below 108. The approach speed of 80-90
    // KIAS that follows is under all three limits.
    page->add_lable("(10° below 138 KIAS, 20° below 120 KIAS, 35° below 108 KIAS)", black, 0);
    add_todos(*page, {{"Fuel Condition Lever", "HIGH IDLE"}, {"Approach Speed ", "80-90 KIAS"}});
    page->add_title("NORMAL LANDING", black, true);
    add_todos(*page,
              {{"Airspeed ", "80-90 KIAS"},
               {"Wing Flaps", "AS REQUIRED"},
               {"Touchdown ", "MAIN WHEELS FIRST"},
               {"Power Lever", "BETA as required"},
               {"Brakes ", "AS REQUIRED"}});

    page = normal->add_page();
    page->add_title("SHORT FIELD LANDING", black, true);
    add_todos(*page, {{"Wing Flaps", "35°"}, {"Airspeed ", "73 KIAS"}, {"Power Lever", "AS REQUIRED"}});
    // Used as a heading inside the short field procedure, not as the start of a new one, hence
    // false as on the continuation pages.
    page->add_title("From Obstacles to Touchdown", black, false);
    // Flaps appear here after touchdown: retracting them takes lift off the wing and puts more
    // weight on the wheels, which is what makes heavy braking effective.
    add_todos(*page,
              {{"Touchdown", "MAIN WHEELS FIRST"},
               {"Power Lever", "BETA"},
               {"Brakes ", "APPLY HEAVILY"},
               {"Wing Flaps", "RETRACT for maximum braking"},
               {"Power Lever", "REVERSE as required"}});
    page->add_title("BALKED LANDING", black, true);
    // Power comes before the flaps, and the flaps come up in two stages, to 20° first and the rest
    // only after the climb speed, since raising them at once would lose lift close to the ground.
    add_todos(*page,
              {{"Power Lever", "SET for TAKEOFF"},
               {"Wing Flaps", "RETRACT to 20°"},
               {"Climb Speed ", "85 KIAS"},
               {"Wing Flaps", "RETRACT slowly"}});

    page = normal->add_page();
    page->add_title("AFTER LANDING", black, true);
    add_todos(*page,
              {{"Wing Flaps", "UP"},
               {"Trims", "NEUTRAL"},
               {"Inertial Separator ", "BYPASS"},
               {"Landing Lights ", "OFF"},
               {"Strobe Lights ", "OFF"},
               {"Transponder ", "STANDBY"}});

    page = normal->add_page();
    page->add_title("SHUTDOWN AND SECURING", black, true);
    // The minute at LOW IDLE lets the turbine's temperatures even out before the fuel is cut, so
    // this item must stay ahead of CUT-OFF in the next list.
    add_todos(*page,
              {{"Parking Brake ", "SET"},
               {"Power Lever", "IDLE"},
               {"Avionics Switches ", "OFF"},
               {"Electrical Switches ", "OFF"},
               {"Fuel Condition Lever", "LOW IDLE for one minute"}});
    // The shutdown list is broken into three calls so that each label stands directly before the
    // step it qualifies: this one before the feathering of the propeller, the next one before the
    // tank selectors.
    page->add_lable("(See Supplement 2 for shutdown procedures for Pitch-Latched Propellers (If Equipped))", black, 0);
    add_todos(*page,
              {{"Propeller Control Lever", "FEATHER"},
               {"Fuel Condition Lever", "CUT-OFF"},
               {"ITT ", "MONITOR"},
               {"Ng ", "CHECK DECREASING"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Generator Switch ", "OFF"},
               {"Alternator Switch ", "OFF"}});
    page->add_lable("(Turn off the fuel valve of the higher wing to prevent fuel transfer)", black, 0);
    add_todos(*page,
              {{"Fuel Tank Selectors", "AS REQUIRED"},
               {"Beacon ", "OFF"},
               {"Navigation Lights ", "OFF"},
               {"Battery Switch ", "OFF"},
               {"Control Lock ", "INSTALL"},
               {"Tie-downs and Chocks ", "INSTALL"},
               {"Pitot Cover ", "INSTALL"},
               {"Engine Inlet Covers ", "INSTALL"}});
}

// Adds the emergency section: a page of speeds first, then the procedures. Several pages refer to
// one another by position or repeat a figure from the speed page, so check the related pages when
// moving a page or changing a number.
void KodiakKneeboardBuilder::add_emergency(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    KneeboardSection* emergency = kneeboard.add_section("Emergency", Color::paperwhite);
    emergency->set_border_color(Color::darkorange);

    KneeboardPage* page = emergency->add_page();
    page->add_title("AIRSPEEDS FOR EMERGENCY OPERATIONS", black, true);
    page->add_lable("OPERATING MANEUVERING SPEED (Vo)", black, 0);
    // Numbering is off on this page because the rows are values to look up by weight or flap
    // setting, not steps to carry out in order.
    add_todos(*page, {{"6750 Pounds", "142 KIAS"}, {"6000 Pounds", "136 KIAS"}, {"5000 Pounds", "124 KIAS"}}, false,
              SUB);
    page->add_lable("BEST GLIDE SPEED (PROPELLER FEATHERED)", black, 0);
    // The 97 KIAS of the heaviest row is the speed that the pages for catastrophic failure, engine
    // fire, glide and engine-out landing print. A lighter aircraft glides best more slowly, 86
    // KIAS at 5000 pounds, and those pages do not repeat that.
    add_todos(*page, {{"6750 Pounds", "97 KIAS"}, {"6000 Pounds", "92 KIAS"}, {"5000 Pounds", "86 KIAS"}}, false, SUB);
    page->add_lable("ENGINE FAILURE AFTER TAKEOFF", black, 0);
    // The 20° row agrees with the first item of the procedure for a failure immediately following
    // take-off, 85 KIAS with 20° of flaps.
    add_todos(*page, {{"Flaps 0°", "100 KIAS"}, {"Flaps 20°", "85 KIAS"}}, false, SUB);
    page->add_lable("PRECAUTIONARY LANDING WITH ENGINE POWER", black, 0);
    add_todos(*page, {{"Flaps 35°", "80 KIAS"}}, false, SUB);
    page->add_lable("LANDING WITHOUT ENGINE POWER", black, 0);
    add_todos(*page, {{"Flaps 0°", "100 KIAS"}, {"Flaps 35°", "80 KIAS"}}, false, SUB);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE DURING TAKEOFF ROLL", black, true);
    add_todos(*page, {{"Power Lever", "BETA Range"}, {"Brakes", "APPLY"}, {"Wing Flaps", "RETRACT"}});
    // The items above try to stop on the runway; those below are for when that will not succeed,
    // and shut off fuel and electrical power before the aircraft leaves it.
    page->add_lable("If the airplane cannot be stopped on the remaining length of runway:", black, 0);
    add_todos(*page,
              {{"Fuel Condition Lever", "CUT-OFF"},
               {"Fuel Shutoff Valve", "OFF (Pull Out)"},
               {"Battery Switch", "OFF"},
               {"Generator and Alternator Switches", "OFF"}});
    page->add_title("ENGINE FAILURE IMMEDIATELY FOLLOWING TAKEOFF", black, true);
    add_todos(*page,
              {{"Airspeed", "85 KIAS with 20° of Flaps"},
               {"Propeller Control Lever", "FEATHER"},
               {"Fuel Condition Lever", "CUT-OFF"},
               {"Fuel Shutoff Valve", "OFF (Pull Out)"},
               {"Wing Flaps", "AS REQUIRED"},
               {"Cabin Doors", "UNLATCH"},
               {"Generator and Alternator Switches", "OFF"},
               {"Battery Switch", "OFF"}});

    page = emergency->add_page();
    page->add_title("CATASTROPHIC ENGINE FAILURE DURING FLIGHT", black, true);
    add_todos(*page,
              {{"Airspeed", "97 KIAS"},
               {"Power Lever", "IDLE"},
               {"Propeller Control Lever", "FEATHER"},
               {"Fuel Condition Lever", "CUT-OFF"},
               {"Fuel Shutoff Valve", "OFF (Pull Out)"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Ignition Switch", "OFF"},
               {"Generator Switch", "OFF"},
               {"Alternator Switch", "OFF"},
               {"Electrical Load", "REDUCE"},
               {"Landing Site", "SELECT"},
               {"Forced Landing", "EXECUTE"}});

    page = emergency->add_page();
    page->add_title("ENGINE FLAMEOUT DURING FLIGHT", black, true);
    // Ng decides between two paths. Above 52%, which is also the minimum the start procedures ask
    // for at LOW IDLE, the engine still turns fast enough for a relight with ignition and pump
    // alone.
    page->add_lable("If Ng is above 52%:", black, 0);
    add_todos(*page, {{"Power Lever", "IDLE"}, {"Ignition Switch", "ON"}, {"Auxiliary Fuel Pump", "ON"}});
    page->add_lable("(Following successful relight as indicated by normal ITT and Ng)", black, 0);
    add_todos(*page, {{"Power Lever", "AS REQUIRED"}});
    page->add_lable("(Shut off if cause of flameout has been eliminated)", black, 1);
    page->add_lable("If Ng is below 52%:", black, 0);
    // "(Next Page)" points to the starter-assisted airstart by position. A page inserted between
    // this one and that one would make the reference wrong.
    add_todos(
        *page,
        {{"Fuel Condition Lever", "CUT-OFF"}, {"Refer to the Airstart Checklist for engine restart", "(Next Page)"}});

    page = emergency->add_page();
    page->add_title("STARTER ASSISTED AIRSTART (Preferred Method)", black, true);
    add_airstart_preparation(*page);
    // Added to the shared preparation for this method only: the alternator goes off as well, and
    // the altitude limit applies because the starter is used. The pump is turned on last, so its
    // annunciator can be checked in the indented item that follows.
    add_todos(*page,
              {{"Alternator Switch", "OFF"}, {"Altitude ", "16,000 Feet Maximum"}, {"Auxiliary Fuel Pump", "ON"}});
    add_todos(*page, {{"AUX PUMP ON annunciator shown on PFD", "Check"}}, true, SUB);
    add_todos(*page, {{"Ignition Switch", "ON"}, {"Starter Switch", "HI"}});
    add_todos(*page,
              {{"IGNITION ON annunciator shown on PFD", "Check"},
               {"Engine Oil Pressure rising", "Check"},
               {"Ng accelerating through 14% minimum", "Check"}},
              true, SUB);
    // Fuel is introduced here, after the readings above have shown ignition, rising oil pressure
    // and at least 14% Ng. The next two checks watch the result: ITT no higher than 1090°C and Ng
    // reaching 52%.
    add_todos(*page, {{"Fuel Condition Lever", "LOW IDLE"}});
    add_todos(*page, {{"ITT", "Check (1090°C maximum)"}, {"Ng 52% minimum", "Check"}}, true, SUB);

    page = emergency->add_page();
    page->add_title("STARTER ASSISTED AIRSTART (CONTINUED)", black, false);
    // Takes over once Ng has reached 52%: the starter is released first, then the levers are set
    // and the pump returns to AUTO, with generator and alternator coming back on last.
    add_todos(*page,
              {{"Starter Switch", "OFF"},
               {"Ignition Switch", "AS REQUIRED"},
               {"Fuel Condition Lever", "HIGH IDLE"},
               {"Power Lever", "AS REQUIRED"},
               {"Propeller Control Lever", "AS REQUIRED"},
               {"Auxiliary Fuel Pump", "AUTO"}});
    add_todos(*page, {{"AUX PUMP ON annunciator not shown on PFD", "Check"}}, true, SUB);
    add_todos(*page,
              {{"Generator Switch", "ON"}, {"Alternator Switch", "ON"}, {"Electrical Equipment", "AS REQUIRED"}});

    page = emergency->add_page();
    page->add_title("NOT STARTER ASSISTED AIRSTART", black, true);
    add_airstart_preparation(*page);
    // Without the starter, the airflow has to turn the engine, so a minimum airspeed of 140 KIAS
    // takes the place of the altitude limit in the starter-assisted list.
    add_todos(*page, {{"Airspeed", "140 KIAS minimum"}, {"Auxiliary Fuel Pump", "ON"}});
    add_todos(*page, {{"AUX PUMP ON annunciator shown on PFD", "Check"}}, true, SUB);
    add_todos(*page, {{"Ignition Switch", "ON"}});
    add_todos(*page, {{"IGNITION ON annunciator shown on PFD", "Check"}}, true, SUB);
    // Descending keeps up the speed that drives Ng. Fuel follows at 12%, lower than the 14% of the
    // starter-assisted method, and the order of the Ng and lever items keeps that threshold ahead
    // of the fuel.
    add_todos(*page,
              {{"Altitude", "LOSE as required for Ng"},
               {"Ng", "12% minimum"},
               {"Fuel Condition Lever", "LOW IDLE"},
               {"Engine Instruments", "MONITOR"}});
    add_todos(*page, {{"ITT", "Check (1090°C maximum)"}, {"Ng 52% minimum", "Check"}}, true, SUB);
    // HIGH IDLE ends this page, whereas the starter-assisted procedure has it on its continuation
    // page; the page that follows therefore begins with the ignition.
    add_todos(*page, {{"Fuel Condition Lever", "HIGH IDLE"}});

    page = emergency->add_page();
    page->add_title("NOT STARTER ASSISTED AIRSTART (CONTINUED)", black, false);
    add_todos(*page,
              {{"Ignition Switch", "AS REQUIRED"},
               {"Power Lever", "AS REQUIRED"},
               {"Propeller Control Lever", "AS REQUIRED"},
               {"Auxiliary Fuel Pump", "AUTO"}});
    add_todos(*page, {{"AUX PUMP ON annunciator not shown on PFD", "Check"}}, true, SUB);
    add_todos(*page,
              {{"Generator Switch", "ON"}, {"Alternator Switch", "ON"}, {"Electrical Equipment", "AS REQUIRED"}});

    page = emergency->add_page();
    page->add_title("ENGINE FIRE IN FLIGHT", black, true);
    add_todos(*page,
              {{"Power Lever", "IDLE"},
               {"Propeller Control Lever", "FEATHER"},
               {"Fuel Condition Lever", "CUT-OFF"},
               {"Fuel Shutoff Valve", "OFF (Pull Out)"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Cabin Heat", "OFF"},
               {"Forward Cabin Vents", "OPEN"},
               {"Wing Flaps", "AS REQUIRED"},
               {"Airspeed", "97 KIAS"},
               {"Forced Landing", "EXECUTE"}});

    page = emergency->add_page();
    page->add_title("ELECTRICAL FIRE IN FLIGHT", black, true);
    // Works in three stages: switch everything off, put the fire out, then restore power. Cabin
    // Vents occurs twice because they are closed before the extinguisher is used and opened only
    // when the fire is out. The avionics come back one at a time so that a faulty circuit shows
    // itself.
    add_todos(*page,
              {{"Battery Switch", "OFF"},
               {"Generator Switch", "OFF"},
               {"Alternator Switch", "OFF"},
               {"Avionics Switches", "OFF"},
               {"All Other Switches", "OFF"},
               {"Cabin Heat", "OFF"},
               {"Cabin Vents", "CLOSED"},
               {"Fire Extinguisher", "ACTIVATE"},
               {"Cabin Vents", "OPEN when fire is out"},
               {"Circuit Breakers", "CHECK for faulty circuit"},
               {"Battery Switch", "ON"},
               {"Generator Switch", "ON"},
               {"Alternator Switch", "ON"},
               {"Avionics Switches", "ON one at a time"},
               {"Land", "AS SOON AS POSSIBLE"}});

    page = emergency->add_page();
    page->add_title("CABIN FIRE", black, true);
    add_todos(*page,
              {{"Battery Switch", "OFF"},
               {"Generator Switch", "OFF"},
               {"Alternator Switch", "OFF"},
               {"Cabin Heat", "OFF"},
               {"Cabin Vents", "CLOSED"},
               {"Fire Extinguisher", "ACTIVATE"},
               {"Smoke", "CLEAR the cabin"},
               {"Airspeed", "REDUCE"},
               {"Land", "AS SOON AS POSSIBLE"}});
    // Tells how to carry out the Smoke item of the list above. It is printed after the whole list,
    // so the numbered steps stay together.
    page->add_lable("Open all ventilation outlets, pilot storm window, and slightly open right crew door", black, 0);
    page->add_title("WING FIRE", black, true);
    add_todos(*page,
              {{"Navigation Lights", "OFF"},
               {"Strobe Lights", "OFF"},
               {"Pitot/Static Heat", "OFF"},
               {"Fuel Tank Selector (affected wing)", "OFF"},
               {"Sideslip", "AWAY from the fire"},
               {"Land", "AS SOON AS POSSIBLE"}});

    page = emergency->add_page();
    page->add_title("CABIN FIRE DURING GROUND OPERATIONS", black, true);
    add_todos(*page,
              {{"Power Lever", "IDLE"},
               {"Brakes", "APPLY"},
               {"Fuel Condition Lever", "CUT-OFF"},
               {"Fuel Shutoff Valve", "OFF (Pull Out)"},
               {"Battery Switch", "OFF"},
               {"Fire Extinguisher", "ACTIVATE"},
               {"Airplane", "EVACUATE"}});
    page->add_title("ENGINE FIRE DURING START", black, true);
    // The starter motors the engine with the fuel already cut off, which blows out remaining fuel
    // and flame. The battery must stay on until the starter is off, so Battery Switch comes after
    // both starter items.
    add_todos(*page,
              {{"Fuel Condition Lever", "CUT-OFF"},
               {"Fuel Shutoff Valve", "OFF (Pull Out)"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Ignition Switch", "OFF"},
               {"Starter Switch", "MOTOR"},
               {"Starter Switch", "OFF when fire is out"},
               {"Battery Switch", "OFF"},
               {"Fire Extinguisher", "AS REQUIRED"},
               {"Airplane", "EVACUATE"}});

    page = emergency->add_page();
    page->add_title("EMERGENCY DESCENT (LOW ALTITUDE)", black, true);
    // 108 KIAS is the same figure that BEFORE LANDING gives as the limit for 35° of flaps. The
    // high altitude list leaves the flaps up and can therefore use 182 KIAS.
    add_todos(*page,
              {{"Power Lever", "IDLE"},
               {"Propeller Control Lever", "MAX RPM"},
               {"Wing Flaps", "35°"},
               {"Airspeed", "108 KIAS"}});
    page->add_title("EMERGENCY DESCENT (HIGH ALTITUDE)", black, true);
    add_todos(*page,
              {{"Power Lever", "IDLE"},
               {"Propeller Control Lever", "MAX RPM"},
               {"Wing Flaps", "UP"},
               {"Airspeed", "182 KIAS"}});
    page->add_title("GLIDE", black, true);
    add_todos(*page, {{"Propeller Control Lever", "FEATHER"}, {"Wing Flaps", "UP"}, {"Airspeed", "97 KIAS"}});

    page = emergency->add_page();
    page->add_title("ENGINE-OUT EMERGENCY LANDING", black, true);
    add_todos(*page, {{"Radio", "TRANSMIT MAYDAY on 121.5 MHz or with ATC"}});
    add_todos(*page, {{"ATC", "Give Location and Intentions"}, {"Transponder", "SQUAWK 7700"}}, true, SUB);
    // The item labelled 80 KIAS has the speed as its label and the flaps as its action; the speed
    // matches the row for landing without engine power at 35° on the first page of this section.
    // Battery Switch comes after the other electrical items and waits until the landing is
    // assured.
    add_todos(*page,
              {{"Airspeed", "97 KIAS"},
               {"Landing Site", "SELECT"},
               {"Seats, Seat Belts and Shoulder Harnesses", "SECURE"},
               {"Loose Items", "SECURE"},
               {"Power Lever", "IDLE"},
               {"Propeller Control Lever", "FEATHER"},
               {"Fuel Condition Lever", "CUT-OFF"},
               {"Fuel Shutoff Valve", "OFF (Pull Out)"},
               {"Fuel Tank Selectors", "OFF"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Ignition Switch", "OFF"},
               {"Avionics Switches", "OFF"},
               {"80 KIAS", "Flaps DOWN"},
               {"Generator Switch", "OFF"},
               {"Alternator Switch", "OFF"},
               {"Cabin Doors", "UNLATCH"},
               {"Battery Switch", "OFF when landing is assured"},
               {"Touchdown", "SLIGHTLY TAIL LOW"}});

    page = emergency->add_page();
    page->add_title("POWERED PRECAUTIONARY LANDING", black, true);
    // Power is available here, so the site can be overflown first with 20° of flaps at 100 KIAS,
    // and fuel is cut only after touchdown. In the engine-out list the same fuel steps come long
    // before the landing.
    add_todos(*page,
              {{"Seats, Seat Belts and Shoulder Harnesses", "SECURE"},
               {"Loose Items", "SECURE"},
               {"Airspeed", "100 KIAS"},
               {"Wing Flaps", "20°"},
               {"Landing Site", "FLY OVER to inspect"},
               {"Avionics Switches", "OFF"},
               {"Wing Flaps", "35° on final approach"},
               {"Airspeed", "80 KIAS"},
               {"Cabin Doors", "UNLATCH"},
               {"Touchdown", "SLIGHTLY TAIL LOW"},
               {"Fuel Condition Lever", "CUT-OFF"},
               {"Fuel Shutoff Valve", "OFF (Pull Out)"},
               {"Brakes", "APPLY HEAVILY"},
               {"Generator and Alternator Switches", "OFF"},
               {"Battery Switch", "OFF"}});

    page = emergency->add_page();
    page->add_title("DITCHING", black, true);
    add_todos(*page, {{"Radio", "TRANSMIT MAYDAY on 121.5 MHz or with ATC"}});
    add_todos(*page, {{"ATC", "Give Location and Intentions"}, {"Transponder", "SQUAWK 7700"}}, true, SUB);
    add_todos(*page,
              {{"Heavy Objects", "SECURE or JETTISON"},
               {"Seats, Seat Belts and Shoulder Harnesses", "SECURE"},
               {"Wing Flaps", "35°"},
               {"Power", "ESTABLISH 300 FT/MIN DESCENT at 75 KIAS"},
               {"Cabin Doors", "UNLATCH"}});
    page->add_lable("Final Approach:", black, 0);
    // The two items are alternatives chosen by the sea state, although they are numbered like
    // steps.
    add_todos(*page, {{"High Winds, Heavy Seas", "INTO THE WIND"}, {"Light Winds, Heavy Swells", "PARALLEL TO SWELLS"}},
              true, SUB);
    add_todos(*page,
              {{"Face", "CUSHION at touchdown"},
               {"Touchdown", "LEVEL ATTITUDE at 300 FT/MIN"},
               {"Airplane", "EVACUATE through cabin doors"},
               {"Life Vests and Raft", "INFLATE when clear"},
               {"Battery Switch", "OFF"}});

    page = emergency->add_page();
    page->add_title("LANDING WITH A FLAT MAIN TIRE", black, true);
    // The list stops at the Power Lever so that the warning about reverse can be indented beneath
    // it; the last step then follows in a third call. The nose tire procedure below is built the
    // same way, with its brake warning.
    add_todos(*page,
              {{"Approach", "NORMAL"},
               {"Wing Flaps", "35°"},
               {"Touchdown", "GOOD TIRE FIRST"},
               {"Aileron", "HOLD the flat tire off the ground"},
               {"Directional Control", "MAINTAIN with brake on good wheel"},
               {"Power Lever", "BETA as required"}});
    add_todos(*page, {{"Reverse", "AVOID"}}, true, SUB);
    add_todos(*page, {{"Airplane", "STOP as soon as possible"}});
    page->add_title("LANDING WITH A FLAT NOSE TIRE", black, true);
    add_todos(*page,
              {{"Approach", "NORMAL"},
               {"Wing Flaps", "35°"},
               {"Touchdown", "MAIN WHEELS FIRST, nose high"},
               {"Elevator", "HOLD nose wheel off as long as possible"},
               {"Power Lever", "BETA as required"}});
    add_todos(*page, {{"Brakes", "MINIMUM"}}, true, SUB);
    add_todos(*page, {{"Airplane", "STOP as soon as possible"}});

    page = emergency->add_page();
    page->add_title("LOSS OF FUEL PRESSURE", black, true);
    page->add_lable("(FUEL PRESS LOW Annunciator Shown on PFD)", black, 0);
    add_todos(*page, {{"Auxiliary Fuel Pump", "ON"}, {"Fuel Pressure Indication", "CHECK"}});
    // The reading taken with the auxiliary pump on selects the branch. About 20 PSI means the pump
    // is supplying the pressure, so it is left on; below 5 PSI it is not, and the landing becomes
    // urgent.
    page->add_lable("If the Fuel Pressure Indication shows approximately 20 PSI:", black, 0);
    add_todos(*page, {{"Auxiliary Fuel Pump", "LEAVE ON"}, {"Fuel Quantity", "MONITOR"}}, true, SUB);
    // Adjacent literals join into one string, so the space that ends the first piece is needed to
    // keep "the" and "next" apart.
    page->add_lable("Land as soon as practicable to determine cause for failure of the motive flow system prior to the "
                    "next flight.",
                    black, 2);
    page->add_lable("If the Fuel Pressure Indication shows less than 5 PSI:", black, 0);
    add_todos(*page, {{"Power Lever", "MINIMUM REQUIRED"}, {"Land", "AS SOON AS POSSIBLE"}}, true, SUB);
    page->add_title("INTERRUPTION OF FUEL FLOW TO FUEL RESERVOIR", black, true);
    add_todos(*page, {{"Fuel Tank Selectors", "ON (BOTH)"}, {"Fuel Quantity", "CHECK"}, {"Auxiliary Fuel Pump", "ON"}});
    page->add_lable("If RESERVOIR FUEL ann. remains and usable fuel is available", black, 0);
    // These rows are whole sentences held in the label, because they describe what to watch or
    // decide and do not fit the pattern of an item and its setting.
    add_todos(*page,
              {{"Monitor the engine gages and the FUEL PRESS LOW annunciator for signs of fuel starvation", ""},
               {"Select the fuller tank only, then both tanks again once the annunciator goes out", ""},
               {"Reduce power to the minimum required to reach the nearest suitable airport", ""},
               {"Be prepared for an engine-out emergency landing", ""}},
              true, SUB);

    page = emergency->add_page();
    page->add_title("GENERATOR FAILURE", black, true);
    // Cycling the switch is an attempt to bring the generator back, so the amps and the
    // annunciator are read afterwards; the rest of the page applies if the output is still zero.
    add_todos(*page, {{"Generator Switch", "OFF then ON"}, {"Generator Amps", "CHECK"}});
    add_todos(*page, {{"GEN OFF annunciator", "CHECK not shown"}}, true, SUB);
    page->add_lable("IF GEN AMPS DISPLAYS ZERO AMPS", black, 0);
    add_todos(*page, {{"Generator Circuit Breaker", "CHECK IN"}}, true, SUB);
    page->add_lable("If the generator output remains at zero:", black, 0);
    // With the generator off, the alternator carries the electrical load. The 40 amps named here
    // are the target for the items one level deeper, whose last one checks the alternator against
    // the same figure, so both texts must agree.
    add_todos(*page, {{"Generator Switch", "OFF"}, {"Electrical Load", "REDUCE LOAD to less than 40 amps as follows:"}},
              true, SUB);
    add_todos(*page,
              {{"AVN Bus Switch", "OFF"},
               {"Pitot/Static Heat", "OFF unless required"},
               {"Landing and Taxi Lights", "OFF"},
               {"Strobe Lights", "OFF"},
               {"Cabin Fans", "OFF"},
               {"Alternator Amps", "CHECK below 40 amps"}},
              true, SUB_SUB);
    page->add_lable("Flight: CONTINUE with caution to destination airport", black, 0);

    page = emergency->add_page();
    page->add_title("ALTERNATOR FAILURE", black, true);
    // Mirrors the generator page with the roles exchanged: cycle, read, check the breaker, then
    // switch off. No load has to be shed in this case, and the flight goes on with the generator.
    add_todos(*page, {{"Alternator Switch", "OFF then ON"}, {"Alternator Amps", "CHECK"}});
    add_todos(*page, {{"ALT OFF annunciator", "CHECK not shown"}}, true, SUB);
    page->add_lable("IF ALT AMPS DISPLAYS ZERO", black, 0);
    add_todos(*page, {{"Alternator Circuit Breaker", "CHECK IN"}});
    page->add_lable("If the alternator output remains at zero:", black, 0);
    add_todos(*page, {{"Alternator Switch", "OFF"}, {"Bus Voltages", "MONITOR"}}, true, SUB);
    add_todos(*page, {{"Flight", "CONTINUE on the generator"}});
}

// Adds one page for each chart image, in numeric order. It does not use add_chart_page because
// that helper makes an image zoom into itself, while some charts here zoom into a second image.
void KodiakKneeboardBuilder::add_references(Kneeboard& kneeboard) const
{
    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);
    // Both bounds are included, so 116 to 156 gives 41 pages, and an image is requested for each
    // number without a gap.
    for (int chart = 116; chart <= 156; ++chart) {
        // The path strings are temporaries that end with this statement. That is enough because
        // the model copies the texts handed to it.
        KneeboardImage* image =
            references->add_page()->add_image(image_path(mFiles, format_name("kneeboard/Sec%d.png", chart)).c_str());
        // The five listed charts have a companion image with "_r" in its name: chart 122 shows
        // kneeboard/Sec122.png and zooms into kneeboard/Sec122_r.png. A chart added to this list
        // needs such a file in the image folder; the others zoom into the image already on the
        // page.
        switch (chart) {
            case 122:
            case 124:
            case 126:
            case 128:
            case 135:
                image->enable_zoom(true, image_path(mFiles, format_name("kneeboard/Sec%d_r.png", chart)).c_str());
                break;
            default:
                image->enable_zoom(true);
                break;
        }
    }
}

} // namespace ZYR
