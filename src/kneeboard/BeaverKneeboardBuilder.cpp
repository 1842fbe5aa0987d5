/*
 * Fills a kneeboard with three sections: normal checklists, emergency checklists, and reference
 * tables followed by a chart. BuildKneeboard does this in one pass from top to bottom, moving a
 * single page variable to a new page before the titles, lists and notes for it are added, so the
 * order of the statements is the order of the content. Table text goes through add_table_heading
 * and add_table_row, which fix the column layout. The texts are literals in the code, and the
 * files adapter held by the builder serves to find the chart image at the end.
 */
#include "kneeboard/BeaverKneeboardBuilder.h"

#include "ui/Kneeboard.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableCell.h"
#include "ui/KneeboardTableRow.h"

namespace ZYR {

// Keeps a reference to files, not a copy, so the adapter has to outlive this builder. It is first
// used when BuildKneeboard looks up the chart path, which can be long after construction.
BeaverKneeboardBuilder::BeaverKneeboardBuilder(const ISimFilesAdapter& files)
    : mFiles(files)
{
}

// The column spans add up to 2 + 1 + 1 = 4, which has to match the 4 passed to add_table for the
// tables filled with these rows. Change the one and the other must follow. The returned cell lets
// a caller format the last value further; the calls in this file ignore it.
KneeboardTableCell* BeaverKneeboardBuilder::add_table_row(KneeboardTable& table, const char* label,
                                                          const char* landplane, const char* seaplane) const
{
    KneeboardTableRow* row = table.add_row();
    // Left alignment lets a leading space in a label work as an indent, which is how the rows of a
    // group are set off from the line that heads it.
    row->add_cell(label, 2, 1, false, false, false, false)->set_text_alignment(KneeboardTableCell::LEFT);
    row->add_cell(landplane, 1, 1, false, false, false, false)->set_text_alignment(KneeboardTableCell::RIGHT);
    // Held in a variable, unlike the two cells before it, because the same pointer is needed for
    // the alignment and for the return value.
    KneeboardTableCell* last = row->add_cell(seaplane, 1, 1, false, false, false, false);
    last->set_text_alignment(KneeboardTableCell::RIGHT);
    return last;
}

// Builds the heading from two ordinary rows with empty labels, so the column names and weights
// fall in the same columns as the figures. Call it straight after add_table, before the first
// figures are added.
void BeaverKneeboardBuilder::add_table_heading(KneeboardTable& table) const
{
    add_table_row(table, "", "Landplane", "Ski/Seaplane");
    add_table_row(table, "", "(5.100lbs)", " (5,100/5,090lbs)");
}

// Adds to the kneeboard it is given and clears nothing first, so a second call on the same object
// makes the same add_section calls again.
void BeaverKneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;

    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);

    // This variable is reused for the pages of all three sections. A block that is moved elsewhere
    // has to take its add_page line along, or its texts land on the page before.
    KneeboardPage* page = normal->add_page();
    page->add_title("ON ENTERING THE AIRCRAFT", black, true);
    add_todos(*page,
              {{"Ignition", "OFF"},
               {"Parking Brake", "SET"},
               {"Controls", "UNLOCKED"},
               {"Seat and Harness", "ADJUST and LOCK"},
               {"Flight Controls", "FREE and CORRECT"},
               {"Generator Field Switch", "ON"},
               {"Battery Switch", "ON"},
               {"Fuel Quantity", "CHECK"},
               {"Flaps", "CHECK OPERATION"}});
    page->add_title("BEFORE STARTING ENGINE", black, true);
    add_todos(*page,
              {{"Fuel Selector", "FRONT TANK"},
               {"Mixture", "RICH"},
               {"Propeller", "FULL FINE"},
               {"Throttle", "1 INCH OPEN"},
               {"Cowl Flaps", "OPEN"},
               {"Oil Cooler Shutter", "OPEN"},
               {"Carburettor hot air lever", "COLD"}});
    page->add_lable("After a long stop, turn the propeller by hand through a few blades to clear oil from the lower "
                    "cylinders.",
                    black, 1);

    page = normal->add_page();
    page->add_title("NORMAL ENGINE START", black, true);
    // Primer stands twice, first for the strokes and then to lock it. The list is a sequence of
    // steps, so entries with the same item name must not be merged or sorted.
    add_todos(*page,
              {{"Fuel and Oil Emergency Lever", " OPEN"},
               {"Fuel Pressure", "USE WOBBLE PUMP TO MAX 5PSI"},
               {"Primer", "3 TO 5 STROKES (COLD ENGINE)"},
               {"Primer", "LOCKED"},
               {"Propeller Area", "CLEAR"},
               {"Beacon", "ON"},
               {"Brakes", "HOLD"},
               {"Stick", "HELD BACK"},
               {"Ignition Switches", "ON (BOTH)"}});
    page->add_lable("", black, 1);
    // The start procedure is split over two pages. This label and the CONTINUED title of the next
    // page tie them together, so a page put in between, or a merge of the two, needs both texts
    // changed.
    page->add_lable("Procedure continues on next page.", black, 1);

    page = normal->add_page();
    page->add_title("NORMAL ENGINE START - CONTINUED", black, false);
    add_todos(*page, {{"Starter", "HOLD SWITCH TO STARTER POSITION"}, {"Booster Coil Switch", "BOOSTER COIL"}});
    page->add_lable("", black, 1);
    // The starter and booster coil switches stay held until the engine fires, and the list after
    // this label releases them. The label has to stay between the two lists.
    page->add_lable("As soon as engine fires:", black, 1);
    add_todos(*page,
              {{"Booster Coil Switch", "RELEASE"},
               {"Starter", "RELEASE"},
               {"Throttle", "500 TO 800 RPM"},
               {"Wobble Pump", "AS REQUIRED"}});
    page->add_title("CAUTION", black, true);
    page->add_lable("1. As soon as engine fires, throttle back to about 500 to 800 rpm.", black, 1);
    page->add_lable("2. Do not pump the throttle: it may flood the engine or cause a fire.", black, 1);
    page->add_lable("3. If the engine does not start within 30 seconds, release the starter, let it cool for one "
                    "minute and check that the engine is not flooded before the next attempt.",
                    black, 3);
    // Oil pressure decides when the throttle may go up: 500 to 800 rpm until 50 PSI is reached,
    // then 800 to 1000 rpm.
    page->add_lable("As soon as oil pressure reaches 50PSI:", black, 1);
    add_todos(*page, {{"Throttle", "800 TO 1000 RPM"}, {"Generator", "CHECK CHARGING"}, {"Avionics", "ON"}});

    page = normal->add_page();
    page->add_title("ENGINE WARMUP", black, true);
    add_todos(*page, {{"Throttle", "1000RPM"}});
    // The warm-up goes in steps, 1000 rpm first and 1200 rpm once the oil is warm. The same 40°C
    // is the minimum oil temperature for the ground tests on the next page, so change the two
    // texts together.
    page->add_lable("After oil temperature as reached 100°F (40°C):", black, 1);
    add_todos(*page, {{"Throttle", "1200 RPM"}, {"Cylinder Head Temperature", "CHECK RISING"}});
    page->add_title("NOTE", black, false);
    page->add_lable("Never rush engine warmup", black, 1);
    add_todos(*page,
              {{"Oil Pressure", "CHECK 70-90 PSI"},
               {"Fuel Pressure", "CHECK 4-6 PSI"},
               {"Suction", "CHECK"},
               {"Flight Instruments", "SET"}});

    page = normal->add_page();
    page->add_title("ENGINE GROUND TESTS", black, true);
    page->add_lable("Oil temperature at least 40°C and cylinder head temperature at least 100°C before the tests; do "
                    "not let the head temperature exceed 230°C while the aircraft is on the ground.",
                    black, 3);
    // Propeller and Throttle stand three times each because this is a run of steps: full fine,
    // 1600 rpm, cycle twice, full fine again, then 28 InHg for the magneto check. Dropping the
    // repeats would put the magneto check at the wrong power setting.
    add_todos(*page,
              {{"Brakes", "HOLD"},
               {"Stick", "HELD BACK"},
               {"Propeller", "FULL FINE"},
               {"Throttle", "1600 RPM"},
               {"Propeller", "CYCLE TWICE"},
               {"Propeller", "FULL FINE"},
               {"Throttle", "28 InHg"},
               {"Magnetos", "CHECK (100RPM MAX DROP)"},
               {"Carburettor Heat", "CHECK"},
               {"Carburettor Heat", "COLD"},
               {"Suction", "CHECK"},
               {"Generator", "CHECK CHARGING"},
               {"Oil Pressure", "CHECK"},
               {"Fuel Pressure", "CHECK"},
               {"Throttle", "IDLE THEN 1000 RPM"}});

    page = normal->add_page();
    page->add_title("TAXIING", black, true);
    add_todos(*page,
              {{"Parking Brake", "RELEASE"},
               {"Brakes", "CHECK"},
               {"Tailwheel", "UNLOCKED"},
               {"Flight Instruments", "CHECK"},
               {"Cowl Flaps", "OPEN"},
               {"Taxi Speed", "SLOW, S-TURNS"}});
    page->add_title("TAKE-OFF CHECK", black, true);
    // Mixture, propeller and fuel selector were already set to these values before the start. They
    // are listed again because the ground tests and taxiing lie in between, so the two lists have
    // to agree. The tailwheel changes from UNLOCKED for taxiing to LOCKED here.
    add_todos(*page,
              {{"Trims", "SET FOR TAKE-OFF"},
               {"Mixture", "RICH"},
               {"Propeller", "FULL FINE"},
               {"Fuel Selector", "FRONT TANK"},
               {"Fuel Pressure", "CHECK"},
               {"Flaps", "TAKE-OFF"},
               {"Tailwheel", "LOCKED"},
               {"Doors", "CLOSED"},
               {"Carbutettor Heat", "COLD"}});

    page = normal->add_page();
    page->add_title("TAKE-OFF", black, true);
    add_todos(*page,
              {{"Throttle", "SMOOTHLY TO 36.5 InHg"},
               {"Engine Speed", "2300 RPM"},
               {"Tail", "RAISE AT 40 mph"},
               {"Lift off", "60 mph"}});
    page->add_lable("As soon as safe height is attained:", black, 1);
    // The flaps come up in stages: TAKE-OFF from the check before, CLIMB at a safe height, and UP
    // above 500ft. The height labels carry the conditions and must stay directly above their
    // lists.
    add_todos(*page, {{"Climb Speed", "90 mph"}, {"Power (normal weight)", "   30InHg 2000RPM"}, {"Flaps", "CLIMB"}});
    page->add_lable("When above 500ft AGL:", black, 1);
    add_todos(*page, {{"Flaps", "UP"}});

    page = normal->add_page();
    page->add_title("CRUISE", black, true);
    add_todos(*page,
              {{"Power", "28 InHg 1800 RPM"},
               {"Mixture", "LEAN AS REQUIRED"},
               {"Cowl Flaps", "AS REQUIRED"},
               {"Oil Cooler Shutter", "AS REQUIRED"},
               {"Fuel Selector", "AS REQUIRED"}});
    page->add_title("DESCENT", black, true);
    add_todos(*page, {{"Mixture", "RICH"}, {"Carburettor Heat", "AS REQUIRED"}, {"Cowl Flaps", "CLOSED"}});
    page->add_title("APPROACH", black, true);
    add_todos(*page,
              {{"Fuel Selector", "FULLEST TANK"},
               {"Mixture", "RICH"},
               {"Propeller", "FULL FINE"},
               {"Flaps", "AS REQUIRED"},
               {"Approach Speed", "80 mph"}});

    page = normal->add_page();
    page->add_title("LANDING", black, true);
    add_todos(*page, {{"Flaps", "LANDING"}, {"Throttle", "CLOSED"}});
    page->add_title("NOTE", black, false);
    page->add_lable("For a power-off approach hold a slightly nose-down attitude at 70 mph.", black, 1);
    page->add_title("NOTE", black, false);
    page->add_lable("Let the tail-wheel touch first on a three-point landing.", black, 1);
    page->add_title("GO AROUND", black, true);
    // Flaps are raised in two stages here as well, CLIMB together with full throttle and UP once
    // the label's safe altitude is reached.
    add_todos(*page, {{"Throttle", "FULL"}, {"Flaps", "CLIMB"}});
    page->add_lable("At safe altitude:", black, 1);
    add_todos(*page, {{"Flaps", "UP"}});

    page = normal->add_page();
    page->add_title("AFTER LANDING", black, true);
    add_todos(*page,
              {{"Flaps", "UP"}, {"Cowl Flaps", "OPEN"}, {"Carburettor Heat", "COLD"}, {"Tailwheel", "UNLOCKED"}});
    page->add_title("STOPPING THE ENGINE", black, true);
    // The generator field switch is left on in the last step, which agrees with the first page,
    // where it is listed as ON ahead of the battery switch.
    add_todos(*page,
              {{"Parking Brake", "SET"},
               {"Throttle", "1000 RPM"},
               {"Avionics", "OFF"},
               {"Propeller", "FULL FINE"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Ignition Switches", "OFF"},
               {"Fuel Selector", "OFF"},
               {"Fuel and Oil Emergency Lever", "CLOSED"},
               {"All Switches", "OFF exc. generator field switch"}});

    KneeboardSection* emergency = kneeboard.add_section("Emergency", Color::paperwhite);
    // Of the three sections, this is the one that is given a border colour.
    emergency->set_border_color(Color::darkorange);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE DURING TAKEOFF RUN", black, true);
    page->add_lable("If remaining length of runway is sufficient for stopping safely.", black, 1);
    add_todos(*page,
              {{"Throttle", "CLOSED"},
               {"Brakes", "APPLY"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Ignition Switches", "OFF"},
               {"Fuel Selector", "OFF"},
               {"Fuel and Oil Emergency Lever", "CLOSED"},
               {"Battery Switch", "OFF"}});
    page->add_lable("If needed, turn off the runway with differential braking.", black, 1);

    page = emergency->add_page();
    // The 800ft limit appears in this title and in that of the next page, so change both together.
    // Below it the list goes on to shut the engine down; above it the other tank and the wobble
    // pump are tried.
    page->add_title("ENGINE FAILURE AFTER TAKE-OFF BELOW 800ft", black, true);
    add_todos(*page,
              {{"Airspeed", "75 mph"},
               {"Landing Area", "STRAIGHT AHEAD"},
               {"Flaps", "AS REQUIRED"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Ignition Switches", "OFF"},
               {"Fuel Selector", "OFF"},
               {"Fuel and Oil Emergency Lever", "CLOSED"},
               {"Battery Switch", "OFF"}});
    page->add_lable("Do not turn back to the runway.", black, 1);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE AFTER TAKEOFF ABOVE 800ft", black, true);
    add_todos(
        *page,
        {{"Airspeed", "75 mph"}, {"Fuel Selector", "OTHER TANK"}, {"Wobble Pump", "PUMP"}, {"Landing Area", "SELECT"}});

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE DURING FLIGHT", black, true);
    // The page is a path of decisions: glide and restart settings, a fuel pressure check, the
    // wobble pump if there is no pressure, and a shutdown if the restart fails. The labels hold
    // the conditions, so a list moved away from its label loses the case it is meant for.
    page->add_lable("Establish the glide and select a landing area.", black, 1);
    add_todos(
        *page,
        {{"Airspeed", "75 mph"}, {"Fuel Selector", "FULLEST TANK"}, {"Mixture", "RICH"}, {"Carburettor Heat", "HOT"}});
    page->add_lable("Check the fuel pressure:", black, 1);
    add_todos(*page, {{"Fuel Pressure", "CHECK"}, {"Ignition Switches", "CHECK BOTH"}});
    page->add_lable("If no fuel pressure is indicated:", black, 1);
    add_todos(*page, {{"Wobble Pump", "PUMP"}, {"Fuel Selector", "OTHER TANK"}});
    page->add_lable("If re-start fails:", black, 1);
    // Mixture, ignition, fuel selector and emergency lever come in this order in the three
    // shutdown lists of the section, and the battery switch is last in each. Keep them in step
    // when one changes.
    add_todos(*page,
              {{"Mixture", "IDLE CUT-OFF"},
               {"Ignition Switches", "OFF"},
               {"Fuel Selector", "OFF"},
               {"Fuel and Oil Emergency Lever", "CLOSED"},
               {"Flaps", "AS REQUIRED"},
               {"Battery Switch", "OFF"}});

    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);

    page = references->add_page();
    page->add_title("GENERAL", black, true);
    KneeboardTable* table = page->add_table(4, 1);
    add_table_heading(*table);
    // A row of empty texts is a spacer. A label with two empty values heads a group, and the rows
    // below it that start with a space belong to that group. add_table_row needs all three texts,
    // hence the empty strings.
    add_table_row(*table, "", "", "");
    add_table_row(*table, "Max. True Level Speed", "", "");
    // The metric figure in brackets is typed in, not calculated: 156 mph x 1.609 = 251 km/h. A
    // changed value needs both numbers edited.
    add_table_row(*table, " Sea Level mph (kmh)", "156 (251)", "144 (232)");
    add_table_row(*table, " 5,000ft mph (kmh)", "163 (262)", "150 (241)");
    add_table_row(*table, "", "", "");
    add_table_row(*table, "True Cruising Speed (300 BHP)", "", "");
    add_table_row(*table, " 5,000ft mph (kmh)", "143 (230)", "133 (214)");
    add_table_row(*table, " 10,000ft mph (kmh)", "135 (217)", "124 (200)");
    add_table_row(*table, "", "", "");
    add_table_row(*table, "Econ. True Cruise Speed (240 BHP)", "", "");
    add_table_row(*table, " 5,000ft mph (kmh)", "135 (217)", "124 (200)");
    add_table_row(*table, " 10,000ft mph (kmh)", "130 (209)", "118 (190)");
    add_table_row(*table, "", "", "");
    add_table_row(*table, "Stalling Speed (IAS)", "", "");
    add_table_row(*table, " Flaps up mph (kmh)", "60 (97)", "60 (97)");
    add_table_row(*table, " Flaps down mph (kmh)", "45 (72)", "45 (72)");
    add_table_row(*table, "", "", "");
    add_table_row(*table, "Take-off dist. to clear 50ft obst.", "", "");
    add_table_row(*table, " ft (m)", "1,015 (309)", "1,550 (472)");
    add_table_row(*table, "", "", "");
    add_table_row(*table, "Landing dist. to clear 50ft obst.", "", "");
    add_table_row(*table, " ft (m)", "1,000 (305)", "1,150 (351)");
    add_table_row(*table, "", "", "");
    add_table_row(*table, "Initial rate of climb (T.O. Power)", "", "");
    add_table_row(*table, " Sea Level ft/min (m/min)", "1,020 (311)", "865 (264)");
    add_table_row(*table, " 5,000ft ft/min (m/min)", "780 (238)", "650 (198)");
    add_table_row(*table, "", "", "");
    add_table_row(*table, "Service Ceiling", "", "");
    // Metres are rounded to tens here, unlike in the distance rows above: 18,000ft x 0.3048 =
    // 5,486, shown as 5490.
    add_table_row(*table, " ft (m)", "18,000 (5490)", "15,750 (4800)");

    page = references->add_page();
    page->add_title("GENERAL (continued)", black, true);
    table = page->add_table(4, 1);
    // The headings belong to the table they were added to, so the new table on this page needs its
    // own.
    add_table_heading(*table);
    add_table_row(*table, "", "", "");
    add_table_row(*table, "Rate of climb (MCP)", "", "");
    add_table_row(*table, " Sea Level ft/min (m/min)", "820 (250)", "700 (213)");
    add_table_row(*table, " 5,000ft ft/min (m/min)", "620 (189)", "520 (158)");
    add_table_row(*table, " 10,000ft ft/min (m/min)", "420 (128)", "330 (101)");
    add_table_row(*table, "", "", "");
    add_table_row(*table, "Cruise Range (5,000ft)", "", "");
    add_table_row(*table, " Main Tanks miles (km)", "483 (777)", "449 (723)");
    add_table_row(*table, " Tip Tanks miles (km)", "733 (1180)", "679 (1093)");
    add_table_row(*table, "", "", "");
    add_table_row(*table, "Cruise Endurance (5,000ft)", "", "");
    add_table_row(*table, " Main Tanks", "3.8 hrs", "3.78 hrs");
    add_table_row(*table, " Tip Tanks", "5.7 hrs", "5.68 hrs");
    // These notes qualify the range and endurance rows just above. They are added before the next
    // table so that they do not read as notes on its speeds.
    page->add_lable("Note: range and endurance results make allowance for:", black, 1);
    page->add_lable("  i) 10 min. warm up and take-off", black, 1);
    page->add_lable(" ii) Climb to 5,000ft", black, 1);
    page->add_lable("iii) Fuel for 45 min. flight at cruise power (240HP)", black, 1);
    // This table gets no heading rows. Its two value columns hold the same figures in each row, so
    // nothing is lost; a row with differing values would need the heading.
    table = page->add_table(4, 1);
    add_table_row(*table, "Flaps mph (kmh)", "105 (169)", "105 (169)");
    add_table_row(*table, "Diving mph (kmh)", "180 (290)", "180 (290)");
    add_table_row(*table, "Cruising mph (kmh)", "145 (233)", "145 (233)");

    page = references->add_page();
    page->add_title(" ", black, true);
    // Keep the c_str() call nested like this. A pointer stored from it in a variable would dangle
    // if the string from image_path is a temporary.
    KneeboardImage* chart = page->add_image(image_path(mFiles, "kneeboard/perf.png").c_str());
    chart->set_height_perc(0.85f);
    chart->enable_zoom(true);
}

} // namespace ZYR
