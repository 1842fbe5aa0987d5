/*
 * Fills a kneeboard with a fixed set of pages in three sections: normal checklists, emergency
 * checklists and chart images. BuildKneeboard runs straight from top to bottom, and one reused
 * `page` pointer names the page being filled, so the order of the statements is the order in which
 * text reaches the pilot. Labels are mixed in between the to-do lists because many of them hold a
 * condition or a caution for the steps around them. The checklists are literals; the files adapter
 * given to the constructor is used just for the charts at the end.
 */
#include "kneeboard/TurboPorterKneeboardBuilder.h"

#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"

namespace ZYR {

// Binds a reference and copies nothing, so the adapter has to outlive this builder and its last
// BuildKneeboard call.
TurboPorterKneeboardBuilder::TurboPorterKneeboardBuilder(const ISimFilesAdapter& files)
    : mFiles(files)
{
}

// Keeps no record of what it added: a second call on the same kneeboard requests all three
// sections and their pages again. The section and page pointers are used straight away and never
// deleted here, so they must be valid and stay owned by the kneeboard's side.
void TurboPorterKneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    // Black is also the colour of the WARNING and CAUTION titles in the emergency section.
    const Color& black = Color::black;
    // Only the normal checklists draw their warnings in red, dark enough to read on the paper.
    const Color& warning = Color::darkred;

    // The pages of this section follow a flight from before engine start to shut down, so a new
    // page belongs at its place in that sequence, not at the end.
    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);

    KneeboardPage* page = normal->add_page();
    page->add_title("BEFORE ENGINE STARTING", black, true);
    // The to-do list of this page is split in two so that the warning about reverse comes directly
    // after the Power Lever step it concerns.
    add_todos(*page,
              {{"Doors", "CLOSED"},
               {"Flight Controls", "CHECK TRAVEL"},
               {"Parking Brake", "SET"},
               {"Power Lever", "IDLE DETENT"}});
    page->add_title("WARNING", warning, false);
    page->add_lable("DO NOT MOVE PCL TO REVERSE WHEN ENGINE IS STOPPED", warning, 1);
    // The Propeller Control Lever has two rows because its setting depends on the outside air
    // temperature: at +15°C the pilot follows the first and sets feather, at -5°C the second and
    // sets full forward. Nothing here reads the temperature, so both rows are shown. Ignition,
    // starter and generator are confirmed off before the battery comes on, and the checks that
    // need electrical power, such as the voltmeter, come after it.
    add_todos(*page,
              {{"Idle Control Lever", "CUT-OFF"},
               {"Propeller Control Lever", "OAT above +10°C - set feather"},
               {"Propeller Control Lever", "OAT below +10°C - set full forward"},
               {"Fuel Shut-off Valve", "OPEN"},
               {"Fuel Tank Selector", "BOTH"},
               {"Circuit Breakers", "CHECK IN"},
               {"Ignition Switch", "OFF"},
               {"Starter Switch", "OFF"},
               {"Generator Switch", "OFF"},
               {"Battery Master Switch", "ON"},
               {"Voltmeter", "CHECK 24V Minimum"},
               {"Fuel Quantity", "CHECK"},
               {"Warning Lights", "TEST"},
               {"Beacon", "ON"},
               {"Oil Temp", "CHECK (above -40°C)"}});

    // Reassigning `page` drops the only handle on the previous page, so all text of a page has to
    // be added before the next one is created.
    page = normal->add_page();
    page->add_title("ENGINE STARTING", black, true);
    add_todos(*page,
              {{"Aux Fuel Pump Switch", "ON"},
               {"2.Propeller Area", "CLEAR"},
               {"3.Starter Switch", "ON"},
               {"4.Oil Pressure", "CHECK rising"},
               {"5.Ignition Switch", "ON"}});
    // This label is a gate for the list below it. At 9% Ng the pilot still waits; at 13% and
    // steady the lever goes to LOW-IDLE. Fuel let in earlier would burn with too little airflow to
    // keep the turbine cool.
    page->add_lable("When Ng stabilized (Min. 12% Ng):", black, 1);
    add_todos(*page, {{"Idle Control Lever", "LOW-IDLE"}, {"ITT", "MONITOR (Max 1090°C for 2 seconds)"}});
    // Second gate of the start: below 46% the engine still needs the starter's help, so starter
    // and ignition are switched off only under this label.
    page->add_lable("When Low-Idle RPM is attained (Min. 46%):", black, 1);
    add_todos(*page,
              {{"Starter Switch", "OFF"},
               {"Ignition Switch", "OFF"},
               {"ITT", "STABILIZED BELOW 660°C"},
               {"Aux Fuel Pump Switch", "OFF"}});
    page->add_title("CAUTION", warning, true);
    // Adjacent literals are joined with nothing between them. The space after "ALLOW A" keeps the
    // text from reading "A30-SECOND", and the wrapped labels further down end their lines with a
    // space for the same reason.
    page->add_lable("IF ENGINE FAILS TO LIGHT UP WITHIN 10 SECONDS AFTER SELECTING LOW-IDLE, ABORT START. ALLOW A "
                    "30-SECOND FUEL DRAINING PERIOD FOLLOWED BY A DRY MOTORING RUN BEFORE ATTEMPTING ANOTHER START.",
                    warning, 1);

    page = normal->add_page();
    page->add_title("AFTER ENGINE STARTING", black, true);
    add_todos(*page, {{"Propeller Control Lever", "FULL FORWARD"}});
    // The feather cycling has to stay above the Generator Switch step, because the caution on this
    // page forbids feathering with the generator on.
    page->add_lable("(Before first flight of day cycle twice to feather)", black, 1);
    add_todos(*page, {{"Generator Switch", "ON"}});
    page->add_lable("CHECK GEN. caption out, volts 28V and positive amps.", black, 1);
    page->add_title("CAUTION", warning, false);
    page->add_lable("DO NOT SELECT THE GENERATOR TO ON WITH THE PROPELLER FEATHERED AND DO NOT FEATHER THE PROPELLER "
                    "WITH THE GENERATOR ON.",
                    warning, 2);
    // From here the order runs from supply to consumer: inverter, then the radio supplies, then
    // the avionics that depend on them.
    add_todos(*page, {{"Inverter", "ON"}});
    page->add_lable("Radio Master:", black, 1);
    page->add_lable("- Bat Radio ON", black, 1);
    page->add_lable("- Gen Radio ON", black, 1);
    add_todos(*page,
              {{"Avionics", "SET"},
               {"Flight Instruments", "SET"},
               {"Flaps", "CHECK OPERATION"},
               {"Engine Instruments", "CHECK"}});

    page = normal->add_page();
    page->add_title("BEFORE TAXIING", black, true);
    add_todos(*page, {{"Altimeter", "SET"}, {"Taxi Light", "ON"}, {"Parking Brake", "RELEASE"}});
    // A second title on the same page: a new phase of flight needs no page of its own, as only
    // add_page starts one.
    page->add_title("TAXIING", black, true);
    // The brakes are checked first because sharp turns depend on them: with the tailwheel 15° off
    // neutral it still steers, at 40° it swivels freely and differential braking has to turn the
    // aircraft.
    add_todos(*page, {{"Brakes", "CHECK"}});
    page->add_title("NOTE", black, false);
    page->add_lable("The tailwheel is steerable through 25° either side of neutral; beyond that it swivels freely, and "
                    "the aircraft is then steered with differential braking.",
                    black, 3);
    add_todos(*page, {{"Flight Instruments", "CHECK"}, {"Power Lever", "AS REQUIRED"}, {"Beta Range", "AS REQUIRED"}});

    page = normal->add_page();
    page->add_title("BEFORE TAKE-OFF", black, true);
    add_todos(*page, {{"TRIMS", "SET"}, {"FLAPS", "28°"}});
    // Stands directly before the Flight Controls row, since a lock left in place would make the
    // FREE and CORRECT check fail.
    page->add_title("WARNING", warning, false);
    page->add_lable("MAKE SURE THAT ALL GROUND CONTROL LOCKS AND/OR GUST LOCKS ARE DISENGAGED / REMOVED BEFORE "
                    "TAKE-OFF.",
                    warning, 2);
    add_todos(*page,
              {{"Flight Controls", "FREE and CORRECT"},
               {"Fuel Tank Selector", "BOTH"},
               {"Fuel Quantity", "CHECK"},
               {"Propeller Control Lever", "FULL FORWARD"},
               {"Idle Control Lever", "HIGH-IDLE"},
               {"Engine Instruments", "CHECK"},
               {"Ice Protection", "AS REQUIRED"},
               {"Pitot Heat", "AS REQUIRED"},
               {"Doors", "LOCKED"},
               {"Harnesses", "SECURED"},
               {"Transponder", "ALT"}});
    // The steps below wait until the aircraft is lined up, when the runway gives a known direction
    // to set the heading indicator by: on runway 27 it should show about 270°. Releasing the
    // parking brake stays last.
    page->add_lable("When aligned on the runway:", black, 1);
    add_todos(
        *page,
        {{"Heading Indicator", "SET"}, {"Landing Lights", "ON"}, {"Strobes", "ON"}, {"Parking Brake", "RELEASE"}});

    page = normal->add_page();
    page->add_title("TAKE-OFF", black, true);
    page->add_lable("Engine limitations:", black, 1);
    // The value in brackets is a short-time ceiling above the steady limit. An ITT of 800°C, for
    // example, is over 725°C but under 825°C, so it is tolerated for two seconds at most.
    add_todos(*page,
              {{"Torque", "47.3 PSI (Max. transient 53 PSI)"},
               {"ITT", "725°C (Max. transient 825°C for 2 seconds)"},
               {"Ng", "105% (Max transient 102.6%)"},
               {"Np", "2000 RPM (Max transient 2420 RPM)"}});
    page->add_title("CLIMB", black, true);
    // Flaps UP and Landing Lights OFF undo the 28° and ON set on the BEFORE TAKE-OFF page, so a
    // change to either page should be checked against the other.
    add_todos(*page,
              {{"Flaps", "UP"},
               {"Climb Speed", "75 KIAS"},
               {"Power", "SET CLIMB TORQUE"},
               {"Propeller", "1900 RPM"},
               {"Landing Lights", "OFF"},
               {"Engine Instruments", "CHECK"}});
    page->add_title("CRUISE", black, true);
    add_todos(*page, {{"Power", "SET CRUISE TORQUE"}});
    // Example: at 85°C the flap is opened further for more cooling, at 70°C it is closed a little.
    page->add_lable("Adjust the oil cooler flap to keep the oil temperature between 74 and 80°C.", black, 1);
    add_todos(*page, {{"Propeller", "1700-1900 RPM"}, {"Trims", "ADJUST"}, {"Fuel Quantity", "MONITOR"}});

    page = normal->add_page();
    page->add_title("BEFORE LANDING", black, true);
    // HIGH-IDLE and FULL FORWARD repeat the take-off settings, so that full power is quickly
    // available if the landing is broken off.
    add_todos(*page,
              {{"Fuel Tank Selector", "BOTH"},
               {"Harnesses", "SECURED"},
               {"Altimeter", "SET"},
               {"Idle Control Lever", "HIGH-IDLE"},
               {"Propeller Control Lever", "FULL FORWARD"},
               {"Landing Lights", "ON"},
               {"Flaps", "AS REQUIRED"},
               {"Horizontal Stabilizer Trim", "SET"},
               {"Approach Speed", "60 KIAS"},
               {"Power Lever", "AS REQUIRED"}});
    // Shares the page with BEFORE LANDING, so the pilot need not turn a page in the middle of a
    // go-around.
    page->add_title("BALKED LANDING", black, true);
    page->add_title("WARNING", warning, false);
    page->add_lable("WITH FLAPS IN LANDING POSITION AND HORIZONTAL STABILIZER TRIM FULL NOSE UP, DO NOT SELECT MAX "
                    "POWER BEFORE HORIZONTAL STABILIZER TRIM IS RESET TO \"0\".",
                    warning, 3);
    // The rows put the warning into practice: trim back to 0 first, power second. Swapping them
    // would print the very sequence the warning forbids. The flaps come last, once the climb speed
    // is reached.
    add_todos(*page,
              {{"Horizontal Stabilizer Trim", "RESET TO 0"},
               {"Power Lever", "MAX POWER"},
               {"Climb Speed", "65 KCAS"},
               {"Flaps", "RETRACT SLOWLY"}});

    page = normal->add_page();
    page->add_title("AFTER LANDING", black, true);
    // Takes back the landing and take-off settings: HIGH-IDLE becomes LOW-IDLE, the transponder
    // goes from ALT to STANDBY, and lights, strobes and pitot heat go off.
    add_todos(*page,
              {{"Power Lever", "BETA AS REQUIRED"},
               {"Flaps", "UP"},
               {"Trims", "NEUTRAL"},
               {"Idle Control Lever", "LOW-IDLE"},
               {"Landing Lights", "OFF"},
               {"Strobes", "OFF"},
               {"Transponder", "STANDBY"},
               {"Pitot Heat", "OFF"}});

    page = normal->add_page();
    page->add_title("ENGINE SHUT DOWN", black, true);
    add_todos(*page, {{"Parking Brake", "SET"}, {"Power Lever", "IDLE"}});
    // The minute has to be over before the CUT-OFF step further down; the avionics and radio steps
    // in between can be done while it runs.
    page->add_lable("Let the engine run at low idle for one minute to stabilise its temperatures.", black, 1);
    add_todos(*page, {{"Avionics", "OFF"}});
    page->add_lable("RadioMaster: ", black, 1);
    page->add_lable("- BAT Radio: OFF", black, 1);
    page->add_lable("- GEN Radio: OFF", black, 1);
    // Generator OFF stands above FEATHER for the same reason as after engine starting: the
    // propeller must not be feathered with the generator on. The battery goes off last, because
    // whatever is still running needs it until then.
    add_todos(*page,
              {{"Inverter", "OFF"},
               {"Generator Switch", "OFF"},
               {"Idle Control Lever", "CUT-OFF"},
               {"Propeller Control Lever", "FEATHER"},
               {"1 Nav Lights", "OFF"},
               {"Beacon", "OFF"},
               {"Fuel Shut-off Valve", "CLOSED"},
               {"Battery Master Switch", "OFF"}});

    // The one section that sets its own border colour, which tells its pages apart from the normal
    // checklists and the charts.
    KneeboardSection* emergency = kneeboard.add_section("Emergency", Color::paperwhite);
    emergency->set_border_color(Color::darkorange);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE IN FLIGHT", black, true);
    page->add_title("CAUTION", black, true);
    page->add_lable("Keep the airspeed at or above the best glide speed while the failure is dealt with.", black, 1);
    page->add_title("WARNING", black, true);
    page->add_lable("Do not attempt a relight when the engine failed for an evident mechanical reason.", black, 1);
    page->add_title("AIR START", black, true);
    // This text picks the page to use next. With Ng at 50% the pilot goes on to IMMEDIATE RELIGHT,
    // with Ng at 40% to NORMAL RELIGHT three pages on. The 46% is repeated in the title of the
    // next page, so both have to change together.
    page->add_lable("A flame-out shows as a drop of ITT, torque and Ng. An immediate relight is made while Ng is still "
                    "above 46%; below it the normal relight with the starter is used. Relights are made within the "
                    "relight envelope given in the aircraft’s flight manual.",
                    black, 1);

    page = emergency->add_page();
    page->add_title("IMMEDIATE RELIGHT (NG > 46%)", black, true);
    // There is no starter step, because above 46% Ng the engine still turns fast enough to relight
    // on fuel and ignition; NORMAL RELIGHT is the list that adds the starter.
    add_todos(*page,
              {{"Power Lever", "RETARD to detent"},
               {"Idle Control Lever", "LOW-IDLE"},
               {"Aux Fuel Pump Switch", "ON"},
               {"Ignition Switch", "ON"},
               {"ITT", "MONITOR"},
               {"Ng", "CHECK rising"},
               {"Oil Pressure Indicator", "MIN. 40 psi"}});
    page->add_lable("When engine stabilized in LOW-IDLE:", black, 1);
    add_todos(*page,
              {{"Ignition Switch", "OFF"},
               {"Idle Control Lever", "HIGH-IDLE"},
               {"Power Lever", "AS REQUIRED"},
               {"Aux Fuel Pump Switch", "OFF"}});
    page->add_lable("Land as soon as possible", black, 1);
    page->add_title("NOTE", black, true);
    // The 10 and 30 seconds match the caution on the ENGINE STARTING page. They are separate
    // literals, so a change to one does not reach the other.
    page->add_lable("When the relight does not succeed within 10 seconds, move the idle control lever to cut-off and "
                    "wait 30 seconds for the fuel to drain before the next attempt.",
                    black, 3);
    // The words "next page" hold only while ENGINE SECURING directly follows; a page inserted
    // between the two would make this reference wrong.
    page->add_lable("If the engine does not relight, secure it (ENGINE SECURING, next page).", black, 1);

    page = emergency->add_page();
    page->add_title("ENGINE SECURING", black, true);
    add_todos(*page,
              {{"Power Lever", "IDLE"},
               {"Idle Control Lever", "CUT-OFF"},
               {"Propeller Control Lever", "FEATHER"},
               {"Fuel Shut-off Valve", "CLOSED"},
               {"Aux Fuel Pump Switch", "OFF"},
               {"Ignition Switch", "OFF"},
               {"Generator Switch", "OFF"},
               {"Anti-ice Switch", "OFF – if not required"},
               {"Prop de-ice Switch (if installed)", "OFF – if not required"}});
    // With the generator switched off above, the battery alone carries the electrical load, hence
    // the cap on its discharge. The same label stands on the page for an engine fire in flight.
    page->add_lable("REDUCE all non-essential electrical equipment to a battery discharge current of less than 35A",
                    black, 1);

    page = emergency->add_page();
    page->add_title("NORMAL RELIGHT", black, true);
    // The first three rows repeat ENGINE SECURING and the fourth opens the fuel valve again, so
    // the list works whether or not the engine was secured before. The radio buses go off before
    // the starter comes on, which spares the battery for it.
    add_todos(*page,
              {{"Power Lever", "IDLE"},
               {"Idle Control Lever", "CUT-OFF"},
               {"Propeller Control Lever", "FEATHER"},
               {"Fuel Shut-off Valve", "OPEN"},
               {"Generator Switch", "OFF"},
               {"BAT Radio/GEN Radio BUS Switches", "OFF"},
               {"Aux Fuel Pump Switch", "ON"},
               {"Airspeed", "WITHIN RELIGHT ENVELOPE"},
               {"Ignition Switch", "ON"},
               {"Starter Switch", "ON"}});
    page->add_lable("When Ng stabilized above 12%:", black, 1);
    add_todos(*page, {{"Idle Control Lever", "LOW-IDLE"}, {"ITT", "MONITOR"}});
    // The threshold is higher than in the start on the ground: at 48% Ng the starter may already
    // be off there, while here it stays on until 52%.
    page->add_lable("When Ng 52%:", black, 1);
    add_todos(*page,
              {{"Starter Switch", "OFF"},
               {"Ignition Switch", "OFF"},
               {"Propeller Control Lever", "FULL FORWARD"},
               {"Idle Control Lever", "HIGH-IDLE"},
               {"Generator Switch", "ON"},
               {"Aux Fuel Pump Switch", "OFF"}});

    // Continues NORMAL RELIGHT and therefore has no title of its own at the top; it must stay
    // directly behind that page. Its first step restores the radio buses switched off before the
    // relight, now that the generator is on again.
    page = emergency->add_page();
    add_todos(*page, {{"BAT Radio/GEN Radio BUS Switches", "ON"}});
    page->add_lable("Land as soon as possible", black, 1);
    page->add_title("NOTE", black, true);
    page->add_lable("For a power-off landing fly the best glide speed, not less than 75 knots IAS.", black, 1);

    page = emergency->add_page();
    page->add_title("SMOKE AND FIRE", black, true);
    page->add_title("ENGINE FIRE ON THE GROUND (in engine compartment)", black, true);
    page->add_lable("Shown by the fire warning light or by smoke from the engine compartment.", black, 1);
    // Fuel is cut off first, then the electrical sources, and leaving the aircraft comes last,
    // after the parking brake holds it.
    add_todos(*page,
              {{"Idle Control Lever", "CUT-OFF"},
               {"Fuel Shut-off Valve", "CLOSED"},
               {"Aux Fuel Pump Switch", "OFF"},
               {"Ignition Switch", "OFF"},
               {"Starter Switch", "OFF"},
               {"Generator Switch", "OFF"},
               {"Battery Master Switch", "OFF"},
               {"Parking Brake", "SET"},
               {"Aircraft", "EVACUATE"}});

    page = emergency->add_page();
    page->add_title("ENGINE FIRE ON THE GROUND (whithin the engine)", black, true);
    page->add_lable("A fire within the engine shows as an ITT rising beyond its limit during the start or after shut "
                    "down. It is blown out by motoring the engine with the starter while fuel and ignition stay off, "
                    "which keeps the compressor turning and the fuel pump lubricated.",
                    black, 4);
    // Unlike a fire in the engine compartment, this one needs the battery on, since the starter
    // has to turn the engine. Fuel and ignition are off before the starter row, so that motoring
    // blows the fire out and does not feed it.
    add_todos(*page,
              {{"Idle Control Lever", "CUT-OFF"},
               {"Fuel Shut-off Valve", "CLOSED"},
               {"Ignition Switch", "OFF"},
               {"Battery Master Switch", "ON"},
               {"Aux Fuel Pump Switch", "ON (to lubricate fuel pump)"},
               {"Starter Switch", "ON"}});

    // Second half of the motoring procedure: the starter switched on at the end of the previous
    // page is switched off here, within 30 seconds, so the two pages must stay together.
    page = emergency->add_page();
    page->add_title("WARNING", black, true);
    page->add_lable("If the fire persists, stop motoring, shut everything off and evacuate.", black, 1);
    page->add_title("CAUTION", black, true);
    page->add_lable("DO NOT EXCEED STARTER LIMITATION (30 seconds).", black, 1);
    add_todos(*page,
              {{"Starter Switch", "OFF"},
               {"AUX FUEL PUMP SWITCH", "OFF"},
               {"Generator Switch", "OFF"},
               {"Battery Master Switch", "OFF"},
               {"Parking Brake", "SET"},
               {"Aircraft", "EVACUATE"}});

    page = emergency->add_page();
    page->add_title("CLEARING THE ENGINE ON THE GROUND", black, true);
    page->add_lable("After a failed start, or to clear fuel left in the engine, motor the engine with the starter "
                    "with fuel and ignition off. A dry motoring run drains the combustion chamber and cools the "
                    "turbine before another start is attempted.",
                    black, 4);
    // The pump runs although no fuel is wanted in the engine: the lever at CUT-OFF holds the fuel
    // back while the pump keeps the engine's fuel pump lubricated.
    add_todos(*page,
              {{"Idle Control Lever", "CUT-OFF"},
               {"Ignition Switch", "OFF"},
               {"Battery Master Switch", "ON"},
               {"Aux Fuel Pump Switch", "ON (to lubricate fuel pump)"},
               {"Starter Switch", "ON"}});
    page->add_title("NOTE", black, true);
    page->add_lable("Motor the engine for no longer than needed to drain the fuel.", black, 1);
    page->add_title("CAUTION", black, true);
    page->add_lable("DO NOT EXCEED STARTER LIMITATION (30 SECONDS).", black, 1);
    // Starter first, pump second, so that lubrication lasts as long as the engine is being driven.
    add_todos(*page, {{"Starter Switch", "OFF"}, {"Aux Fuel Pump Switch", "OFF"}});

    page = emergency->add_page();
    page->add_title("ENGINE FIRE IN FLIGHT (in engine compartment)", black, true);
    page->add_lable("Shown by the fire warning light or by smoke from the engine compartment.", black, 1);
    // Adds cabin steps that the ground lists lack, as the occupants cannot leave: heat off and
    // vents open keep smoke out. The last row leads to the FORCED LANDING page, which follows
    // directly.
    add_todos(*page,
              {{"Power Lever", "IDLE"},
               {"Idle Control Lever", "CUT-OFF"},
               {"Propeller Control Lever", "FEATHER"},
               {"Fuel Shut-off Valve", "CLOSED"},
               {"Aux Fuel Pump Switch", "OFF"},
               {"Ignition Switch", "OFF"},
               {"Generator Switch", "OFF"},
               {"Cabin Heat", "OFF"},
               {"Cabin Vents", "OPEN"},
               {"Forced Landing", "PERFORM"}});
    page->add_lable("REDUCE all non-essential electrical equipment to a battery discharge current of less than 35A",
                    black, 1);
    page->add_title("CAUTION", black, true);
    page->add_lable("ENGINE SHUT-DOWN WILL RESULT IN THE LOSS OF SUCTION TO VACUUM DRIVEN GYRO INSTRUMENT.", black, 1);

    page = emergency->add_page();
    page->add_title("FORCED LANDING", black, true);
    add_todos(*page,
              {{"Prop control lever", "FEATHER"}, {"Speed", "75 KIAS (Best Glide Speed)"}, {"Transponder", "7700"}});
    page->add_lable("Turn to nearest airfield and glide for range", black, 1);
    add_todos(*page, {{"Radio", "MAYDAY"}, {"Harnesses", "SECURED"}, {"Idle Control Lever", "CUT-OFF"}});
    page->add_lable("When landing assured:", black, 1);
    // The battery goes off last because the radio call and the transponder code above depend on
    // it.
    add_todos(*page, {{"Flaps", "LD"}, {"Fuel Shut-off Valve", "CLOSED"}, {"Battery Master Switch", "OFF"}});

    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);
    // Both bounds are included, so the loop adds 70 - 50 + 1 = 21 pages, from kneeboard/50.png to
    // kneeboard/70.png. The charts need unbroken numbering; adding one at the end means raising
    // the upper bound.
    for (int chart = 50; chart <= 70; ++chart) {
        add_chart_page(*references, mFiles, format_name("kneeboard/%d.png", chart));
    }
}

} // namespace ZYR
