/*
 * Fills a kneeboard with three sections of Turbo Arrow material: normal checklists in flight
 * order, emergency procedures, and references made of a speed list and scanned images.
 * BuildKneeboard does the whole job from top to bottom, and the order of its calls is the order in
 * which sections, pages and entries are added. One page pointer is moved on to each new page, and
 * titles, labels, lists and tables go to whichever page it holds at that moment. The priming times
 * come from a constant table in this code, passed through two helpers that write the header and
 * the rows. Many speeds are typed as plain text on several pages, so a changed value has to be
 * searched for throughout.
 */
#include "kneeboard/TurboArrowKneeboardBuilder.h"

#include <cstdio>

#include "ui/Kneeboard.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableRow.h"

namespace ZYR {

namespace {

// Outside air temperature in degrees Celsius, with the shortest and longest priming time in
// seconds for it.
struct PrimingRow {
    int oat_c;
    int min_s;
    int max_s;
};

// Rows run from coldest to warmest and are printed in this order, so a new one must be put in its
// sorted place. Both times stay level or fall as the temperature rises, and min_s stays below
// max_s. The temperature steps are uneven and nothing interpolates: at -10 °C the pilot reads
// between the rows for -11 (15 to 19 s) and -9 (14 to 17 s).
const PrimingRow mPriming[] = {
    {-29, 29, 34}, {-27, 27, 32}, {-24, 25, 30}, {-22, 24, 28}, {-20, 22, 26}, {-18, 20, 24},
    {-16, 18, 22}, {-13, 16, 20}, {-11, 15, 19}, {-9, 14, 17},  {-7, 12, 15},  {-4, 11, 14},
    {-2, 10, 13},  {0, 9, 11},    {2, 8, 10},    {4, 7, 9},     {7, 6, 8},     {9, 6, 7},
    {11, 5, 7},    {13, 4, 6},    {16, 4, 5},    {18, 4, 5},    {38, 3, 4},
};

// A heading over one note; a heading restarts the numbering under it.
void add_note(KneeboardPage& page, const char* heading, const char* text, unsigned lines)
{
    // The title goes in first because it is what restarts the numbering: a list added after a note
    // on the same page counts from 1 again. The line count is handed on as given and not worked
    // out from the text, so a longer text may need a larger number from the caller.
    page.add_title(heading, Color::black, true);
    page.add_lable(text, Color::black, lines);
}

} // namespace

// Builds nothing yet. The adapter is needed later, when BuildKneeboard resolves the image paths of
// the reference pages.
TurboArrowKneeboardBuilder::TurboArrowKneeboardBuilder(const ISimFilesAdapter& files)
    : mFiles(files)
{
}

TurboArrowKneeboardBuilder::~TurboArrowKneeboardBuilder() = default;

void TurboArrowKneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;

    // All three sections are created before the first page, which fixes their order whatever order
    // the pages are filled in. The pointers are kept while further sections are added, so this
    // relies on them staying valid through later add_section calls.
    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);
    KneeboardSection* emergency = kneeboard.add_section("Emergency", Color::paperwhite);
    // The emergency section is the one given its own border colour, which sets it apart from the
    // other two.
    emergency->set_border_color(Color::darkorange);
    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);

    // From here on, page means the page added last. Leaving out the reassignment would put the
    // next checklist at the bottom of the previous page.
    KneeboardPage* page = normal->add_page();
    page->add_title("Before Starting Engine Checklist", black, true);
    // The master switch appears twice on purpose: it is ON just for the checks that need
    // electrical power (gear lights, fuel quantity, annunciator panel, stall warning) and OFF
    // again after them. A new electrical check belongs between those two entries.
    add_todos(*page,
              {{"Passengers", "BRIEFED"},
               {"Avionics switch", "OFF"},
               {"Trims", "CHECK \u2013 T/O position"},
               {"Parking brake", "SET"},
               {"Seats", "ADJUSTED and LOCKED"},
               {"Seat belts and harness", "FASTENED"},
               {"Controls", "FREE"},
               {"Circuit breakers", "CHECK IN"},
               {"Radios", "OFF"},
               {"Alternate air", "OFF"},
               {"Cowl flaps", "OPEN"},
               {"Gear selector", "DOWN"},
               {"Flaps", "UP"},
               {"Electrical switches", "OFF"},
               {"Ignition key IN PACE and", "OFF"},
               {"Master switch", "ON"},
               {"Gear lights", "3 GREEN"},
               {"Fuel quantity", "CHECK"},
               {"Annunciator panel", "TEST"},
               {"Stall warning", "TEST"},
               {"Master switch", "OFF"},
               {"Fire extinguisher", "ON BOARD"}});

    page = normal->add_page();
    page->add_title("STARTING ENGINE", black, true);
    // Both notes stand before the list. Placed in the middle of it, their headings would break the
    // numbering that the next page takes up.
    add_note(*page, "CAUTION",
             "If a positive oil pressure is not indicated within 30 seconds following an engine start, stop the "
             "engine and determine the trouble. In cold weather it will take a few seconds longer to get an oil "
             "pressure indication.",
             4);
    add_note(*page, "NOTE",
             "Starter manufacturers recommend that cranking periods be limited to 30 seconds with a two minute rest "
             "between cranking periods. Longer cranking periods will shorten the life of the starter. If the engine "
             "does not start after several attempts, refer to the flooded engine procedure.",
             5);
    // These eight entries are numbered 1 to 8, and the next page continues from 9 by a fixed
    // number. Adding or removing an entry here means changing that number too.
    add_todos(*page,
              {{"Fuel selector", "ON (LEAST FULL TANK)"},
               {"Master switch", "ON"},
               {"Beacon", "ON"},
               {"Throttle", "FULL FORWARD"},
               {"Propeller", "FULL INCREASE"},
               {"Mixture", "FULL RICH"},
               {"Auxiliary fuel pump", "ON \u2013 HIGH"},
               {"Throttle", "1/2 INCH OPEN"}});

    page = normal->add_page();
    // The start procedure runs over two pages, and the counter must be set before the first entry
    // is added. Eight entries came before, so the primer is number 9. There is no title on this
    // page, as one would restart the count.
    page->set_todo_start_counter(9);
    add_todos(*page, {{"Primer", "ON see table"}});
    // The three columns match the header: its first row has one cell of width 1 and one of width
    // 2, its second row three single cells.
    KneeboardTable* table = page->add_table(3, 1);
    // The header has to be written before the loop, because rows are appended in call order.
    add_priming_table_header(*table);
    // Gives 23 data rows, which with the two header rows makes a table of 25 rows. A row added to
    // mPriming appears here without further change.
    for (const PrimingRow& row : mPriming) {
        add_priming_table_row(*table, row.oat_c, row.min_s, row.max_s);
    }
    // No heading stands between these entries and the primer entry above the table, so they follow
    // number 9 as 10 to 14.
    add_todos(*page,
              {{"Primer", "HOLD ON WHEN OAT below 20 \u00b0F = - 6 \u00b0C"},
               {"Primer", "RELEASE WHEN OAT above 20 \u00b0F = - 6 \u00b0C"},
               {"Propeller area", "CLEAR"},
               {"Ignition key", "START"},
               {"Ignition key", "RELEASE when engine fires"}});

    page = normal->add_page();
    add_todos(*page,
              {{"Auxiliary fuel pump", "ON \u2013 LOW as necessary"},
               {"Throttle", "1000 RPM"},
               {"Oil pressure", "CHECK"},
               {"Ammeter", "CHECK"},
               {"Auxiliary fuel pump", "OFF"}});
    // A second title on the same page starts a separate checklist, so the throttle entry below it
    // is number 1 and does not continue the start procedure.
    page->add_title("WARM-UP", black, true);
    add_todos(*page, {{"Throttle", "1000 - 1200 RPM"}, {"Oil temperature", "CHECK RISING"}});

    page = normal->add_page();
    page->add_title("Briefing and Avionics Checklist", black, true);
    add_todos(*page,
              {{"Avionics switch", "ON"},
               {"Radios and navigation", "SET"},
               {"Autopilot", "TEST and OFF"},
               {"Departure briefing", "COMPLETE"}});

    page = normal->add_page();
    page->add_title("Before Taxiing Checklist", black, true);
    // Some settings here are one half of a pair on other pages. The parking brake is released
    // here, set again for the ground check and released before takeoff; the transponder stays on
    // STANDBY until the before-takeoff list sets ALT, and returns to STANDBY after landing.
    // Changing one entry means checking its partners.
    add_todos(*page,
              {{"Flight instruments", "SET"},
               {"Altimeter", "SET"},
               {"Heading indicator", "SET"},
               {"Transponder", "STANDBY"},
               {"Lights", "AS REQUIRED"},
               {"Doors", "CLOSED and LATCHED"},
               {"Parking brake", "RELEASE"}});

    page = normal->add_page();
    page->add_title("Taxiing Checklist", black, true);
    // The engine was started on the least full tank, and this list moves the selector to the
    // fullest one, so the other tank is proved to feed the engine before takeoff.
    add_todos(*page,
              {{"Taxi area", "CLEAR"},
               {"Throttle", "APPLY SLOWLY"},
               {"Brakes", "CHECK"},
               {"Steering", "CHECK"},
               {"Turn coordinator", "CHECK"},
               {"Heading indicator", "CHECK"},
               {"Attitude indicator", "CHECK"},
               {"Compass", "CHECK"},
               {"Fuel selector", "FULLEST TANK"},
               {"Taxi light", "AS REQUIRED"}});

    page = normal->add_page();
    page->add_title("Ground Check Checklist", black, true);
    // The two magneto entries are separate limits, and both must be met. Drops of 100 and 160 RPM
    // each pass the 175 RPM limit, yet their difference of 60 RPM fails the 50 RPM one. The
    // propeller goes to full increase before the throttle is set to 2000 RPM, so that the
    // propeller control does not hold the speed down.
    add_todos(*page,
              {{"Parking brake", "SET"},
               {"Propeller", "FULL INCREASE"},
               {"Throttle", "2000 RPM"},
               {"Magnetos", "CHECK (175 RPM max drop)"},
               {"Magneto differential", "50 RPM max"},
               {"Propeller", "EXERCISE 3 times"},
               {"Vacuum", "4.8 - 5.1 inHg"},
               {"Oil temperature", "CHECK"},
               {"Oil pressure", "CHECK"},
               {"Ammeter", "CHECK"},
               {"Annunciator panel", "CHECK"},
               {"Alternate air", "CHECK"},
               {"Throttle", "1000 RPM"},
               {"Idle", "CHECK"}});
    add_note(*page, "NOTE", "Engine is warm for takeoff when oil temperature is at least 100 \u00b0F", 1);
    add_todos(*page,
              {{"Throttle", "1000 RPM"},
               {"Cowl flaps", "OPEN"},
               {"Fuel pressure", "CHECK"},
               {"Manifold Pressure Line", "DRAIN (5 sec at < 25 inHg)"}});

    page = normal->add_page();
    page->add_title("Before Takeoff Checklist", black, true);
    add_todos(*page,
              {{"Master switch", "ON"},
               {"Flight instruments", "CHECK"},
               {"Fuel selector", "PROPER TANK"},
               {"Auxiliary fuel pump", "OFF"},
               {"Engine gauges", "CHECK"},
               {"Alternate air", "OFF"},
               {"Seat backs", "ERECT"},
               {"Mixture", "FULL RICH"},
               {"Propeller", "FULL INCREASE"},
               {"Belts and harness", "FASTENED"},
               {"Empty seats", "BELTS FASTENED"},
               {"Flaps", "SET"},
               {"Trim", "SET"},
               {"Controls", "FREE"},
               {"Door", "LATCHED"},
               {"Cowl flaps", "OPEN"},
               {"Air conditioner", "OFF"},
               {"Pitot heat", "AS REQUIRED"},
               {"Radios", "SET"},
               {"Autopilot", "OFF"},
               {"Transponder", "ALT"}});

    page = normal->add_page();
    // Continues the before-takeoff list, whose first page holds 21 entries; the seven below become
    // 22 to 28. The number is not derived from that list, so it must be changed by hand whenever
    // the first page gains or loses an entry.
    page->set_todo_start_counter(22);
    add_todos(*page,
              {{"Landing light", "ON"},
               {"Strobe lights", "ON"},
               {"Departure clearance", "RECEIVED"},
               {"Approach path", "CLEAR"},
               {"Heading indicator", "CHECK RUNWAY"},
               {"Parking brake", "RELEASE"},
               {"Timer", "START"}});

    page = normal->add_page();
    page->add_title("TAKEOFF - GENERAL", black, true);
    add_note(*page, "NOTE",
             "Apply throttle smoothly and watch the manifold pressure: the turbocharger raises it quickly as the "
             "engine speeds up. DO NOT EXCEED 4l inHg MANIFOLD PRESSURE on the takeoff roll. If it rises above the "
             "limit reduce power at once; during the climb, too, DO NOT EXCEED 4l inHg MANIFOLD PRESSURE.",
             5);
    page->add_title("NORMAL TECHNIQUE", black, true);
    // Manifold pressure, RPM, fuel flow and gauges are checked between HOLD and RELEASE of the
    // brakes, so that a fault at full power shows while the aircraft is still standing. Keep new
    // engine checks inside that span.
    add_todos(*page,
              {{"Flaps", "UP"},
               {"Trim", "T/O position"},
               {"Brakes", "HOLD"},
               {"Throttle", "FULL POWER"},
               {"Manifold pressure", "CHECK"},
               {"RPM", "2575"},
               {"Fuel flow", "CHECK"},
               {"Engine gauges", "CHECK"},
               {"Brakes", "RELEASE"},
               {"Airspeed", "CHECK ALIVE"},
               {"Rotate", "70 KIAS"},
               {"Climb", "85 KIAS"},
               {"Gear", "UP"},
               {"Climb speed", "AS REQUIRED"}});

    page = normal->add_page();
    page->add_title("FOR CLIMB SEE NEXT PAGE", black, true);
    page->add_title("SHORT FIELD, OBSTACLE CLEARANCE", black, true);
    add_todos(*page,
              {{"Flaps", "25\u00b0 (second notch)"},
               {"Trim", "T/O position"},
               {"Brakes", "HOLD"},
               {"Throttle", "FULL POWER"},
               {"Brakes", "RELEASE"},
               {"Rotate", "61 KIAS"}});
    // This is a label and not a title because the entries below belong to the same procedure; a
    // title would restart their numbering.
    page->add_lable("After breaking ground:", black, 1);
    // The speeds build up in steps: rotate at 61 KIAS, hold 73 until the obstacle is cleared,
    // reach 79, and only then raise the flaps, since raising them costs lift. The flap entry must
    // stay after the acceleration.
    add_todos(*page,
              {{"Gear", "UP"},
               {"Climb", "73 KIAS until obstacle cleared"},
               {"Airspeed", "ACCELERATE to 79 KIAS"},
               {"Flaps", "UP SLOWLY"},
               {"Climb", "97 KIAS"},
               {"Power", "SET CLIMB"}});

    page = normal->add_page();
    page->add_title("SOFT FIELD", black, true);
    // Unlike the short-field list, this one gives no rotate speed: the aircraft leaves the ground
    // as soon as it can and gains speed in ground effect. That is why the acceleration comes first
    // after lift-off, before the climb at 79 KIAS.
    add_todos(*page,
              {{"Flaps", "25\u00b0 (second notch)"},
               {"Trim", "T/O position"},
               {"Throttle", "FULL POWER"},
               {"Brakes", "RELEASE"},
               {"Nose wheel", "LIFT EARLY"},
               {"Lift off", "AS SOON AS POSSIBLE"}});
    page->add_lable("After breaking ground:", black, 1);
    add_todos(*page,
              {{"Airspeed", "ACCELERATE in ground effect"},
               {"Gear", "UP"},
               {"Climb", "79 KIAS"},
               {"Flaps", "UP SLOWLY"},
               {"Climb", "97 KIAS"}});

    page = normal->add_page();
    page->add_title("TAKEOFF CLIMB", black, true);
    add_todos(*page, {{"Power", "FULL"}, {"Mixture", "FULL RICH"}, {"Cowl flaps", "OPEN"}});
    page->add_lable("Climb Speed: ", black, 1);
    // The same two speeds appear in the short-field and soft-field lists, in the emergency pages
    // and in the reference list, each as separate text. A correction here has to be repeated
    // there.
    add_todos(*page, {{"Best Angle", "79 KIAS"}, {"Best Rate", "97 KIAS"}}, false, 15);
    add_todos(*page, {{"Engine gauges", "MONITOR"}});

    page = normal->add_page();
    page->add_title("CRUISE CLIMB", black, true);
    page->add_lable("After takeoff: set when adequate terrain clearance obtained (e.g. 500 feet AGL)", black, 1);
    // Manifold pressure is reduced to 33 inHg before RPM comes down from 2575 to 2450. This
    // follows the rule spelled out on the cruise page, so the two entries must not change places.
    add_todos(*page,
              {{"Manifold pressure", "33 inHg"},
               {"RPM", "2450"},
               {"Mixture", "FULL RICH"},
               {"Cowl flaps", "AS REQUIRED"},
               {"Airspeed", "105 KIAS"},
               {"Landing light", "OFF"},
               {"Auxiliary fuel pump", "OFF"}});
    page->add_lable("At transition altitude or outside CTR:", black, 1);
    add_todos(*page,
              {{"Altimeter", "SET STANDARD"},
               {"Transponder", "AS REQUIRED"},
               {"Engine gauges", "CHECK"},
               {"Fuel", "MONITOR"}});

    page = normal->add_page();
    page->add_title("Cruise Checklist", black, true);
    add_note(*page, "NOTE",
             "Cruise power is set with the manifold pressure and the propeller control. Reduce manifold pressure "
             "before reducing RPM, and increase RPM before increasing manifold pressure, so that the engine is never "
             "run with a high manifold pressure at a low speed.",
             5);
    add_note(*page, "NOTE",
             "Lean the mixture with the exhaust gas temperature gauge: lean until the needle peaks, then enrich by "
             "the amount the power table gives. Never lean above 75% power; watch the cylinder head temperature "
             "while leaning and enrich if it climbs.",
             5);
    // Power comes before mixture because leaning depends on it: the note above forbids leaning
    // above 75% power, and the amount to enrich comes from the power table for the chosen setting.
    add_todos(*page,
              {{"Power", "SET"},
               {"Mixture", "LEAN AS REQUIRED"},
               {"Cowl flaps", "CLOSED"},
               {"Fuel selector", "SWITCH TANKS HOURLY"},
               {"Engine gauges", "MONITOR"},
               {"Trim", "ADJUST"},
               {"Autopilot", "AS REQUIRED"}});

    page = normal->add_page();
    page->add_title("ARRIVAL", black, true);
    add_todos(*page,
              {{"Weather", "OBTAIN"},
               {"Altimeter", "SET"},
               {"Arrival briefing", "COMPLETE"},
               {"Fuel selector", "FULLEST TANK"},
               {"Power", "REDUCE GRADUALLY"},
               {"Mixture", "ENRICH AS REQUIRED"},
               {"Seat belts", "FASTENED"}});

    page = normal->add_page();
    page->add_title("APPROACH AND LANDING", black, true);
    // The speed entry precedes gear and flaps because both have limits. At 120 KIAS the gear may
    // already go down (133 KIAS max), but the flaps must wait until 108 KIAS. The propeller is at
    // full increase before power is adjusted, so high manifold pressure does not meet low RPM.
    add_todos(*page,
              {{"Seat backs", "ERECT"},
               {"Belts and harness", "FASTENED"},
               {"Fuel selector", "PROPER TANK"},
               {"Auxiliary fuel pump", "OFF"},
               {"Cowl flaps", "AS REQUIRED"},
               {"Mixture", "FULL RICH"},
               {"Propeller", "FULL INCREASE"},
               {"Landing light", "ON"},
               {"Air conditioner", "OFF"},
               {"Autopilot", "OFF"},
               {"Altimeter", "CHECK"},
               {"Brakes", "CHECK"},
               {"Power", "AS REQUIRED"},
               {"Speed", "BELOW 133 KIAS"},
               {"Gear lights", "CHECK"},
               {"Annunciators", "CHECK"},
               {"Runway", "IN SIGHT"},
               {"Gear", "DOWN - 133 KIAS max."},
               {"Flaps", "SET \u2013 108 KIAS max."},
               {"Trim to", "75 KIAS"}});

    page = normal->add_page();
    page->add_title("FINAL", black, true);
    // The gear was lowered in the previous list; this repeats the check on final, when there is
    // still time to go around.
    add_todos(*page, {{"Gear", "3 GREEN"}, {"Flaps", "FULL"}, {"Airspeed", "75 KIAS"}});

    page = normal->add_page();
    page->add_title("After Landing Checklist", black, true);
    add_todos(*page,
              {{"Flaps", "RETRACT"},
               {"Cowl flaps", "OPEN"},
               {"Trim", "T/O position"},
               {"Landing light", "AS REQUIRED"},
               {"Strobe lights", "OFF"},
               {"Transponder", "STANDBY"},
               {"Air conditioner", "AS REQUIRED"}});

    page = normal->add_page();
    page->add_title("Stopping Engine Checklist", black, true);
    add_todos(*page, {{"Parking brake", "SET"}, {"Throttle", "1000 RPM"}});
    // A time condition between the two lists: the engine runs on at 1000 RPM until five minutes
    // have passed since landing, and the shutdown entries start after that.
    page->add_lable("At least 5 minutes after landing:", black, 1);
    // Electrical loads go off before the engine is stopped, the mixture stops it by cutting the
    // fuel, and the magnetos follow once it is no longer needed. The master switch and key come
    // last.
    add_todos(*page,
              {{"Avionics switch", "OFF"},
               {"Electrical switches", "OFF"},
               {"Throttle", "IDLE"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Magneto switches", "OFF"},
               {"Master switch", "OFF"},
               {"Ignition key", "REMOVE"}});

    page = normal->add_page();
    page->add_title("Parking Checklist", black, true);
    add_todos(*page,
              {{"Parking brake", "AS REQUIRED"},
               {"Control wheel", "SECURED with belts"},
               {"Flaps", "FULL UP"},
               {"Wheel chocks", "IN PLACE"},
               {"Tie Downs", "SECURE "}});

    page = emergency->add_page();
    // The page offers three alternatives, a to c, chosen by the runway or altitude left. They are
    // not steps to be worked through in sequence.
    page->add_title("ENGINE POWER LOSS DURING TAKEOFF", black, true);
    page->add_lable("a) If sufficient runway remains for a normal landing, leave gear down and land straight ahead.",
                    black, 1);
    page->add_lable("b) If area ahead is rough, or if it is necessary to clear obstructions:", black, 1);
    add_todos(*page,
              {{"Gear Selector Switch", "UP"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Fuel Selector", "OFF"},
               {"MixtureIDLE", "CUT-OFF"}});
    page->add_lable("c) If sufficient altitude has been gained to attempt a restart:", black, 1);
    page->add_lable("Maintain Safe Airspeed", black, 1);
    // Opposite in aim to case b, which shuts the fuel off for a forced landing: here the pump goes
    // to HIGH and the selector to a tank with fuel for a restart. The two lists must stay apart
    // under their own labels.
    add_todos(*page,
              {{"Fuel Selector", "SWITCH TO TANK CONTAINING FUEL"},
               {"Auxiliary Fuel Pump", "ON \u2013 HIGH"},
               {"Mixture", "FULL RICH"},
               {"Alternate Air", "OPEN"},
               {"Gear", "AS REQUIRED"},
               {"Auxiliary Fuel Pump", "OFF when power restored"}});

    page = emergency->add_page();
    page->add_title("ENGINE POWER LOSS IN FLIGHT", black, true);
    page->add_lable("Trim for 97 KIAS (Power off glide speed)", black, 1);
    // The first four entries repeat the restart steps of the takeoff case on the page before, so a
    // change to one list normally belongs in the other as well.
    add_todos(*page,
              {{"Fuel Selector", "SWITCH TO TANK CONTAINING FUEL"},
               {"Auxiliary Fuel Pump", "ON \u2013 HIGH"},
               {"Mixture", "FULL RICH"},
               {"Alternate Air", "OPEN"},
               {"Engine gauges", "CHECK for cause"}});
    page->add_lable("If no fuel pressure is indicated, check the tank selector position to be sure it is on a tank "
                    "containing fuel.",
                    black, 2);
    page->add_lable("a) If power is restored:", black, 1);
    // Undoes the restart settings made above: the pump was put on HIGH and the mixture at full
    // rich, and neither is meant to stay there once the engine runs normally.
    add_todos(*page, {{"Auxiliary Fuel Pump", "OFF"}, {"Mixture", "ADJUST"}});
    page->add_lable("Land as soon as practical and determine the cause of the power loss.", black, 1);
    page->add_lable("b) If power is not restored:", black, 1);
    page->add_lable("Magnetos: L, R, then BOTH; Throttle and Mixture: different settings.", black, 1);
    page->add_lable("Prepare for power off landing.", black, 1);

    page = emergency->add_page();
    page->add_title("POWER OFF LANDING", black, true);
    add_todos(*page, {{"Propeller ControlFULL", "DECREASE"}});
    page->add_lable("Best gliding angle          97 KIAS", black, 1);
    add_todos(*page, {{"Landing field", "LOCATE"}, {"Emergency call", "TRANSMIT"}});
    // The order matters: 97 KIAS gives the longest glide, so slowing to 79 KIAS comes after the
    // field is certain to be reached. Slowing earlier would shorten the glide.
    page->add_lable("When the field can easily be reached slow to 79 KIAS for the shortest landing.", black, 2);
    page->add_lable("Touchdown should be made at the lowest possible airspeed with full flaps.", black, 2);

    page = emergency->add_page();
    page->add_title("GEAR DOWN EMERGENCY LANDING", black, true);
    page->add_lable("When committed to landing:", black, 1);
    page->add_lable("Gear down, flaps as required.", black, 1);
    add_todos(*page,
              {{"Throttle", "CLOSED"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Magnetos", "OFF"},
               {"Fuel Selector", "OFF"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Master Switch", "OFF"},
               {"Seat belts and harness", "TIGHT"}});

    page = emergency->add_page();
    page->add_title("GEAR UP EMERGENCY LANDING", black, true);
    page->add_lable("In case of very soft or very wet ground", black, 2);
    page->add_lable("When committed to landing:", black, 1);
    // The gear selector is moved before the master switch goes OFF, because the gear pump is
    // electrical; its circuit breaker is named on the gear extension page.
    add_todos(*page,
              {{"Gear Selector Switch", "UP"},
               {"Flaps", "AS REQUIRED"},
               {"Throttle", "CLOSED"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Magnetos", "OFF"},
               {"Fuel Selector", "OFF"},
               {"Master Switch", "OFF"},
               {"Seat belts and harness", "TIGHT"}});
    page->add_lable("Contact the surface at minimum possible airspeed.", black, 1);

    page = emergency->add_page();
    page->add_title("EMERGENCY LANDING GEAR EXTENSION", black, true);
    page->add_lable("EXTRA IN CASE OF TRAINING ONLY:", black, 0);
    // Pulling the breaker keeps the pump from running, so the emergency extension can be
    // practised. It is paired with the RESET entry that closes this page, and the two must be kept
    // or removed together.
    add_todos(*page, {{"LANDING GEAR PUMP CB", "PULL"}}, true, 15);
    // These checks come first because a lack of power, an open breaker or a failed bulb can look
    // like a gear that is not down.
    page->add_lable("Prior to emergency extension procedure:", black, 1);
    add_todos(*page,
              {{"Master SwitchCHECK", "ON"},
               {"Circuit Breakers", "CHECK"},
               {"Navigation Lights", "OFF (daytime)"},
               {"Gear Indicator Bulbs", "CHECK"}});
    // The labels from here on form a ladder of conditions: normal selector below 88 KIAS, then the
    // emergency lever, then the lever together with yawing. Each stage applies if the one before
    // it did not lock the gear, so their order must be kept.
    page->add_lable("If landing gear does not check down and locked:", black, 1);
    add_todos(*page, {{"Airspeed", "BELOW 88 KIAS"}, {"Landing Gear Selector", "GEAR DOWN POSITION"}});
    page->add_lable("If gear has failed to lock down:", black, 1);
    add_todos(*page, {{"Emergency lever", "MOVE to EMERGENCY DOWN"}});
    page->add_lable("If gear has still failed to lock down, move the emergency lever to the EMERGENCY DOWN "
                    "position and yaw the airplane abruptly.",
                    black, 2);
    page->add_lable("The emergency lever bypasses the hydraulic pressure, letting the gear free-fall; it can not "
                    "retract the gear again, so land with the lever held in the EMERGENCY DOWN position.",
                    black, 3);
    add_todos(*page, {{"Gear Indicators", "3 GREEN"}});
    page->add_lable("After landing:", black, 1);
    add_todos(*page, {{"Emergency lever", "LEAVE DOWN"}});
    page->add_lable("IN CASE OF TRAINING ONLY:", black, 0);
    add_todos(*page, {{"LANDING GEAR PUMP CB", "RESET"}}, true, 15);

    page = references->add_page();
    page->add_title("AIRSPEEDS FOR SAFE OPERATIONS", black, true);
    // The turbulent-air speed has two rows because it falls with weight, from 124 KIAS at 2900 lb
    // to 97 KIAS at 1893 lb. The flap and final approach speeds also stand in the landing lists,
    // as separate text.
    add_todos(*page,
              {{"Best Angle of Climb Speed", "79 KIAS"},
               {"Best Rate of Climb Speed", "97 KIAS"},
               {"Turbulent Air Operating Speed (2900LBS)", "124 KIAS)"},
               {"Turbulent Air Operating Speed (1893LBS)", "97 KIAS"},
               {"Landing Final Approach Speed (Flaps 40\u00b0)", "75 KIAS"},
               {"Maximum Demonstrated Crosswind Velocity", "17 KIAS"},
               {"Maximum Flaps Extended Speed", "108 KIAS"},
               {"Best power off glide speed, prop full decr.", "97 KIAS"}},
              false);

    // Both ends are included, giving 16 pages for kneeboard/80.png to kneeboard/95.png. The
    // numbers must be continuous: a page is added for each one, and nothing here tests whether the
    // image was found.
    for (int number = 80; number <= 95; ++number) {
        page = references->add_page();
        page->add_title(" ", black, true);
        // The path is built and passed on within one expression, so a temporary string lives until
        // add_image returns. Storing the c_str() pointer first and using it on a later line could
        // leave it dangling.
        KneeboardImage* image = page->add_image(image_path(mFiles, format_name("kneeboard/%d.png", number)).c_str());
        image->set_width_perc(1.0f);
        image->set_height_perc(0.85f);
        image->enable_zoom(true);
    }
}

// Adds two heading rows and must be called once, ahead of the data rows. The table needs three
// columns for it.
void TurboArrowKneeboardBuilder::add_priming_table_header(KneeboardTable& table) const
{
    KneeboardTableRow* row = table.add_row();
    // OAT stands over the °C column, and the time heading is two columns wide to cover both Min
    // and Max.
    row->add_cell("OAT", 1, 1, true, true, true, true);
    row->add_cell("Priming Time (s)", 2, 1, true, true, true, true);
    row = table.add_row();
    for (const char* heading : {"\u00b0C", "Min", "Max"}) {
        row->add_cell(heading, 1, 1, true, true, true, true);
    }
}

// All three values are plain int, so swapped arguments compile without complaint and merely print
// in the wrong columns. The order is temperature, minimum, maximum.
void TurboArrowKneeboardBuilder::add_priming_table_row(KneeboardTable& table, int oat_c, int min_s, int max_s) const
{
    KneeboardTableRow* row = table.add_row();
    for (int value : {oat_c, min_s, max_s}) {
        // Room for any 32-bit int: the longest, -2147483648, needs 11 characters plus the
        // terminator. The buffer ends with each pass, so its text is valid just for the add_cell
        // call below.
        char text[16];
        std::snprintf(text, sizeof text, "%d", value);
        row->add_cell(text, 1, 1, true, true, true, true);
    }
}

} // namespace ZYR
