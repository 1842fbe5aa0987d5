/*
 * Builds a kneeboard of checklists and performance tables out of fixed text. BuildKneeboard adds
 * three sections, fills their pages one after another and hands constant string arrays to the
 * table methods: a header call first, then one row call per array entry, with the last flagged as
 * closing. The figures are printed as they stand and nothing is computed from them. Array order,
 * heading order and parameter order have to agree, because values reach their columns by position
 * alone. CessnaC210KneeboardBuilder draws tables through the same row methods, so a layout change
 * here shows there too.
 */
#include "kneeboard/Cessna172SPKneeboardBuilder.h"

#include <iterator>
#include <string>

#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableCell.h"
#include "ui/KneeboardTableRow.h"

namespace ZYR {

namespace {

// One altitude of a takeoff or landing table. The ten cells are five pairs of ground roll and
// total over 50 ft, for 0, 10, 20, 30 and 40 degrees, so the pair for a temperature t starts at
// index t / 5: in the first row of mTakeoff2550, 20 degrees gives cells[4] and cells[5], "995" and
// "1690". Eleven strings would not compile, but nine would, leaving a null pointer in the last
// cell.
struct DistanceRow {
    const char* altitude;
    const char* cells[10];
};

// One line of a cruise table. The nine cells are three groups of %BHP, KTAS and GPH, for ISA - 20,
// ISA and ISA + 20. In the 2000 ft row at 2550 RPM the ISA group is cells[3] to cells[5]: "77",
// "118" and "10.5". A row whose strings are all empty prints as a blank line between altitude
// groups.
struct CruiseRow {
    const char* altitude;
    const char* rpm;
    const char* cells[9];
};

// Rows run from sea level to 8000 ft in the order they are printed, and the one placed last gets
// the table's closing line. A row may be added without touching other code, since the drawing loop
// takes its count from the array.
const DistanceRow mTakeoff2550[] = {
    {"S.L.", {"860", "1465", "925", "1575", "995", "1690", "1070", "1810", "1150", "1945"}},
    {"1000", {"980", "1690", "1055", "1825", "1135", "1965", "1220", "2110", "1310", "2280"}},
    {"2000", {"1100", "1915", "1185", "2075", "1275", "2240", "1370", "2415", "1475", "2610"}},
    {"3000", {"1220", "2140", "1315", "2325", "1415", "2510", "1525", "2715", "1640", "2945"}},
    {"4000", {"1340", "2365", "1450", "2575", "1560", "2785", "1675", "3020", "1800", "3280"}},
    {"5000", {"1460", "2590", "1580", "2825", "1700", "3060", "1825", "3320", "1960", "3615"}},
    {"6000", {"1580", "2815", "1710", "3075", "1840", "3330", "1980", "3620", "2125", "3950"}},
    {"7000", {"1700", "3040", "1840", "3325", "1980", "3605", "2130", "3925", "2290", "4280"}},
    {"8000", {"1820", "3265", "1970", "3575", "2120", "3880", "2280", "4225", "2450", "4615"}},
};
const DistanceRow mTakeoff2200[] = {
    {"S.L.", {"610", "1055", "655", "1130", "705", "1205", "760", "1290", "815", "1380"}},
    {"1000", {"690", "1200", "745", "1285", "800", "1375", "860", "1470", "925", "1575"}},
    {"2000", {"775", "1340", "835", "1440", "900", "1540", "965", "1655", "1035", "1770"}},
    {"3000", {"860", "1480", "925", "1595", "995", "1710", "1070", "1835", "1145", "1970"}},
    {"4000", {"940", "1625", "1010", "1750", "1090", "1880", "1170", "2020", "1255", "2165"}},
    {"5000", {"1020", "1770", "1100", "1910", "1185", "2050", "1270", "2200", "1365", "2360"}},
    {"6000", {"1105", "1910", "1190", "2065", "1280", "2220", "1375", "2380", "1475", "2560"}},
    {"7000", {"1190", "2050", "1280", "2220", "1380", "2385", "1480", "2565", "1585", "2755"}},
    {"8000", {"1270", "2195", "1370", "2375", "1475", "2555", "1580", "2745", "1695", "2950"}},
};
const DistanceRow mLanding2550[] = {
    {"S.L.", {"545", "1290", "565", "1320", "585", "1350", "605", "1380", "625", "1415"}},
    {"1000", {"570", "1325", "590", "1360", "610", "1390", "630", "1420", "650", "1460"}},
    {"2000", {"590", "1365", "615", "1400", "635", "1430", "660", "1465", "680", "1500"}},
    {"3000", {"615", "1400", "640", "1435", "660", "1470", "685", "1505", "705", "1540"}},
    {"4000", {"640", "1440", "660", "1475", "690", "1510", "710", "1550", "730", "1585"}},
    {"5000", {"665", "1475", "685", "1515", "715", "1550", "735", "1590", "760", "1630"}},
    {"6000", {"690", "1510", "710", "1550", "740", "1590", "760", "1630", "785", "1670"}},
    {"7000", {"710", "1550", "735", "1590", "765", "1630", "790", "1675", "815", "1710"}},
    {"8000", {"735", "1585", "760", "1630", "790", "1670", "815", "1715", "840", "1755"}},
};

// Rows for 2000, 4000 and 6000 ft. An altitude stands only on the first row of its group and the
// rows below leave it empty, so a row moved out of its group loses its altitude. The empty row at
// the top makes a gap under the headings; the last row has to hold data because it is the one
// drawn with the bottom line.
const CruiseRow mCruiseLow[] = {
    {"", "", {"", "", "", "", "", "", "", "", ""}},
    {"2000", "2550", {"83", "117", "11.1", "77", "118", "10.5", "72", "117", "9.9"}},
    {"", "2500", {"78", "114", "10.5", "72", "115", "10.0", "68", "113", "9.4"}},
    {"", "2400", {"68", "108", "9.4", "63", "108", "8.9", "60", "106", "8.4"}},
    {"", "2300", {"58", "102", "8.2", "54", "101", "7.8", "51", "99", "7.4"}},
    {"", "2200", {"48", "96", "7.1", "45", "94", "6.7", "43", "92", "6.4"}},
    {"", "2100", {"38", "90", "6.0", "36", "87", "5.6", "35", "85", "5.4"}},
    {"", "", {"", "", "", "", "", "", "", "", ""}},
    {"4000", "2600", {"88", "120", "11.7", "82", "121", "11.0", "76", "121", "10.4"}},
    {"", "2550", {"83", "117", "11.1", "77", "118", "10.5", "72", "117", "9.9"}},
    {"", "2500", {"78", "114", "10.5", "72", "115", "10.0", "68", "113", "9.4"}},
    {"", "2400", {"68", "108", "9.4", "63", "108", "8.9", "60", "106", "8.4"}},
    {"", "2300", {"58", "102", "8.2", "54", "101", "7.8", "51", "99", "7.4"}},
    {"", "2200", {"48", "96", "7.1", "45", "94", "6.7", "43", "92", "6.4"}},
    {"", "2100", {"38", "90", "6.0", "36", "87", "5.6", "35", "85", "5.4"}},
    {"", "", {"", "", "", "", "", "", "", "", ""}},
    {"6000", "2650", {"93", "123", "12.2", "86", "125", "11.6", "80", "124", "10.9"}},
    {"", "2600", {"88", "120", "11.7", "82", "121", "11.0", "76", "121", "10.4"}},
    {"", "2500", {"78", "114", "10.5", "72", "115", "10.0", "68", "113", "9.4"}},
    {"", "2400", {"68", "108", "9.4", "63", "108", "8.9", "60", "106", "8.4"}},
    {"", "2300", {"58", "102", "8.2", "54", "101", "7.8", "51", "99", "7.4"}},
    {"", "2200", {"48", "96", "7.1", "45", "94", "6.7", "43", "92", "6.4"}},
};
// The 8000, 10,000 and 12,000 ft groups, printed on a page of their own. The comma in the altitude
// is plain text; nothing parses it.
const CruiseRow mCruiseHigh[] = {
    {"", "", {"", "", "", "", "", "", "", "", ""}},
    {"8000", "2700", {"83", "125", "11.1", "77", "124", "10.4", "71", "123", "9.7"}},
    {"", "2650", {"78", "122", "10.6", "73", "120", "9.9", "67", "119", "9.3"}},
    {"", "2600", {"74", "118", "10.1", "69", "117", "9.4", "64", "115", "8.8"}},
    {"", "2500", {"65", "112", "9.0", "60", "110", "8.5", "56", "108", "8.0"}},
    {"", "2400", {"56", "105", "8.0", "52", "102", "7.5", "48", "100", "7.1"}},
    {"", "2300", {"47", "98", "6.9", "44", "95", "6.6", "41", "92", "6.3"}},
    {"", "2200", {"38", "91", "5.9", "36", "88", "5.6", "34", "84", "5.5"}},
    {"", "", {"", "", "", "", "", "", "", "", ""}},
    {"10,000", "2700", {"83", "125", "11.1", "77", "124", "10.4", "71", "123", "9.7"}},
    {"", "2650", {"78", "122", "10.6", "73", "120", "9.9", "67", "119", "9.3"}},
    {"", "2600", {"74", "118", "10.1", "69", "117", "9.4", "64", "115", "8.8"}},
    {"", "2500", {"65", "112", "9.0", "60", "110", "8.5", "56", "108", "8.0"}},
    {"", "2400", {"56", "105", "8.0", "52", "102", "7.5", "48", "100", "7.1"}},
    {"", "2300", {"47", "98", "6.9", "44", "95", "6.6", "41", "92", "6.3"}},
    {"", "", {"", "", "", "", "", "", "", "", ""}},
    {"12,000", "2650", {"78", "122", "10.6", "73", "120", "9.9", "67", "119", "9.3"}},
    {"", "2600", {"74", "118", "10.1", "69", "117", "9.4", "64", "115", "8.8"}},
    {"", "2500", {"65", "112", "9.0", "60", "110", "8.5", "56", "108", "8.0"}},
    {"", "2400", {"56", "105", "8.0", "52", "102", "7.5", "48", "100", "7.1"}},
    {"", "2300", {"47", "98", "6.9", "44", "95", "6.6", "41", "92", "6.3"}},
};

// The conditions line and the notes above a distance table.
void add_distance_notes(KneeboardPage& page, const char* conditions, const char* first_note, const char* technique_note,
                        const char* grass_note)
{
    // The call order is the reading order of the labels. Notes 1, 2 and 4 arrive with their number
    // already in the text, while note 3 is fixed here; a caller has to keep that numbering.
    page.add_lable(conditions, Color::black, 2);
    page.add_lable("NOTES", Color::black, 1);
    page.add_lable(first_note, Color::black, 0);
    page.add_lable(technique_note, Color::black, 0);
    // This is a rule for the reader to apply; no code adjusts the figures by it. With 9 knots of
    // head wind a ground roll of 860 becomes 774.
    page.add_lable("3. Decrease distances by 10% for each 9 knots of head wind. For operations to up to 10 knots "
                   "tailwind, increase distance by 10% for each 2 knots.",
                   Color::black, 2);
    page.add_lable(grass_note, Color::black, 1);
}

} // namespace

Cessna172SPKneeboardBuilder::Cessna172SPKneeboardBuilder() = default;

Cessna172SPKneeboardBuilder::~Cessna172SPKneeboardBuilder() = default;

// Fills one section after another. The variable page is pointed at each new page in turn, so
// whatever follows an add_page call lands on that page, and moving a block means moving its
// add_page line with it. Sections and pages come back as plain pointers that are used here and not
// deleted.
void Cessna172SPKneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    // Taking rows as const auto& keeps the array type, so std::size can read the length from it; a
    // plain pointer would not compile here. The same lambda serves both takeoff arrays and the
    // landing array.
    auto add_distance_table = [this](KneeboardPage& page, const auto& rows) {
        // Six columns: one for the altitude and five for the temperatures. The ten cells still fit
        // because each array entry is drawn as two table rows.
        KneeboardTable& table = *page.add_table(6, 1);
        add_takeoff_table_header(table);
        const size_t count = std::size(rows);
        for (size_t i = 0; i < count; ++i) {
            const char* const* c = rows[i].cells;
            add_takeoff_table_row(table, i + 1 == count, rows[i].altitude, c[0], c[1], c[2], c[3], c[4], c[5], c[6],
                                  c[7], c[8], c[9]);
        }
    };
    auto add_cruise_table = [this](KneeboardPage& page, const auto& rows) {
        KneeboardTable& table = *page.add_table(11, 1);
        add_cruise_table_header(table);
        const size_t count = std::size(rows);
        for (size_t i = 0; i < count; ++i) {
            const char* const* c = rows[i].cells;
            add_cruise_table_row(table, i + 1 == count, rows[i].altitude, rows[i].rpm, c[0], c[1], c[2], c[3], c[4],
                                 c[5], c[6], c[7], c[8]);
        }
    };

    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);
    KneeboardSection* emergency = kneeboard.add_section("Emergency Procedures", Color::paperwhite);
    emergency->set_border_color(Color::darkorange);
    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);

    KneeboardPage* page = normal->add_page();
    page->add_title("ENGINE START", black, true);
    add_todos(*page,
              {{"Seatbelts/Shoulder Harness", "FASTENED"},
               {"Brakes", "TEST & SET"},
               {"Fuel Selector", "BOTH"},
               {"Fuel Shutoff Valve", "ON (PUSH IN)"},
               {"Circuit Breakers", "CHECK IN"},
               {"Avionics Switch", "OFF"},
               {"Master Switch", "ON"},
               {"Beacon Light", "ON"},
               {"Throttle", "OPEN 1/4 INCH"},
               {"Mixture", "IDLE CUTOFF"}});
    // The cold-engine steps apply only in one case, so they are written as indented labels with
    // their own letters, between two add_todos calls. They have to stay there, because the pump
    // and mixture steps come before the starter.
    page->add_lable("If engine cold:", black, 1);
    page->add_lable("   a. Aux. Pump.....ON", black, 1);
    page->add_lable("   b. Mixture.......Rich until 3-5 GPH then CUT OFF", black, 1);
    page->add_lable("   c. Aux. Pump.....OFF", black, 1);
    add_todos(*page, {{"Propeller Area", "CLEAR"}, {"Starter", "ENGAGE"}});

    page = normal->add_page();
    page->add_title("AFTER ENGINE START", black, true);
    add_todos(*page,
              {{"Mixture", "RICH"},
               {"Throttle", "1000 RPM"},
               {"Oil Pressure", "CHECK"},
               {"Ammeter", "CHECK"},
               {"Avionics Switch", "ON"},
               {"Radios", "SET"},
               {"Flaps", "RETRACT"},
               {"Navigation Lights", "AS REQUIRED"}});
    page->add_title("TAXI", black, true);
    add_todos(*page, {{"Brakes", "CHECK"}, {"Magnetic Compas", "MOVEMENT FREE"}, {"Heading Indicator", "CHECK"}});

    page = normal->add_page();
    page->add_title("BEFORE TAKEOFF", black, true);
    // Throttle appears twice: 1800 RPM opens the engine checks and 1000 RPM ends them, so the
    // magneto, vacuum, instrument and ammeter items have to stay between the two.
    add_todos(*page,
              {{"Parking Brake", "SET"},
               {"Seats and Seatbelts", "CHECK SECURE"},
               {"Cabin Doors", "CLOSED AND LOCKED"},
               {"Flight Controls", "FREE AND CORRECT"},
               {"Flight Instruments", "CHECK AND SET"},
               {"Fuel Quantity", "CHECK"},
               {"Mixture", "RICH"},
               {"Fuel Selector", "BOTH"},
               {"Elevator Trim", "TAKEOFF"},
               {"Throttle", "1800 RPM"},
               {"Magnetos", "CHECK (125/50)"},
               {"Vacuum Gauge", "CHECK"},
               {"Engine Instruments", " CHECK"},
               {"Ammeter", "CHECK"},
               {"Throttle", "1000 RPM"},
               {"Strobe Lights", "ON"},
               {"Flaps", "0-10 DEGREES"},
               {"Mixture ", "RICH (BELOW 3000 FT)"}});

    page = normal->add_page();
    page->add_title("TAKEOFF", black, true);
    add_todos(*page,
              {{"Throttle", "FULL OPEN"},
               {"Elevator Control", "LIFT NOSE AT 55 KTS"},
               {"Flaps", "RETRACT AT SAFE ALTITUDE"},
               {"Climb Speed", "79 KTS"}});
    page->add_title("BEFORE LANDING", black, true);
    add_todos(*page,
              {{"Seats and Seatbelts", "SECURE"},
               {"Fuel Selector", "BOTH"},
               {"Mixture", "RICH"},
               {"Landing Lights", "ON"},
               {"Autopilot", "OFF"},
               {"Altimeter", "SET"},
               {"Throttle", "AS REQUIRED"},
               {"Flaps", "AS REQUIRED"},
               {"Elevator Trim", "ADJUST"},
               {"Approach Speed", "65-75 KTS"}});

    page = normal->add_page();
    page->add_title("AFTER LANDING CHECK", black, true);
    add_todos(*page,
              {{"Flaps", "UP"}, {"Transponder", "STANDBY"}, {"Landing Lights", "OFF"}, {"Strobe Lights", "OFF"}});
    page->add_title("ENGINE SHUTDOWN", black, true);
    add_todos(*page,
              {{"Parking Brake", "SET"},
               {"Throttle", "IDLE"},
               {"Avionics Switch", "OFF"},
               {"Electrical Equipment", "OFF"},
               {"Mags GROUND", "CHECK"},
               {"Mixture", "IDLE CUTOFF"},
               {"Master Switch", "OFF"},
               {"Ignition Key", "GLARESHIELD"}});
    page->add_title("SECURING AIRCRAFT", black, true);
    add_todos(*page,
              {{"Control Lock", "INSTALL"},
               {"Wheel Chocks", "INSTALL"},
               {"Tie Downs", "SECURE"},
               {"Pitot Cover", "INSTALL"},
               {"Fuel", "RIGHT TANK"}});

    page = emergency->add_page();
    page->add_title("AIRSPEEDS FOR EMERGENCY OPERATIONS", black, true);
    // The trailing false is passed for this list of speeds alone; the checklists on the other
    // pages leave that argument at its default. The maneuvering speed depends on weight, hence its
    // three entries.
    add_todos(*page,
              {{"Engine Failure After T.O. (Flaps Up)", "70 KTS"},
               {"Engine Failure After T.O. (Flaps Down)", "65 KTS"},
               {"Maneuvering Speed 2550 Lbs", "105 KTS"},
               {"Maneuvering Speed 2200 Lbs", "98 KTS"},
               {"Maneuvering Speed 1900 Lbs", "90 KTS"},
               {"Maximum Glide", "68 KTS"},
               {"Landing Without Engine Power (Flaps Up)", "70 KTS"},
               {"Landing Without Engine Power (Flaps Down)", "65 KTS"}},
              false);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE IMMEDIATELY AFTER TAKEOFF", black, true);
    add_todos(*page, {{"Fuel Selector", "BOTH"}, {"Auxiliary Fuel Pump", "ON"}});
    page->add_lable("IF ENGINE FAILS TO RESTART", black, 0);
    add_todos(*page,
              {{"Airspeed", "68 KTS"},
               {"Fuel Shutoff Valve", "OFF (PULL OUT)"},
               {"Magnetos", "OFF"},
               {"Flaps", "AS REQUIRED"},
               {"Master Switch", "OFF"}});
    page->add_title("ENGINE FAILURE DURING FLIGHT", black, true);
    add_todos(*page, {{"Airspeed", "68 KTS"}});
    page->add_lable("FLY THE AIRPLANE", black, 0);
    add_todos(*page,
              {{"Fuel Selector", "BOTH"},
               {"Auxiliary Fuel Pump", "ON"},
               {"Mixture", "RICH"},
               {"Fuel Shutoff Valve", "ON (PUSH IN)"},
               {"Magnetos", "BOTH (OR START)"}});

    page = emergency->add_page();
    page->add_title("EMERGENCY LANDING WITHOUT POWER", black, true);
    add_todos(*page,
              {{"Seats and Seatbelts", "SECURE"},
               {"Airspeed", "70 KTS (FLAPS UP)"},
               {"Mixture", "IDLE CUTOFF"},
               {"Fuel Shutoff Valve", "OFF (PULL OUT)"},
               {"Magnetos", "OFF"},
               {"Flaps", "AS REQUIRED"},
               {"Master Switch", "OFF"},
               {"Doors", "UNLATCH"},
               {"Touchdown", "SLIGHTLY TAIL LOW"},
               {"Brakes", "APPLY HEAVILY"}});

    page = emergency->add_page();
    page->add_title("ALTERNATOR FAILURE", black, true);
    add_todos(*page,
              {{"Ammeter", "CHECK"},
               {"Low Voltage Light", "CHECK"},
               {"Avionics Switch", "OFF"},
               {"Alternator Circuit Breaker", "CHECK IN"},
               {"Master Switch (ALT Only)", "OFF THEN ON"},
               {"Avionics Switch", "ON"}});
    page->add_lable("LOW VOLTAGE LIGHT ON AGAIN", black, 0);
    add_todos(*page, {{"Alternator", "OFF"}, {"Nonessential Electrical Equipment", "OFF"}});
    page->add_lable("Land As Soon As Practical", black, 0);

    page = emergency->add_page();
    page->add_title("FIRE DURING START OR GROUND", black, true);
    add_todos(*page, {{"Starter", "CRANK ENGINE"}});
    page->add_lable("IF ENGINE FAILS TO RESTART", black, 0);
    add_todos(*page,
              {{"Throttle", "FULL OPEN"},
               {"Mixture", "IDLE CUTOFF"},
               {"Fuel Shutoff Valve", "OFF (PULL OUT)"},
               {"Magnetos", "OFF"},
               {"Master Switch", "OFF"},
               {"Fire", "EXTINGUISH"}});
    page->add_title("ENGINE FIRE IN FLIGHT", black, true);
    add_todos(*page,
              {{"Mixture", "IDLE CUTOFF"},
               {"Fuel Shutoff Valve", "OFF (PULL OUT)"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Master Switch", "OFF"},
               {"Cabin Heat and Air", "OFF"},
               {"Increase Airspeed", "BLOW OUT FIRE"},
               {"Forced Landing", "EXECUTE"}});

    page = emergency->add_page();
    page->add_title("ELECTRICAL FIRE IN FLIGHT", black, true);
    add_todos(*page,
              {{"Master Switch", "OFF"},
               {"Vents and Cabin Heat", "CLOSED"},
               {"Fire Extinguisher", "ACTIVATE"},
               {"Avionics Switch", "OFF"}});
    page->add_title("COMMUNICATION LOSS", black, true);
    add_todos(*page,
              {{"Headset", "CHECK"},
               {"Audio Panel", "CHECK"},
               {"Radio Frequency", "CHECK"},
               {"Volume and Squelch", "CHECK"},
               {"Microphone Switch", "CHECK"},
               {"Circuit Breakers", "CHECK IN"},
               {"Alternate Radio", "SELECT"},
               {"Squawk", "7600"},
               {"Traffic Pattern", "JOIN"},
               {"Tower Lights Signals", "OBSERVE"}});

    page = references->add_page();
    page->add_title("TAKEOFF PERFORMANCE - 2550 POUNDS", black, true);
    add_distance_notes(*page, "Flaps 10\u2070, Full Throttle Prior to Brake Release, Paved, Level, Dry runway.",
                       "1. Lift off at 51 KIAS. 50ft at 56 KIAS.", "2. Short field takeoff technique applied.",
                       "4. For operation on a dry, grass runway, increase distances by 15% of the ground roll figure.");
    add_distance_table(*page, mTakeoff2550);

    page = references->add_page();
    page->add_title("TAKEOFF PERFORMANCE - 2200 POUNDS", black, true);
    add_distance_notes(*page, "Flaps 10\u2070, Full Throttle Prior to Brake Release, Paved, Level, Dry runway.",
                       "1. Lift off at 44 KIAS. 50ft at 50 KIAS.", "2. Short field takeoff technique applied.",
                       "4. For operation on a dry, grass runway, increase distances by 15% of the ground roll figure.");
    add_distance_table(*page, mTakeoff2200);

    page = references->add_page();
    page->add_title("CRUISE PERFORMANCE - 2550 POUNDS", black, true);
    page->add_lable("Recommended Lean Mixture At All Altitudes: 50 degrees F Rich of Peak", black, 2);
    // This page stops at 6000 ft; the next one repeats the title and mixture label and carries on
    // from 8000 ft, so a change to either text is needed in both.
    add_cruise_table(*page, mCruiseLow);

    page = references->add_page();
    page->add_title("CRUISE PERFORMANCE - 2550 POUNDS", black, true);
    page->add_lable("Recommended Lean Mixture At All Altitudes: 50 degrees F Rich of Peak", black, 2);
    add_cruise_table(*page, mCruiseHigh);

    page = references->add_page();
    page->add_title("LANDING PERFORMANCE - 2550 POUNDS", black, true);
    add_distance_notes(*page, "Flaps 30\u2070, Power Off, Maximum Braking, Paved, Level, Dry runway, Zero Wind.",
                       "1. Speed at 50ft: 61 KIAS.", "2. Short field landing technique applied.",
                       "4. For operation on a dry, grass runway, increase distances by 45% of the ground roll figure.");
    // Note 5 belongs to landing alone, so it is added here after the shared notes and before the
    // table; add_distance_notes ends with note 4.
    page->add_lable("5. If landing with flaps up is necessary, increase the approach speed by 9 KIAS and allow for "
                    "35% longer distances.",
                    black, 1);
    add_distance_table(*page, mLanding2550);
}

// Draws three heading rows of six cells each: the temperatures, then PRESSURE with five GRND ROLL
// cells, then ALTITUDE with five 50 FT cells. The last two mirror the pair of rows that
// add_takeoff_table_row draws for one altitude, so both methods have to change together.
void Cessna172SPKneeboardBuilder::add_takeoff_table_header(KneeboardTable& table) const
{
    // Builder-local grey for the inner lines; cells copy it.
    const Color grey(220, 220, 220);
    KneeboardTableRow* row = table.add_row();
    // The third flag is the bottom line. Leaving it out here and under PRESSURE lets the blank
    // cell, PRESSURE and ALTITUDE read as one tall heading.
    row->add_cell("", 1, 2, true, true, false, true);
    for (int temperature : {0, 10, 20, 30, 40}) {
        // The joined string is a temporary that lives until the end of this statement, so its
        // pointer is good only for the duration of the add_cell call.
        row->add_cell((" " + std::to_string(temperature) + "\u2070 C").c_str(), 1, 2, true, true, true, true);
    }
    row = table.add_row();
    // Converting -12 to unsigned wraps round, giving 4294967284 with 32 bits; adding that to
    // another 32-bit unsigned subtracts 12.
    row->add_cell("PRESSURE", 1, 1, false, true, false, true)->set_top_padding(static_cast<unsigned>(-12));
    for (int i = 0; i < 5; ++i) {
        // The grey line ties each ground roll heading to the 50 FT heading below it, where a line
        // in the default colour would part them.
        row->add_cell("GRND ROLL", 1, 1, false, true, true, true)->set_bottom_border_color(grey);
    }
    row = table.add_row();
    row->add_cell("ALTITUDE", 1, 1, false, true, true, true)->set_top_padding(static_cast<unsigned>(-12));
    for (int i = 0; i < 5; ++i) {
        row->add_cell("50 FT", 1, 1, false, true, true, true);
    }
}

// Draws one altitude as two table rows: the ground rolls above, the totals below. The parameters
// come in pairs by temperature and are sorted out here, so "S.L." at 2550 pounds gives 860, 925,
// 995, 1070, 1150 over 1465, 1575, 1690, 1810, 1945. All values have the same type, so a swapped
// pair would compile and print in the wrong row.
void Cessna172SPKneeboardBuilder::add_takeoff_table_row(KneeboardTable& table, bool closing, const char* altitude,
                                                        const char* roll_0, const char* total_0, const char* roll_10,
                                                        const char* total_10, const char* roll_20, const char* total_20,
                                                        const char* roll_30, const char* total_30, const char* roll_40,
                                                        const char* total_40) const
{
    const Color grey(220, 220, 220);
    KneeboardTableRow* row = table.add_row();
    // The padding pushes the altitude down toward the middle of its two rows.
    row->add_cell(altitude, 1, 1, false, true, false, true)->set_top_padding(9);
    for (const char* roll : {roll_0, roll_10, roll_20, roll_30, roll_40}) {
        row->add_cell(roll, 1, 1, false, true, false, true);
    }
    row = table.add_row();
    // The empty first cell fills the altitude column; without it each total would sit one column
    // too far left.
    for (const char* total : {"", total_0, total_10, total_20, total_30, total_40}) {
        KneeboardTableCell* cell = row->add_cell(total, 1, 1, false, true, true, true);
        // Between altitudes the line is light grey. On the closing row the bottom line keeps its
        // default colour and so ends the table.
        if (!closing) {
            cell->set_bottom_border_color(grey);
        }
    }
}

// Two heading rows that have to cover the eleven columns passed to add_table. The first does it
// with wide cells, 2 + 3 + 3 + 3 = 11, and the second with eleven single ones.
void Cessna172SPKneeboardBuilder::add_cruise_table_header(KneeboardTable& table) const
{
    KneeboardTableRow* row = table.add_row();
    row->add_cell("", 2, 2, true, true, true, true);
    for (const char* band : {"ISA - 20\u2070 C", "ISA + 0\u2070 C", "ISA + 20\u2070 C"}) {
        row->add_cell(band, 3, 2, true, true, true, true);
    }
    row = table.add_row();
    for (const char* heading : {"P.A.", "RPM", "%BHP", "KTAS", "GPH", "%BHP", "KTAS", "GPH", "%BHP", "KTAS", "GPH"}) {
        row->add_cell(heading, 1, 2, true, true, true, true);
    }
}

// Prints the eleven texts from left to right without looking at them, so a table with other
// headings can use it too, as the C210's does. Empty strings give a blank line that still has its
// side lines.
void Cessna172SPKneeboardBuilder::add_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude,
                                                       const char* rpm, const char* bhp_cold, const char* ktas_cold,
                                                       const char* gph_cold, const char* bhp_std, const char* ktas_std,
                                                       const char* gph_std, const char* bhp_hot, const char* ktas_hot,
                                                       const char* gph_hot) const
{
    KneeboardTableRow* row = table.add_row();
    for (const char* text :
         {altitude, rpm, bhp_cold, ktas_cold, gph_cold, bhp_std, ktas_std, gph_std, bhp_hot, ktas_hot, gph_hot}) {
        // Closing goes straight into the bottom-line flag: rows before the last have no line under
        // them, so an altitude group reads as one block.
        row->add_cell(text, 1, 1, false, true, closing, true);
    }
}

} // namespace ZYR
