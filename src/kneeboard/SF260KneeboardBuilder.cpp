/*
 * Builds the SF260 kneeboard from fixed text and from performance figures held in constant arrays.
 * BuildKneeboard creates three sections, fills the normal pages according to the BAF or civil
 * variant, then adds the emergency and reference pages, which are the same for both. The
 * performance pages pair a header helper with a row helper: the header lays out the columns, and a
 * loop hands over one array entry at a time, flagging the last so that the table gets its closing
 * line. The variant must be chosen with set_is_baf before BuildKneeboard runs, as the text is
 * fixed at that moment.
 */
#include "kneeboard/SF260KneeboardBuilder.h"

#include <initializer_list>
#include <iterator>

#include "ui/Kneeboard.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableCell.h"
#include "ui/KneeboardTableRow.h"

namespace ZYR {

namespace {

// One pressure altitude of the takeoff table. The first cell is the altitude; the other six are
// three pairs of ground roll and distance over 50 ft, for ISA - 20, ISA and ISA + 20. In the sea
// level entry, 800 and 1360 are the cold pair and 1120 and 1780 the hot one. The cells are text
// rather than numbers because they are only displayed, which also allows "S.L." and "--".
struct TakeoffRow {
    const char* cells[7];
};

// Rows must stay in ascending altitude, since they are shown in array order and the last one gets
// the closing line. A row may be added without touching the loop, which takes its count from the
// array. A row with too few cells would still compile and leave null pointers at its end, so use
// "--" for a missing figure.
const TakeoffRow mTakeoff[] = {
    {{"S.L.", "800", "1360", "1000", "1580", "1120", "1780"}},
    {{"1000", "920", "1480", "1060", "1660", "1220", "1900"}},
    {{"2000", "960", "1580", "1180", "1800", "1320", "2060"}},
    {{"3000", "1100", "1680", "1260", "1920", "1420", "2180"}},
    {{"4000", "1140", "1800", "1360", "2060", "1520", "2380"}},
    {{"5000", "1240", "1900", "1460", "2200", "1640", "2500"}},
    {{"6000", "1360", "2100", "1580", "2400", "--", "--"}},
};

// One power setting, in the order of the table's headings: RPM, MAP, %BHP, KTAS, GPH. The first
// sea level entry thus reads 2400 RPM at 24 MAP, giving 74% power, 164 knots true and 15.8 gallons
// per hour. The order is not checked anywhere, so it has to match add_cruise_table_header.
struct CruiseRow {
    const char* cells[5];
};

// There is one array per altitude, each shown on its own page. Their lengths differ, from four
// settings at 9000 ft to seven at sea level and 6000 ft, so the count always has to travel with
// the array.
const CruiseRow mCruiseSeaLevel[] = {
    {{"2400", "24", "74%", "164", "15.8"}}, {{"2400", "23", "69%", "160", "14.9"}},
    {{"2300", "23", "66%", "157", "14.2"}}, {{"2300", "22", "63%", "152", "13.5"}},
    {{"2200", "22", "59%", "149", "12.6"}}, {{"2200", "20", "52%", "141", "11.1"}},
    {{"2200", "18", "44%", "130", "9.4"}},
};
const CruiseRow mCruise3000[] = {
    {{"2400", "23", "73%", "168", "15.5"}}, {{"2400", "22", "69%", "163", "14.5"}},
    {{"2300", "21", "61%", "158", "12.8"}}, {{"2200", "21", "58%", "152", "12.3"}},
    {{"2200", "19", "51%", "142", "10.7"}},
};
const CruiseRow mCruise6000[] = {
    {{"2400", "22", "72%", "169", "15.2"}}, {{"2300", "22", "68%", "162", "14.5"}},
    {{"2300", "20", "61%", "159", "12.4"}}, {{"2200", "21", "61%", "158", "12.7"}},
    {{"2200", "20", "57%", "152", "11.8"}}, {{"2200", "19", "54%", "148", "11.1"}},
    {{"2200", "18", "50%", "142", "10.5"}},
};
const CruiseRow mCruise9000[] = {
    {{"2400", "20", "65%", "168", "14.0"}},
    {{"2300", "20", "63%", "163", "13.6"}},
    {{"2200", "20", "60%", "159", "13.0"}},
    {{"2200", "18", "52%", "148", "11.1"}},
};
const CruiseRow mCruise12000[] = {
    {{"2400", "18", "60%", "169", "12.9"}}, {{"2400", "17", "55%", "160", "11.8"}},
    {{"2300", "17", "53%", "158", "11.4"}}, {{"2300", "16", "48%", "150", "10.3"}},
    {{"2200", "16", "43%", "142", "9.3"}},
};

// One pressure altitude of the landing table: the altitude, then the total distance at ISA - 20,
// ISA and ISA + 20. Unlike takeoff there is a single distance per temperature, so an entry fits in
// one table row.
struct LandingRow {
    const char* cells[4];
};

// At 6000 ft the hot column has no figure and carries dashes, which the label above the table
// explains.
const LandingRow mLanding[] = {
    {{"S.L.", "1540", "1640", "1720"}}, {{"1000", "1580", "1710", "1780"}}, {{"2000", "1630", "1740", "1820"}},
    {{"3000", "1680", "1800", "1900"}}, {{"4000", "1720", "1830", "1920"}}, {{"5000", "1780", "1900", "2000"}},
    {{"6000", "1840", "1980", "--"}},
};

// A data cell closed by a grey line, or by a black one under the table's last row.
void add_data_cell(KneeboardTableRow& row, const char* text, unsigned rowspan, bool closing)
{
    // The cell always covers one column, while the caller picks the row span: 1 for takeoff, whose
    // entries take two table rows, and 2 for cruise and landing, whose entries take one. The flags
    // are the same for each data cell; only the line below it varies.
    KneeboardTableCell* cell = row.add_cell(text, 1, rowspan, false, true, true, true);
    if (!closing) {
        // Our own colour, gone after the call: the cell copies it.
        const Color grey(220, 220, 220);
        // Touches the bottom border alone. A closing cell skips this call and keeps the border
        // colour it was created with.
        cell->set_bottom_border_color(grey);
    }
}

} // namespace

// Takes no variant, unlike a builder that gets its options up front; that choice is made through
// set_is_baf.
SF260KneeboardBuilder::SF260KneeboardBuilder(const ISimFilesAdapter& files)
    : mFiles(files)
{
}

SF260KneeboardBuilder::~SF260KneeboardBuilder() = default;

// Selects the BAF checklists when true and the civil ones when false. BuildKneeboard reads the
// flag once at its start, so the call has to come first; a kneeboard that is already built keeps
// its text.
void SF260KneeboardBuilder::set_is_baf(bool is_baf)
{
    mIsBaf = is_baf;
}

// Adds everything in one pass. The normal section is the only one that depends on the variant. The
// page and table pointers are reused: each new page or table replaces the previous target, so the
// content below an add_page line belongs to that page. Calling this again adds the sections again,
// as nothing is cleared beforehand.
void SF260KneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    // The two names are exact opposites, so an item guarded by one can never appear together with
    // an item guarded by the other, and unguarded items reach both variants. This lets either
    // variant have steps at points where the other has none.
    const bool baf = mIsBaf;
    const bool civil = !mIsBaf;

    // All three sections are created before any page, which fixes their order whatever the order
    // of the page code below. The pointers are kept for the whole function, so earlier sections
    // must stay where they are while later ones are added.
    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);
    KneeboardSection* emergency = kneeboard.add_section("Emergency Procedures", Color::paperwhite);
    emergency->set_border_color(Color::darkorange);
    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);

    KneeboardPage* page = normal->add_page();
    page->add_title("ENGINE START", black, true);
    add_todos(*page,
              {{"Canopy", "SECURE"},
               {"Parking brakes", "ON"},
               {"Propeller pitch", "HIGH RPM"},
               {"Circuit breakers", "IN"},
               {"Battery switch", "ON"},
               {"Beacon light", "ON"},
               {"Fuel quantity", "CHECK"}});
    if (baf) {
        // The BAF start includes a test of the two fuel pumps. The same lights and the same
        // pressure appear twice on purpose, before and after the reset is pushed: the main light
        // is expected on at first and out afterwards. Removing the apparent duplicates would drop
        // the second half of the test.
        add_todos(*page,
                  {{"Fuel pump", "MAIN"},
                   {"Fuel pressure", "> 16PSI"},
                   {"Main Off Caution Light", "ON"},
                   {"Aux Off Caution Light", "OUT"},
                   {"Fuel Press Warning Light", "OUT"},
                   {"Aux Pump Reset", "PUSH for 2 seconds"},
                   {"Main Off Caution Light", "OUT"},
                   {"Aux Off Caution Light", "OUT"},
                   {"Fuel pressure", "> 16PSI"}});
    }
    if (civil) {
        // The civil start uses the emptier main tank, and the fuller one is selected before
        // takeoff. The mixture is set to rich here once, whereas the BAF list handles it around
        // the engine start below.
        add_todos(*page, {{"Fuel selector", "EMPTIER MAIN TANK"}, {"Engine mixture", "RICH"}, {"Fuel pump", "ON"}});
    }
    add_todos(*page, {{"Engine areas", "CLEAR"}, {"Throttle", "10%"}});
    // The BAF mixture steps enclose the shared engine start: rich for 3 seconds and cut off before
    // it, rich again once the engine runs. Hence the start item stands alone between two tests.
    if (baf) {
        add_todos(*page, {{"Mixture", "RICH for 3 seconds, then CUT-OFF"}});
    }
    add_todos(*page, {{"Engine", "START"}});
    if (baf) {
        add_todos(*page, {{"Mixture", "RICH when engine starts"}});
    }
    add_todos(*page, {{"Oil Pressure", "CHECK"}, {"Alternator Switch", "ON"}});

    page = normal->add_page();
    page->add_title("BEFORE TAXI", black, true);
    if (baf) {
        add_todos(*page, {{"Fuel Tip Trans switch", "ON (if fuel in tips)"}, {"Tip No Trans cuation light", "OUT"}});
    }
    if (civil) {
        // Undoes the pump setting from the civil start. Both variants then switch the pump on
        // again before takeoff.
        add_todos(*page, {{"Fuel pump", "OFF"}});
    }
    add_todos(*page,
              {{"Flaps", "UP"},
               {"Trims", "NEUTRAL"},
               {"Avionics", "ON"},
               {"Radios", "SET"},
               {"Altimeter", "SET(QFE,QNH)"},
               {"Heading indicator", "SET"},
               {"Transponder", "STANDBY"},
               {"Parking brakes", "OFF"}});
    page->add_title("TAXI", black, true);
    add_todos(*page, {{"Brakes", "CHECK"}, {"Flight instruments", "CHECK"}});

    page = normal->add_page();
    page->add_title("BEFORE TAKEOFF", black, true);
    add_todos(*page, {{"Parking brakes", "ON"}, {"Canopy", "CLOSED and LOCKED"}, {"Fuel pump", "ON"}});
    if (civil) {
        add_todos(*page, {{"Fuel selector", "FULLEST MAIN TANK"}});
    }
    add_todos(*page,
              {{"Mixture", "RICH"},
               {"Propeller pitch", "HIGH RPM"},
               {"Throttle", "1800 RPM"},
               {"Propeller pitch", "CYCLE THREE TIMES"},
               {"Magnetos", "CHECK (-50fpm aloved each side)"},
               {"Oil temperature", "CHECK"},
               {"Oil pressure", "CHECK"},
               {"Ammeter", "CHECK"},
               {"Throttle", "IDLE"},
               {"Flight controls", "FREE and CORRECT"},
               {"Trims", "TAKEOFF"},
               {"Flaps", "TAKEOFF"},
               {"Harness", "TIGHT"},
               {"Transponder", "ALT"},
               {"Lights", "ON"},
               {"Parking brakes", "OFF"}});

    page = normal->add_page();
    page->add_title("TAKEOFF", black, true);
    add_todos(*page,
              {{"Throttle", "FULL"},
               {"75kts", "ROTATE"},
               {"Landing gear", "UP"},
               {"Flaps", "UP at 100kts"},
               {"Climb", "108kts"},
               {"Fuel pump", "OFF above 1000ft"}});
    page->add_title("CRUISE", black, true);
    add_todos(*page, {{"Airspeed", "CHECK"}});
    if (civil) {
        // Cruise is the only phase in which the civil list offers the tip tanks; the downwind
        // checklist goes back to a main tank.
        add_todos(*page, {{"Fuel selector", "FULLEST TIP Or FULLEST MAIN"}});
    }
    add_todos(*page,
              {{"Power", "SET"},
               {"Mixture", "LEAN"},
               {"Trims", "ADJUST"},
               {"Engine instruments", "CHECK"},
               {"Fuel quantity", "MONITOR"},
               {"Propeller pitch", "SET AS REQUIRED"}});

    page = normal->add_page();
    page->add_title("AEROBATIC MANEUVERS", black, true);
    add_todos(*page,
              {{"Propeller", "2500 or 2700RPM"},
               {"Mixture", "RICH"},
               {"Fuel pump", "ON"},
               {"Loose items", "STOWED"},
               {"Harness", "TIGHT"},
               {"Canopy", "LOCKED"},
               {"Landing gear", "UP"},
               {"Flaps", "UP"},
               {"Engine instruments", "CHECK"},
               {"Altitude", "ABOVE 3000ft AGL"},
               {"Area", "CLEAR"},
               {"Sky free", "LOOK OUT"}});

    page = normal->add_page();
    page->add_title("DESCENT", black, true);
    add_todos(*page, {{"Altimeter", "SET"}, {"Mixture", "RICH"}, {"Power", "AS REQUIRED"}, {"Landing lights", "ON"}});
    page->add_title("DOWNWIND", black, true);
    add_todos(*page, {{"Fuel pump", "ON"}});
    if (civil) {
        add_todos(*page, {{"Fuel selector", "FULLEST MAIN TANK"}});
    }
    add_todos(*page,
              {{"Speed", "BELOW 108kts"},
               {"Landing gear", "DOWN"},
               {"Gear lights", "3 GREEN"},
               {"Flaps", "TAKEOFF"},
               {"Propeller pitch", "HIGH RPM"},
               {"Harness", "TIGHT"},
               {"Auto-Pilot", "OFF"}});
    page->add_title("BEFORE LANDING", black, true);
    // The gear lights are confirmed a second time here, after the first check on downwind. The 87
    // knot approach speed is repeated in the gear failure checklist and in the reference speeds,
    // so the three must be kept equal.
    add_todos(*page, {{"Flaps", "LANDING"}, {"Approach speed", "87kts"}, {"Gear lights", "3 GREEN"}});

    page = normal->add_page();
    page->add_title("AFTER LANDING CHECK", black, true);
    add_todos(*page,
              {{"Flaps", "UP"},
               {"Trims", "NEUTRAL"},
               {"Fuel pump", "OFF"},
               {"Landing lights", "OFF"},
               {"Strobe lights", "OFF"},
               {"Transponder", "STANDBY "}});
    page->add_title("SHUTDOWN", black, true);
    add_todos(*page,
              {{"Parking brakes", "ON"}, {"Avionics", "OFF"}, {"Throttle", "IDLE"}, {"Mixture", "IDLE CUT OFF"}});
    if (baf) {
        add_todos(*page, {{"Fuel Pump", "OFF"}});
    }
    add_todos(*page,
              {{"Magnetos", "OFF"},
               {"Navigation lights", "OFF"},
               {"Strobe lights", "OFF"},
               {"Beacon light", "OFF"},
               {"Cabin lights", "OFF"},
               {"Instrument lights", "OFF"},
               {"Battery switch", "OFF"},
               {"Alternator switch", "OFF"}});

    page = emergency->add_page();
    page->add_title("AIRSPEEDS FOR EMERGENCY OPERATIONS", black, true);
    // This speed is written out again in the engine failure and forced landing checklists, and as
    // Vemax in the references. Each is a separate piece of text, so a change here does not carry
    // over. The final false marks a list of values; the checklists leave it out.
    add_todos(*page, {{"Best Glide Speed", "90 KIAS"}}, false);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE IMMEDIATELY AFTER TAKEOFF", black, true);
    add_todos(*page,
              {{"Attitude", "NOSE DOWN"},
               {"Speed", "90 KIAS"},
               {"Landing site", "STRAIGHT AHEAD"},
               {"Mixture", "IDLE CUT OFF"},
               {"Fuel selector", "OFF"},
               {"Magnetos", "OFF"},
               {"Flaps", "AS REQUIRED"},
               {"Battery switch", "OFF"}});

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE IN FLIGHT (Air Start)", black, true);
    add_todos(*page,
              {{"Throttle", "OPEN 1cm"}, {"Fuel pump", "ON"}, {"Fuel selector", "FULLEST TANK"}, {"Magnetos", "BOTH"}});
    // A condition for the list that follows. On this page labels and lists alternate to form a
    // sequence of fallbacks: each label says when to go on to the next steps, so a label and its
    // list must be moved together.
    page->add_lable("If unsuccesful below 4000AGL", black, 2);
    add_todos(*page, {{"Forced Landing", "EXECUTE"}});
    page->add_title("ENGINE FAILURE IN FLIGHT (Propeller Stopped)", black, true);
    add_todos(
        *page,
        {{"Speed", "90 KIAS"}, {"Fuel pump", "ON"}, {"Mixture", "RICH"}, {"Magnetos", "BOTH"}, {"Starter", "ENGAGE"}});
    page->add_lable("If unsuccesful and altitude permitting", black, 2);
    add_todos(*page, {{"Speed", "INCREASE TO 150 KIAS"}, {"Rudder", "KICK TO INCREASE PROP RPM"}});
    page->add_lable("If unsuccesful and below 4000AGL", black, 2);
    add_todos(*page, {{"Forced Landing", "EXECUTE"}});

    page = emergency->add_page();
    page->add_title("FORCED LANDING", black, true);
    add_todos(*page,
              {{"Speed", "90 KIAS"},
               {"Landing site", "SELECT"},
               {"Harness", "TIGHT"},
               {"Mayday", "TRANSMIT"},
               {"Transponder", "7700"},
               {"Mixture", "IDLE CUT OFF"},
               {"Fuel selector", "OFF"},
               {"Magnetos", "OFF"},
               {"Landing gear", "AS REQUIRED"}});
    page->add_lable("Before touch-down", black, 2);
    // These steps wait until just before touch-down. The battery goes off only now because the
    // distress call and the transponder code in the list above need electrical power.
    add_todos(*page, {{"Flaps", "LANDING"}, {"Battery switch", "OFF"}, {"Canopy", "UNLOCK"}});

    page = emergency->add_page();
    page->add_title("LANDING GEAR EXTENSION FAILURE", black, true);
    page->add_lable("In case of landing gear trouble or when you are in doubt about the indication, always:", black, 2);
    page->add_lable("- Advise the control tower", black, 1);
    page->add_lable("- Check for defective indicator light bulb", black, 1);
    page->add_lable("- Request another aircraft or tower for visual check", black, 1);
    add_todos(*page,
              {{"Speed", "BELOW 108 KIAS"},
               {"Flaps", "20\u00b0"},
               {"Landing gear circuit breaker", "CHECK IN"},
               {"Landing gear lever", "DOWN"}});
    page->add_lable("If indicator do not report Landing Gear DOWN and LOCKED:", black, 1);
    // The fallback for when the first attempt gives no locked indication. The lever item is
    // repeated, but the circuit breaker is treated the opposite way: checked in for the normal
    // extension, pulled before cranking by hand. The two lists therefore cannot be merged.
    add_todos(*page,
              {{"Landing gear lever", "DOWN"},
               {"Landing gear circuit breaker", "PULL"},
               {"Manual Extension Handle", "Unstow and Crank (about 27 turns)"},
               {"Mechanical indicator", "CHECK DOWN"}});
    page->add_lable("Note: if the mechanical indicator shows the gear down but the green lights stay dark, yaw the "
                    "aircraft and raise the load factor gently to help the gear lock.",
                    black, 3);
    add_todos(*page, {{"Approach speed", "87 KIAS"}, {"Touch-down", "GENTLE"}, {"Normal Landing", "Perform"}});

    page = references->add_page();
    page->add_title("REFERENCE SPEEDS", black, true);
    add_todos(*page,
              {{"Vr", "70 knots"},
               {"Vx", "87 knots"},
               {"Vy", "108 knots"},
               {"Vemax", "90 knots"},
               {"Vlo", "108 knots"},
               {"Va (Approach)", "162 knots"},
               {"Vsc (Rough Air)", "187 knots"},
               {"Vne", "236 knots"},
               {"Approach Speed", "87 knots"}},
              false);
    page->add_title("WIND LIMITATIONS", black, true);
    add_todos(*page,
              {{"Maximum", "35 knots"},
               {"Maximum Crosswind (Dual)", "25 knots"},
               {"Maximum Crosswind (Solo)", "12 knots"},
               {"Maximum (One empty/one full tip tank)", "8 knots"},
               {"Maximum Tailwind", "5 knots"}},
              false);

    page = references->add_page();
    page->add_title("PITCH/POWER SETTINGS", black, true);
    // The adapter is used here to turn the relative name into a path; the other pages in this
    // builder need no file. Width and height get the same factor and should be changed together,
    // and zoom is switched on for this chart.
    KneeboardImage* image = page->add_image(image_path(mFiles, "kneeboard/parameters.png").c_str());
    image->set_height_perc(0.685f);
    image->set_width_perc(0.685f);
    image->enable_zoom(true);

    page = references->add_page();
    page->add_title("TAKEOFF PERFORMANCE - 2400 POUNDS", black, true);
    page->add_lable("Flaps 20\u2070, Landing Gear Down, Take-off Power, Hard Surface Runway.", black, 2);
    page->add_lable("Data Basis: Flight Test.", black, 2);
    page->add_lable("All distances are in feet.", black, 2);
    page->add_lable("Dashes mean no data is available.", black, 0);
    // Four columns hold the seven cells of an entry: the altitude and one column per temperature,
    // with ground roll and total distance stacked in two table rows. The header must be added
    // before the data, because rows are appended in call order.
    KneeboardTable* table = page->add_table(4, 1);
    add_takeoff_table_header(*table);
    for (size_t i = 0; i < std::size(mTakeoff); ++i) {
        const char* const* c = mTakeoff[i].cells;
        // The entry is the last one when i + 1 equals the array size. With seven altitudes, i = 6
        // gives 7 == 7, so only the 6000 row is closing; the others pass false and get grey lines.
        add_takeoff_table_row(*table, i + 1 == std::size(mTakeoff), c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    }

    // Builds a whole cruise page, since the five altitudes differ only in title and figures. The
    // count is passed separately because an array handed over as a pointer loses its size. With a
    // count of zero the loop would not run and the page would show headings only. Capturing by
    // reference is fine as the lambda is only called within this function; it also gives access to
    // the member helpers. It uses its own page and table variables and leaves the outer ones
    // alone.
    auto add_cruise_page = [&](const char* title, const CruiseRow* rows, size_t count) {
        KneeboardPage* cruise = references->add_page();
        cruise->add_title(title, black, true);
        cruise->add_lable("Mixture Leanead for Best Power - Standard Day", black, 2);
        cruise->add_lable("Data Basis: Flight Test.", black, 2);
        KneeboardTable* cruise_table = cruise->add_table(5, 1);
        add_cruise_table_header(*cruise_table);
        for (size_t i = 0; i < count; ++i) {
            const char* const* c = rows[i].cells;
            add_cruise_table_row(*cruise_table, i + 1 == count, c[0], c[1], c[2], c[3], c[4]);
        }
    };
    // Title, array and size have to name the same altitude in each call; a mismatch would compile
    // and show the wrong figures under a plausible heading. The calls run in ascending altitude,
    // which becomes the page order.
    add_cruise_page("CRUISE PERFORMANCE - SEA LEVEL - 2400 POUNDS", mCruiseSeaLevel, std::size(mCruiseSeaLevel));
    add_cruise_page("CRUISE PERFORMANCE - 3000FT - 2400 POUNDS", mCruise3000, std::size(mCruise3000));
    add_cruise_page("CRUISE PERFORMANCE - 6000FT - 2400 POUNDS", mCruise6000, std::size(mCruise6000));
    add_cruise_page("CRUISE PERFORMANCE - 9000FT - 2400 POUNDS", mCruise9000, std::size(mCruise9000));
    add_cruise_page("CRUISE PERFORMANCE - 12000FT - 2400 POUNDS", mCruise12000, std::size(mCruise12000));

    page = references->add_page();
    page->add_title("TOTAL LANDING DISTANCE - 2400 POUNDS", black, true);
    page->add_lable("Flaps 50\u2070, Idle Power, Hard Surface Runway.", black, 2);
    page->add_lable("All distances are in feet.", black, 2);
    page->add_lable("Data Basis: Flight Test.", black, 2);
    page->add_lable("Dashes mean no data is available.", black, 0);
    // Four columns again, but with one distance per temperature, so each entry needs a single
    // table row.
    table = page->add_table(4, 1);
    add_landing_table_header(*table);
    for (size_t i = 0; i < std::size(mLanding); ++i) {
        const char* const* c = mLanding[i].cells;
        add_landing_table_row(*table, i + 1 == std::size(mLanding), c[0], c[1], c[2], c[3]);
    }
}

// Lays out three header rows that match the paired rows of the data. The first names the
// temperature bands, the second labels the upper figure of each pair (ground roll) and the third
// the lower one (distance over 50 ft). The words PRESSURE and ALTITUDE are spread over the last
// two rows of the first column. The bands must stay in the order cold, standard, hot, as the data
// rows carry no labels of their own.
void SF260KneeboardBuilder::add_takeoff_table_header(KneeboardTable& table) const
{
    KneeboardTableRow* row = table.add_row();
    row->add_cell("", 1, 2, true, true, false, true);
    for (const char* band : {"ISA - 20\u2070 C", "ISA + 0\u2070 C", "ISA + 20\u2070 C"}) {
        row->add_cell(band, 1, 2, true, true, true, true);
    }
    row = table.add_row();
    // The padding is passed as an unsigned value, so the cast makes the conversion of -12
    // explicit. It wraps: with 32 bits the result is 4294967284, and adding that to another
    // unsigned number of the same width subtracts 12. The cell below gets the same value, so both
    // halves of the heading shift alike.
    row->add_cell("PRESSURE", 1, 1, false, true, false, true)->set_top_padding(static_cast<unsigned>(-12));
    for (int i = 0; i < 3; ++i) {
        add_data_cell(*row, "GRND ROLL", 1, false);
    }
    row = table.add_row();
    row->add_cell("ALTITUDE", 1, 1, false, true, true, true)->set_top_padding(static_cast<unsigned>(-12));
    for (int i = 0; i < 3; ++i) {
        row->add_cell("50 FT", 1, 1, false, true, true, true);
    }
}

// Turns one entry into two table rows. The arguments come in pairs per temperature, roll then
// total, while the table needs all rolls above all totals, so the two loops regroup them. At sea
// level the first row shows S.L., 800, 1000, 1120 and the second 1360, 1580, 1780 below the rolls.
// All the figures have the same type, so a swapped pair would not be caught by the compiler.
void SF260KneeboardBuilder::add_takeoff_table_row(KneeboardTable& table, bool closing, const char* altitude,
                                                  const char* roll_cold, const char* total_cold, const char* roll_std,
                                                  const char* total_std, const char* roll_hot,
                                                  const char* total_hot) const
{
    KneeboardTableRow* row = table.add_row();
    row->add_cell(altitude, 1, 1, false, true, false, true)->set_top_padding(9);
    for (const char* roll : {roll_cold, roll_std, roll_hot}) {
        // Differs from a data cell in the sixth argument, which is false here. Roll and total
        // belong together, so the line set by add_data_cell comes only after the second row.
        row->add_cell(roll, 1, 1, false, true, false, true);
    }
    row = table.add_row();
    // The leading blank fills the altitude column; without it each total would move one column to
    // the left, away from its roll. Only this row receives the closing flag, because it is the
    // lower half of the entry.
    for (const char* total : {"", total_cold, total_std, total_hot}) {
        add_data_cell(*row, total, 1, closing);
    }
}

// The headings fix the column order that CruiseRow and add_cruise_table_row rely on.
void SF260KneeboardBuilder::add_cruise_table_header(KneeboardTable& table) const
{
    // This row gets no cells: the headings go into the second one, with a row span of 2. The
    // landing header has no such extra row.
    table.add_row();
    KneeboardTableRow* row = table.add_row();
    for (const char* heading : {"RPM", "MAP", "%BHP", "KTAS", "GPH"}) {
        row->add_cell(heading, 1, 2, true, true, true, true);
    }
}

// Adds one power setting as a single table row. The cells use a row span of 2, like the headings,
// whereas takeoff spreads an entry over two rows with a span of 1.
void SF260KneeboardBuilder::add_cruise_table_row(KneeboardTable& table, bool closing, const char* rpm, const char* map,
                                                 const char* bhp, const char* ktas, const char* gph) const
{
    KneeboardTableRow* row = table.add_row();
    for (const char* text : {rpm, map, bhp, ktas, gph}) {
        add_data_cell(*row, text, 2, closing);
    }
}

// Names the pressure altitude column and the three temperature bands. Their order must agree with
// LandingRow, whose distances run from cold to hot.
void SF260KneeboardBuilder::add_landing_table_header(KneeboardTable& table) const
{
    KneeboardTableRow* row = table.add_row();
    for (const char* heading : {"P.A", "ISA - 20\u2070 C", "ISA + 0\u2070 C", "ISA + 20\u2070 C"}) {
        row->add_cell(heading, 1, 2, true, true, true, true);
    }
}

// Works like the cruise row, with four cells. For 6000 ft it is called with closing set and shows
// 1840, 1980 and dashes, all without the grey line.
void SF260KneeboardBuilder::add_landing_table_row(KneeboardTable& table, bool closing, const char* altitude,
                                                  const char* cold, const char* standard, const char* hot) const
{
    KneeboardTableRow* row = table.add_row();
    for (const char* text : {altitude, cold, standard, hot}) {
        add_data_cell(*row, text, 2, closing);
    }
}

} // namespace ZYR
