/*
 * Fills a kneeboard with checklists, reference speeds, climb fuel flows and cruise tables, all
 * taken from text constants in this file. BuildKneeboard creates the sections and adds their pages
 * in reading order. The climb tables go through add_climb_table, while the cruise pages come from
 * a loop over mCruiseTables that lays the headings first and then passes one row at a time to
 * add_cruise_table_row. The data arrays are tied together by index alone: altitude, temperature,
 * pressure and figures of a row must stay at matching positions. The numbers are text and are
 * printed as written, with no calculation.
 */
#include "kneeboard/BaronB58KneeboardBuilder.h"

#include <initializer_list>

#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableRow.h"

namespace ZYR {

namespace {

// Pressure altitudes in feet, lowest first. Position i also selects the entry in mIoat, in the
// pressure arrays and within each band of the figures, so adding or moving an altitude means
// changing all of them and the loop bound of 9.
const char* const mAltitudes[] = {"SL", "2000", "4000", "6000", "8000", "10000", "12000", "14000", "16000"};

// Indicated outside air temperatures (C, F) per band and altitude, the same in every table.
const char* const mIoat[3][9][2] = {
    {{"-2", "29"},
     {"-6", "22"},
     {"-9", "15"},
     {"-13", "8"},
     {"-17", "1"},
     {"-21", "-6"},
     {"-25", "-14"},
     {"-29", "-21"},
     {"-33", "-28"}},
    {{"18", "65"},
     {"15", "58"},
     {"11", "51"},
     {"7", "44"},
     {"3", "37"},
     {"-1", "30"},
     {"-5", "23"},
     {"-9", "15"},
     {"-13", "8"}},
    {{"38", "101"},
     {"35", "94"},
     {"31", "88"},
     {"27", "81"},
     {"23", "73"},
     {"19", "66"},
     {"15", "59"},
     {"11", "51"},
     {"7", "44"}},
};

const char* const mBands[] = {"ISA - 20\u00b0C", "ISA", "ISA + 20\u00b0C"};

// Manifold pressure per altitude for the three set pressures; full throttle takes over up high.
const char* const mPressure25[] = {"25", "25", "25", "24", "22", "21", "19", "18", "16"};
// Holds 23 up to 6000 feet; from 8000 feet on the values equal those of mPressure25.
const char* const mPressure23[] = {"23", "23", "23", "23", "22", "21", "19", "18", "16"};
// Holds 21 up to 10000 feet and joins the other two arrays there, so the last four entries of all
// three are the same.
const char* const mPressure21[] = {"21", "21", "21", "21", "21", "21", "19", "18", "16"};

// Fuel flow per engine (PPH, GPH) and airspeeds (KIAS, KTAS) of one row.
struct CruiseFigures {
    // Pounds per hour. The gph text is this value divided by 6 and rounded to one decimal: 101
    // gives 16.8 and 87 gives 14.5. Both are typed in by hand, so a change to one needs the other
    // worked out again.
    const char* pph;
    // Kept as text so that a trailing zero survives: 96 PPH prints as 16.0, not 16.
    const char* gph;
    // Falls steadily with altitude inside a band, from 194 at sea level to 178 at 16000 feet in
    // the first band of mMaxCruise25At2500.
    const char* kias;
    // Rises with altitude inside a band and drops back where the next band starts. In the ISA band
    // at sea level it equals kias in each table, which makes entry 9 a quick check that no row has
    // slipped.
    const char* ktas;
};

// Holds 27 rows: nine altitudes for ISA - 20, then nine for ISA, then nine for ISA + 20. The
// source lines hold three entries each, so a band fills three lines. Entry 8 ends the first band
// with 219 KTAS and entry 9 opens the second with 176. A row left out would shift all later ones
// to the wrong altitude and make the loop in BuildKneeboard read past the end, since the array's
// length is not checked there.
const CruiseFigures mMaxCruise25At2500[] = {
    {"101", "16.8", "194", "187"}, {"100", "16.7", "192", "191"}, {"99", "16.5", "190", "194"},
    {"97", "16.2", "188", "198"},  {"96", "16.0", "186", "202"},  {"95", "15.8", "184", "206"},
    {"94", "15.7", "182", "210"},  {"93", "15.5", "180", "215"},  {"91", "15.2", "178", "219"},
    {"90", "15.0", "176", "176"},  {"89", "14.8", "174", "180"},  {"88", "14.7", "172", "183"},
    {"87", "14.5", "170", "186"},  {"86", "14.3", "168", "190"},  {"84", "14.0", "167", "194"},
    {"83", "13.8", "165", "198"},  {"82", "13.7", "163", "202"},  {"81", "13.5", "161", "206"},
    {"80", "13.3", "159", "164"},  {"78", "13.0", "157", "167"},  {"77", "12.8", "155", "170"},
    {"76", "12.7", "153", "173"},  {"75", "12.5", "151", "176"},  {"74", "12.3", "149", "180"},
    {"72", "12.0", "147", "183"},  {"71", "11.8", "145", "187"},  {"70", "11.7", "143", "188"},
};
// Same pressures and RPM as mMaxCruise25At2500 but with the lean mixture: at sea level in the
// first band the flow drops from 101 to 87 PPH for a loss of 5 KIAS, 194 to 189.
const CruiseFigures mLean25At2500[] = {
    {"87", "14.5", "189", "182"}, {"86", "14.3", "187", "186"}, {"85", "14.2", "185", "189"},
    {"84", "14.0", "183", "193"}, {"83", "13.8", "181", "197"}, {"81", "13.5", "179", "201"},
    {"80", "13.3", "177", "205"}, {"79", "13.2", "175", "209"}, {"78", "13.0", "173", "213"},
    {"77", "12.8", "171", "171"}, {"76", "12.7", "169", "174"}, {"75", "12.5", "167", "178"},
    {"74", "12.3", "165", "181"}, {"72", "12.0", "164", "184"}, {"71", "11.8", "162", "188"},
    {"70", "11.7", "160", "192"}, {"69", "11.5", "158", "195"}, {"68", "11.3", "156", "199"},
    {"67", "11.2", "154", "159"}, {"66", "11.0", "152", "162"}, {"65", "10.8", "150", "164"},
    {"64", "10.7", "148", "167"}, {"62", "10.3", "146", "170"}, {"61", "10.2", "144", "174"},
    {"60", "10.0", "142", "177"}, {"59", "9.8", "140", "180"},  {"58", " 9.7", "138", "182"},
};
// From 8000 feet up this table prints the same manifold pressures as the 25 inch ones, yet the
// figures differ because the RPM does: entry 4 has 78 PPH here and 96 in mMaxCruise25At2500. The
// arrays can't be shared on the strength of equal pressures.
const CruiseFigures mRich23At2300[] = {
    {"81", "13.5", "176", "170"}, {"80", "13.3", "174", "173"}, {"80", "13.3", "173", "177"},
    {"79", "13.2", "171", "180"}, {"78", "13.0", "170", "184"}, {"78", "13.0", "168", "188"},
    {"77", "12.8", "167", "192"}, {"76", "12.7", "165", "197"}, {"76", "12.7", "163", "201"},
    {"75", "12.5", "162", "162"}, {"74", "12.3", "160", "165"}, {"74", "12.3", "159", "168"},
    {"73", "12.2", "157", "172"}, {"72", "12.0", "156", "175"}, {"72", "12.0", "154", "179"},
    {"71", "11.8", "152", "183"}, {"71", "11.8", "151", "187"}, {"70", "11.7", "149", "191"},
    {"69", "11.5", "148", "153"}, {"69", "11.5", "146", "156"}, {"68", "11.3", "144", "159"},
    {"67", "11.2", "143", "162"}, {"67", "11.2", "141", "165"}, {"66", "11.0", "140", "169"},
    {"65", "10.8", "138", "172"}, {"65", "10.8", "137", "176"}, {"64", "10.7", "135", "178"},
};
// Fuel flow alone doesn't show where a band ends: entries 8 and 9 both have 62 PPH. The fall in
// KTAS from 194 to 156 marks the boundary.
const CruiseFigures mLean23At2300[] = {
    {"67", "11.2", "171", "164"}, {"66", "11.0", "169", "168"}, {"66", "11.0", "168", "171"},
    {"65", "10.8", "166", "175"}, {"65", "10.8", "164", "178"}, {"64", "10.7", "163", "182"},
    {"64", "10.7", "161", "186"}, {"63", "10.5", "159", "190"}, {"62", "10.3", "158", "194"},
    {"62", "10.3", "156", "156"}, {"61", "10.2", "154", "159"}, {"61", "10.2", "153", "162"},
    {"60", "10.0", "151", "165"}, {"60", "10.0", "150", "169"}, {"59", "9.8", "148", "172"},
    {"58", "9.7", "146", "176"},  {"58", "9.7", "145", "179"},  {"57", "9.5", "143", "183"},
    {"57", "9.5", "141", "146"},  {"56", "9.3", "140", "149"},  {"55", "9.2", "138", "151"},
    {"55", "9.2", "136", "154"},  {"54", "9.0", "135", "157"},  {"54", "9.0", "133", "160"},
    {"53", "8.8", "131", "164"},  {"53", "8.8", "130", "167"},  {"52", "8.7", "128", "169"},
};
// Uses mPressure25 like the 2500 RPM tables, but the lower RPM brings the first row down to 79 PPH
// from 101.
const CruiseFigures mRich25At2100[] = {
    {"79", "13.2", "175", "168"}, {"78", "13.0", "173", "172"}, {"77", "12.8", "171", "175"},
    {"76", "12.7", "169", "178"}, {"75", "12.5", "167", "181"}, {"75", "12.5", "165", "184"},
    {"74", "12.3", "163", "188"}, {"73", "12.2", "161", "192"}, {"72", "12.0", "159", "195"},
    {"71", "11.8", "157", "157"}, {"70", "11.7", "155", "159"}, {"69", "11.5", "153", "162"},
    {"68", "11.3", "151", "165"}, {"68", "11.3", "148", "167"}, {"67", "11.2", "146", "170"},
    {"66", "11.0", "144", "173"}, {"65", "10.8", "142", "177"}, {"64", "10.7", "140", "180"},
    {"63", "10.5", "138", "143"}, {"62", "10.3", "136", "145"}, {"61", "10.2", "134", "147"},
    {"60", "10.0", "132", "150"}, {"60", "10.0", "130", "152"}, {"59", "9.8", "128", "155"},
    {"58", "9.7", "126", "157"},  {"57", "9.5", "124", "160"},  {"56", "9.3", "122", "160"},
};
// The lean partner of mRich25At2100, row for row: the first entries compare as 63 against 79 PPH
// and 167 against 175 KIAS.
const CruiseFigures mLean25At2100[] = {
    {"63", "10.5", "167", "160"}, {"62", "10.3", "165", "164"}, {"62", "10.3", "163", "166"},
    {"61", "10.2", "161", "169"}, {"60", "10.0", "158", "172"}, {"60", "10.0", "156", "175"},
    {"59", "9.8", "154", "178"},  {"58", "9.7", "152", "181"},  {"57", "9.5", "150", "184"},
    {"57", "9.5", "148", "148"},  {"56", "9.3", "145", "150"},  {"55", "9.2", "143", "152"},
    {"55", "9.2", "141", "154"},  {"54", "9.0", "139", "157"},  {"53", "8.8", "137", "159"},
    {"53", "8.8", "135", "162"},  {"52", "8.7", "133", "164"},  {"51", "8.5", "130", "167"},
    {"51", "8.5", "128", "133"},  {"50", "8.3", "126", "134"},  {"49", "8.2", "124", "136"},
    {"48", "8.0", "122", "138"},  {"48", "8.0", "120", "140"},  {"47", "7.8", "117", "142"},
    {"46", "7.7", "115", "144"},  {"46", "7.7", "113", "146"},  {"45", "7.5", "111", "146"},
};
// The flow moves only from 62 to 56 PPH over all 27 rows, so neighbouring entries often share
// their fuel figures. They are separate altitudes, not duplicates, and removing one would shift
// the rest.
const CruiseFigures mRich21At2100[] = {
    {"62", "10.3", "155", "149"}, {"62", "10.3", "154", "153"}, {"62", "10.3", "152", "156"},
    {"61", "10.2", "151", "159"}, {"61", "10.2", "150", "163"}, {"61", "10.2", "149", "166"},
    {"61", "10.2", "147", "170"}, {"60", "10.0", "146", "174"}, {"60", "10.0", "145", "178"},
    {"60", "10.0", "144", "144"}, {"60", "10.0", "142", "147"}, {"59", "9.8", "141", "150"},
    {"59", "9.8", "140", "153"},  {"59", "9.8", "138", "156"},  {"59", "9.8", "137", "160"},
    {"59", "9.8", "136", "163"},  {"58", "9.7", "135", "167"},  {"58", "9.7", "133", "171"},
    {"58", "9.7", "132", "137"},  {"58", "9.7", "131", "139"},  {"57", "9.5", "130", "142"},
    {"57", "9.5", "128", "145"},  {"57", "9.5", "127", "149"},  {"57", "9.5", "126", "152"},
    {"56", "9.3", "125", "155"},  {"56", "9.3", "123", "159"},  {"56", "9.3", "122", "160"},
};
// Laid out four entries to a source line, unlike the other figure arrays, so bands don't start at
// a line start: the ISA band begins with the second entry of the third line, 48 PPH at 135 KIAS
// and 135 KTAS.
const CruiseFigures mLean21At2100[] = {
    {"50", "8.3", "147", "141"}, {"50", "8.3", "146", "145"}, {"50", "8.3", "144", "147"}, {"49", "8.2", "143", "150"},
    {"49", "8.2", "141", "154"}, {"49", "8.2", "140", "157"}, {"49", "8.2", "139", "160"}, {"49", "8.2", "137", "164"},
    {"48", "8.0", "136", "167"}, {"48", "8.0", "135", "135"}, {"48", "8.0", "133", "137"}, {"48", "8.0", "132", "140"},
    {"48", "8.0", "130", "143"}, {"48", "8.0", "129", "146"}, {"47", "7.8", "128", "149"}, {"47", "7.8", "126", "152"},
    {"47", "7.8", "125", "155"}, {"47", "7.8", "123", "158"}, {"47", "7.8", "122", "126"}, {"46", "7.7", "121", "129"},
    {"46", "7.7", "119", "131"}, {"46", "7.7", "118", "134"}, {"46", "7.7", "117", "136"}, {"46", "7.7", "115", "139"},
    {"45", "7.5", "114", "142"}, {"45", "7.5", "112", "145"}, {"45", "7.5", "111", "146"},
};

// One cruise page: its title and the two arrays that feed its rows. The arrays are held as plain
// pointers, which carry no length, so the loop in BuildKneeboard relies on fixed sizes that the
// compiler can't check here.
struct CruiseTable {
    const char* title;
    // Must point to nine entries, one per altitude. They are reused for all three temperature
    // bands.
    const char* const* pressures;
    // Must point to 27 entries, three bands of nine.
    const CruiseFigures* figures;
};

// Each entry becomes a page of its own, in this order. The title is free text and nothing compares
// it with the arrays beside it, so the pressure and RPM it names have to be matched by hand: a 23
// IN.Hg title belongs with mPressure23 and an array ending in At2300. A new table needs only a new
// entry here, as the loop runs over the whole array.
const CruiseTable mCruiseTables[] = {
    {"MAXIMUM CRUISE POWER SETTINGS - 20\u00b0 ROP - 25 IN.Hg @ 2500RPM", mPressure25, mMaxCruise25At2500},
    {"RECOMMENDED CRUISE POWER SETTINGS - 20\u00b0 LOP - 25 IN.Hg @ 2500RPM", mPressure25, mLean25At2500},
    {"RECOMMENDED CRUISE POWER SETTINGS - 20\u00b0 ROP - 23 IN.Hg @ 2300RPM", mPressure23, mRich23At2300},
    {"RECOMMENDED CRUISE POWER SETTINGS - 20\u00b0 LOP - 23 IN.Hg @ 2300RPM", mPressure23, mLean23At2300},
    {"RECOMMENDED CRUISE POWER SETTINGS - 20\u00b0 ROP - 25 IN.Hg @ 2100RPM", mPressure25, mRich25At2100},
    {"RECOMMENDED CRUISE POWER SETTINGS - 20\u00b0 LOP - 25 IN.Hg @ 2100RPM", mPressure25, mLean25At2100},
    {"RECOMMENDED CRUISE POWER SETTINGS - 20\u00b0 ROP - 21 IN.Hg @ 2100RPM", mPressure21, mRich21At2100},
    {"ECONOMY CRUISE POWER SETTINGS - 20\u00b0 LOP - 21 IN.Hg @ 2100RPM", mPressure21, mLean21At2100},
};

// One row of a climb fuel-flow table; every cell one column and one text row.
void add_climb_row(KneeboardTable& table, std::initializer_list<const char*> cells, bool top, bool bottom)
{
    // The row has to exist before its cells, which are then added from left to right.
    KneeboardTableRow* row = table.add_row();
    // The texts are read only during the call. The array behind a braced list lasts just until the
    // end of the calling statement, so the list itself must not be stored.
    for (const char* text : cells) {
        // The fourth and sixth arguments are the top and bottom flags. The fifth and seventh are
        // true for each cell added in this file.
        row->add_cell(text, 1, 1, top, true, bottom, true);
    }
}

// Altitude and fuel flow twice over. The altitudes are folded into two halves, so the sequence
// runs down cells 0 and 1 from SL to 8000 feet and then continues in cells 2 and 3 from 10000 to
// 17000 feet.
struct ClimbRow {
    const char* cells[4];
};

// Builds a nine-row table: two heading rows, two rows of column names and five data rows. Taking
// the rows as a reference to an array of exactly five lets the compiler reject an array of another
// length, which a pointer parameter would accept.
void add_climb_table(KneeboardPage& page, const char* first_heading, const char* second_heading,
                     const ClimbRow (&rows)[5])
{
    // The result is dereferenced at once, so add_table has to return a valid pointer. The 4
    // matches the four cells of a data row and the width of the heading cells.
    KneeboardTable& table = *page.add_table(4, 2);
    // The two headings form one block across all four columns: the first leaves out its bottom
    // flag and the second its top flag. The two rows of column names below are joined in the same
    // way.
    table.add_row()->add_cell(first_heading, 4, 1, true, true, false, true);
    table.add_row()->add_cell(second_heading, 4, 1, false, true, true, true);
    add_climb_row(table, {"PRESSURE", "FUEL FLOW", "PRESSURE", "FUEL FLOW"}, true, false);
    add_climb_row(table, {"ALT (FEET)", "GPH/ENG", "ALT (FEET)", "GPH/ENG"}, false, true);
    for (size_t i = 0; i < 5; ++i) {
        const ClimbRow& r = rows[i];
        // Only the fifth row, i == 4, sets the bottom flag, which closes the table. The limit and
        // this test must change together with the array size in the signature.
        add_climb_row(table, {r.cells[0], r.cells[1], r.cells[2], r.cells[3]}, false, i == 4);
    }
}

// Flows are given as ranges, which is possible because cells are plain text. The first row reads
// 24.6 - 26.3 at sea level on the left and 17.5 - 20.0 at 10000 feet on the right.
const ClimbRow mClimbFullRich[5] = {
    {{"SL", "24.6 - 26.3", "10000", "17.5 - 20.0"}},   {{"2000", "23.2 - 24.2", "12000", "16.3 - 19.0"}},
    {{"4000", "21.8 - 23.4", "14000", "14.8 - 18.0"}}, {{"6000", "20.3 - 22.3", "16000", "13.4 - 17.0"}},
    {{"8000", "18.8 - 21.2", "17000", "12.7 - 16.5"}},
};

// Same altitudes and folding as mClimbFullRich, but with a single flow per altitude, since the
// pilot sets the mixture to this value by hand.
const ClimbRow mClimbLowBoost[5] = {
    {{"SL", "25.5", "10000", "18.8"}},   {{"2000", "23.7", "12000", "17.7"}}, {{"4000", "22.6", "14000", "16.4"}},
    {{"6000", "21.3", "16000", "15.2"}}, {{"8000", "20.0", "17000", "14.6"}},
};

} // namespace

BaronB58KneeboardBuilder::BaronB58KneeboardBuilder() = default;

BaronB58KneeboardBuilder::~BaronB58KneeboardBuilder() = default;

// The page variable is reused throughout: after each add_page the calls that follow write to the
// new page, so moving a block without its add_page line puts its text on the page before. Titles,
// labels and lists are added in the order the pilot is meant to read them. Speeds are repeated as
// literals in several lists, so a changed limit has to be looked for in all of them.
void BaronB58KneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    // The single place where the warning colour is chosen; calls that pass warning follow a change
    // made here.
    const Color& warning = Color::darkred;

    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);
    KneeboardSection* emergency = kneeboard.add_section("Emergency Procedures", Color::paperwhite);
    // Only this section gets a border colour of its own, which sets it apart from the other two.
    emergency->set_border_color(Color::darkorange);
    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);

    KneeboardPage* page = normal->add_page();
    page->add_title("BEFORE STARTING", black, true);
    add_todos(*page,
              {{"Seats", "POSITION AND LOCK"},
               {"Seat Belts and Shoulder Harnesses", "FASTEN AND ADJUST"},
               {"Parking Brake", "SET"},
               {"All Switches", "OFF"},
               {"Circuit Breakers", "IN"},
               {"Landing Gear Handle", "DOWN"},
               {"Cowl Flaps", "OPEN"},
               {"Fuel Selector Valves", "ON"},
               {"Battery and Alternator Switches", "ON"},
               {"Fuel Quantity", "CHECK"},
               {"Landing Gear Position Lights", "CHECK"},
               {"Flight Controls", "FREE AND CORRECT"},
               {"Emergency Landing Gear Handcrank", "STOWED"}});

    page = normal->add_page();
    page->add_title("STARTING (Repeat for second engine)", black, true);
    add_todos(*page,
              {{"Mixture Control", "FULL RICH"},
               {"Propeller Control", "HIGH RPM"},
               {"Throttle", "OPEN 1/2 INCH"},
               {"Fuel Boost Pump", "ON (until fuel flow), then OFF"},
               {"Propeller Area", "CLEAR"}});
    // The starter limit stands between the preparation and the START entry, so that it is read
    // before the starter is engaged. That is why the starting checklist is split over several
    // add_todos calls.
    page->add_title("CAUTION", warning, false);
    page->add_lable("Do not engage starters for more than 30 seconds in any 4-minute period.", warning, 2);
    add_todos(*page, {{"Magneto/Start Switch", "START"}, {"Magneto/Start Switch", "RELEASE when engine starts"}});
    page->add_title("NOTE", black, false);
    page->add_lable("To start a hot engine at an ambient temperature of 32\u00b0C or above, leave the mixture in IDEL "
                    "CUT-OFF, open the throttle fully, crank and advance the mixture slowly when the engine fires.",
                    black, 3);
    page->add_lable("After a balked start the engine may be flooded: set the mixture to IDLE CUT-OFF and the throttle "
                    "to full open, crank the engine until it fires, then retard the throttle and advance the mixture "
                    "to FULL RICH.",
                    black, 4);
    // Continues the checklist from the point where the engine is running, after the notes on hot
    // and balked starts.
    add_todos(*page,
              {{"Oil Pressure", "10 PSI WITHIN 30 SECONDS"},
               {"Throttle", "1000 TO 1200 RPM"},
               {"Alternator Switch", "ON"},
               {"Ammeter", "CHECK"},
               {"Avionics Master", "ON"}});

    page = normal->add_page();
    page->add_title("AFTER STARTING AND TAXI", black, true);
    // Stands ahead of the list because the RPM limit already applies while the oil warms up during
    // taxi.
    page->add_title("CAUTION", warning, true);
    page->add_lable("Do not operate engine above 1200 RPM until oil temperature reaches 24\u00b0C or above and oil "
                    "pressure is in the green arc.",
                    warning, 2);
    add_todos(*page, {{"Brakes", "RELEASE AND CHECK"}, {"Avionics", "SET"}, {"Instruments", "CHECK"}});

    page = normal->add_page();
    page->add_title("BEFORE TAKEOFF", black, true);
    add_todos(*page,
              {{"Parking Brake", "SET"},
               {"Seat Belts and Shoulder Harnesses", "CHECK"},
               {"Doors", "CLOSED AND LOCKED"},
               {"Flight Controls", "CHECK"},
               {"Flight Instruments", "CHECK AND SET"},
               {"Fuel Selector Valves", "ON"},
               {"Fuel Quantity", "CHECK"},
               {"Mixture Controls", "FULL RICH"},
               {"Propeller Controls", "HIGH RPM"},
               {"Throttles", "1700 RPM"},
               {"Magnetos", "CHECK (50rpm max diff. between mags/150rpm max drop)"},
               {"Propellers", "EXERCISE"},
               {"Propeller Feathering", "CHECK"},
               {"Alternators", "CHECK"},
               {"Engine Instruments", "CHECK"},
               {"Throttles", "1000 RPM"},
               {"Trim", "SET"},
               {"Flaps", "CHECK AND SET"},
               {"Cowl Flaps", "OPEN"},
               {"Fuel Boost Pumps", "OFF"},
               {"Parking Brake", "OFF"}});

    page = normal->add_page();
    page->add_title("TAKEOFF", black, true);
    // The power setting and the oil temperature are to be met before the roll, so they form a list
    // apart from the takeoff steps below. The false argument is also passed for the descent and
    // reference speeds; the other lists leave it out.
    add_todos(*page,
              {{"Landing Lights", "ON"},
               {"Transponder", "ALT"},
               {"Takeoff Power", "Full Throttle, 2700 rpm"},
               {"Minimum Takeoff Oil Temperature", "24\u00b0C"}},
              false);
    add_todos(*page,
              {{"Power", "SET TAKEOFF POWER (MIXTURE-FULL RICH) BEFORE BRAKE RELEASE"},
               {"Airspeed", "ACCELERATE TO AND MANTAIN RECOMMENDED SPEEDS"},
               {"Rotate", "85 KIAS"},
               {"Landing Gear", "RETRACT (when no runway remains)"},
               {"Airspeed", "ESTABLISH DESIRED CLIMB SPEED"},
               {"Landing Lights", "OFF"}});

    page = normal->add_page();
    page->add_title("CRUISE CLIMB", black, true);
    add_todos(*page,
              {{"Power", "25 IN.HG, 2500 RPM"},
               {"Mixture", "SET FUEL FLOW PER TABLE"},
               {"Cowl Flaps", "AS REQUIRED"},
               {"Airspeed", "120 KIAS"},
               {"Fuel Boost Pumps", "OFF"},
               {"Engine Temperatures", "MONITOR"}});
    // The full-rich schedule goes with the normal climb. The manually leaned one follows on the
    // next page, next to the instructions that call for it.
    add_climb_table(*page, "FUEL FLOW SCHEDULE FOR", "FULL THROTTLE AND 2500 RPM", mClimbFullRich);
    page->add_lable("FUEL FLOWS SHOWN ARE FOR BEST RATE OF CLIMB AND MAY VARY WITH AIRPLANE ATTITUDE", black, 2);

    // Continues the cruise climb without a title of its own. The order on the page matters: when
    // to lean by hand, the flows to lean to, how the mixture behaves afterwards, and last the step
    // needed to end the procedure.
    page = normal->add_page();
    page->add_title("CAUTION", black, false);
    page->add_lable("On hot days the engines may run rough during the climb. Switch the fuel boost pumps to LOW "
                    "BOOST and lean each mixture by hand to the fuel flow of the schedule below until the engines "
                    "run smoothly again.",
                    black, 4);
    add_climb_table(*page, "MANUALLY LEANING FUEL FLOW SCHEDULE FOR", "FULL THROTTLE AND 2500 RPM WITH LOW BOOST",
                    mClimbLowBoost);
    page->add_title("NOTE", black, true);
    page->add_lable("Once the mixture has been set by hand, the engine-driven fuel pump leans it further by itself as "
                    "the airplane climbs; check the fuel flow every 2000 feet.",
                    black, 3);
    // Kept at the end because it concerns leaving low boost: the mixture goes to FULL RICH first
    // and the pump to OFF second.
    page->add_title("CAUTION", warning, true);
    page->add_lable("Return the mixture control to FULL RICH before switching the fuel boost pump to OFF.", warning, 2);

    page = normal->add_page();
    page->add_title("CRUISE", black, true);
    page->add_lable("See Cruise Tables and MANIFOLD PRESSURE vs RPM graph in PERFORMANCE Section.", black, 2);
    add_todos(
        *page,
        {{"Cowl Flaps", "AS REQUIRED"}, {"Power", "SET"}, {"Mixture", "LEAN TO TABLE"}, {"Fuel Boost Pumps", "OFF"}});
    page->add_title("DESCENT", black, true);
    add_todos(*page,
              {{"Altimeter", "SET"},
               {"Mixture", "FULL SET"},
               {"Power", "AS REQUIRED"},
               {"Cowl Flaps", "CLOSED"},
               {"Windshield Defroster", "AS REQUIRED"}});
    page->add_lable("Avoid prolonged idle settings: do not let cylinder head temperatures fall below 149\u00b0C for "
                    "longer than five minutes.",
                    black, 2);
    page->add_title("RECOMMENDED DESCENT SPEEDS", black, false);
    add_todos(*page, {{"16,000 to 13,000 ft", "160 kts"}, {"Below 13,000 ft", "170 kts"}}, false);

    page = normal->add_page();
    page->add_title("LANDING", black, true);
    // The limits of 152 and 122 kts repeat the Vlo and Vfe values in the reference speeds, so both
    // places must agree. The order follows the falling speed: approach flaps and gear below 152
    // kts, full flaps only below 122 kts.
    add_todos(*page,
              {{"Seat Belts and Shoulder Harnesses", "FASTENED"},
               {"Fuel Selector Valves", "ON"},
               {"Cowl Flaps", "AS REQUIRED"},
               {"Mixture Controls", "FULL RICH"},
               {"Flaps", "APPROACH (15\u00b0) below 152 kts"},
               {"Landing Gear", "DOWN below 152 kts"},
               {"Landing Gear Lights", "CHECK 3 GREEN"},
               {"Landing Lights", "ON"},
               {"Flaps", "DOWN (30\u00b0) below 122 kts"},
               {"Airspeed", "ESTABLISH LANDING APPROACH SPEED"},
               {"Propeller Controls", "HIGH RPM"}});
    page->add_title("BALKED LANDING", black, true);
    add_todos(*page,
              {{"Power", "MAXIMUM ALLOWABLE"},
               {"Airspeed", "95 KIAS"},
               {"Flaps", "UP"},
               {"Landing Gear", "RETRACT"},
               {"Airspeed", "ESTABLISH CLIMB SPEED"},
               {"Cowl Flaps", "OPEN"}});

    page = normal->add_page();
    page->add_title("AFTER LANDING", black, true);
    add_todos(*page,
              {{"Landing and Taxi Lights", "AS REQUIRED"},
               {"Flaps", "UP"},
               {"Trim Tabs", "SET"},
               {"Cowl Flaps", "OPEN"},
               {"Fuel Boost Pumps", "OFF"}});
    page->add_title("SHUTDOWN", black, true);
    add_todos(*page,
              {{"Parking Brake", "SET"},
               {"Electrical and Avionics Equipment", "OFF"},
               {"Throttles", "CLOSED"},
               {"Mixture Controls", "IDLE CUT-OFF"},
               {"Magneto/Start Switches", "OFF"},
               {"Control Lock", "INSTALL"},
               {"Wheel Chocks", "INSTALL"},
               {"Battery and Alternator Switches", "OFF"}});

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE DURING GROUND ROLL", black, true);
    add_todos(*page,
              {{"Throttles", "CLOSED"},
               {"Braking", "MAXIMUM"},
               {"Fuel Selector Valves", "OFF"},
               {"Battery and Alternator Switches", "OFF"}});
    page->add_title("NOTE", black, true);
    page->add_lable("Brake as hard as the runway allows without locking the brakes.", black, 1);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE AFTER LIFT-OFF AND IN FLIGHT", black, true);
    page->add_lable("Landing or continued flight is at the pilot's discretion; when there is runway ahead, land "
                    "immediately.",
                    black, 2);
    // The first steps only reduce drag and hold speed. Securing the failed engine waits until the
    // airplane is under control, hence the label between the two lists. The 101 kts equals Vyse in
    // the reference speeds.
    add_todos(*page,
              {{"Landing Gear", "UP"},
               {"Throttle (inoperative engine)", "CLOSED"},
               {"Propeller (inoperative engine)", "FEATHER"},
               {"Power (operative engine)", "AS REQUIRED"},
               {"Airspeed", "MAINTAIN 101 KTS"}});
    page->add_lable("After positive control of the airplane is established:", black, 1);
    add_todos(*page, {{"Inoperative engine", "SECURE"}});
    // Steps a to f are the details of the SECURE entry above, so they are added as labels rather
    // than as list entries of their own. They must stay directly below that entry and before the
    // electrical load, which returns to the main list.
    page->add_lable(" a. Mixture Control - IDLE CUT-OFF", black, 0);
    page->add_lable(" b. Fuel Selector - OFF", black, 0);
    page->add_lable(" c. Fuel Boost Pump - OFF", black, 0);
    page->add_lable(" d. Magneto/Start Switch - OFF", black, 0);
    page->add_lable(" e. Alternator Switch - OFF", black, 0);
    page->add_lable(" f. Cowl Flaps - CLOSED", black, 0);
    add_todos(*page, {{"Electrical Load", "MONITOR"}});
    page->add_lable("Maximum load of 60 amps on remaining engine. Reduce electrical loar if voltmeter indicates less "
                    "than 28 volts.",
                    black, 2);
    page->add_title("NOTE", black, true);
    // The 84 kts is the Vmca value of the reference speeds and has to change with it.
    page->add_lable("Keep lateral and directional control at all times; when the airspeed falls below 84 kts, reduce "
                    "the power of the operative engine as needed to hold the heading.",
                    black, 3);

    page = emergency->add_page();
    page->add_title("AIR START", black, true);
    page->add_title("CAUTION", warning, true);
    page->add_lable("The pilot should determine the reason for engine failure before attempting an airstart", warning,
                    1);
    // The magneto switch appears twice on purpose: it is turned ON with the fuel and mixture
    // preparation, and moved to START only after the propeller control is forward of the detent.
    add_todos(*page,
              {{"Fuel Selector Valve", "ON"},
               {"Throttle", "FORWARD 1/2 INCH"},
               {"Mixture Control", "FULL RICH"},
               {"Magneto/Start Switch", "ON"},
               {"Fuel Boost Pump", "ON (until fuel flow), then OFF"},
               {"Propeller Control", "FORWARD OF DETENT"},
               {"Magneto/Start Switch", "START"},
               {"Propeller Control", "AS REQUIRED"},
               {"Throttle", "REDUCE"},
               {"Alternator Switch", "ON"},
               {"Warm Up", "EXECUTE (1500 RPM and 15 inch Hg)"}});
    page->add_title("EMERGENCY DESCENT", black, true);
    // The 152 KTS repeats Vle, the limit with the gear extended, because the gear is lowered
    // earlier in the same list.
    add_todos(*page,
              {{"Throttles", "CLOSED"},
               {"Propeller Controls", "HIGH RPM"},
               {"Landing Gear", "DOWN"},
               {"Flaps", "APPROACH (15\u00b0)"},
               {"Airspeed", "152 KTS"}});

    page = emergency->add_page();
    page->add_title("GLIDE", black, true);
    add_todos(*page,
              {{"Landing Gear", "UP"},
               {"Flaps", "UP"},
               {"Cowl Flaps", "CLOSED"},
               {"Propellers", "FEATHERED"},
               {"Airspeed", "115 kts"}});
    // By this rule 5000 feet above the terrain gives about 10 nautical miles. It goes with the
    // clean configuration and the 115 kts listed above it, the same speed as the glide entry in
    // the reference speeds.
    page->add_lable("The glide ration is about 2 nautical miles for each 1000 feet of altitude above the terrain.",
                    black, 2);
    page->add_title("GEAR-UP LANDING", black, true);
    page->add_lable("Choose firm sod or foamed runways where possible.", black, 1);
    add_todos(*page,
              {{"Landing Gear", "UP"},
               {"Flaps", "AS DESIRED"},
               {"Cowl Flaps", "CLOSED"},
               {"Throttles", "CLOSED"},
               {"Fuel Selector Valves", "OFF"},
               {"Mixture Controls", "IDLE CUT-OFF"},
               {"Battery and Alternator Switches", "OFF"},
               {"Magneto/Start Switches", "OFF"}});

    page = emergency->add_page();
    page->add_title("ONE-ENGINE-INOPERATIVE LANDING", black, true);
    page->add_lable("On final approach and when it is certain that the field can be reached:", black, 1);
    add_todos(*page,
              {{"Landing Gear", "DOWN"},
               {"Flaps", "APPROACH (15\u00b0)"},
               {"Power", "AS REQUIRED"},
               {"Airspeed", "MAINTAIN 101 KTS"}});
    // Full flaps are held back until a go-around is ruled out, because the warning further down
    // this page forbids one once they are fully extended. The two lists must not be merged.
    page->add_lable("When it is certain there is no possibility of go-around:", black, 0);
    add_todos(*page, {{"Flaps", "DOWN (30\u00b0)"}});
    page->add_title("ONE-ENGINE-INOPERATIVE GO-AROUND", black, true);
    // Placed before the steps so that the condition is read before the go-around is begun.
    page->add_title("WARNING", warning, true);
    page->add_lable("In any event, DO NOT attempt a one-engine-inoperative go-around after flaps have been fully "
                    "extended.",
                    warning, 1);
    add_todos(*page,
              {{"Power", "MAXIMUM ALLOWABLE"},
               {"Landing Gear", "UP"},
               {"Flaps", "UP"},
               {"Airspeed", "MAINTAIN 100 KTS MINIMUM)"}});

    page = references->add_page();
    page->add_title("REFERENCE SPEEDS", black, true);
    // These values are repeated in the checklists: 152 and 122 for landing, 101 and 84 for engine
    // failure, 115 for the glide. A correction here has to be carried over by hand.
    add_todos(*page,
              {{"Vne - Never Exceed Speed", "223 KIAS"},
               {"Vno - Max Operating Speed", "195 KIAS"},
               {"Va - Maneuvering Speed", "156 KIAS"},
               {"Vle - Max Landing Gear Extended Speed", "152 KIAS"},
               {"Vlo - Max Landing Gear Operation Speed", "152 KIAS"},
               {"Vfe - Maximum Flap Extended Speed (15\u00b0)", "152 KIAS"},
               {"Vfe - Maximum Flap Extended Speed (30\u00b0)", "122 KIAS"},
               {"Vmca - Single Engine Minimum Control Speed", "84 KIAS"},
               {"Vx - Best Angle-of-Climb Speed", "92 KIAS"},
               {"Vy - Best Rate-of-Climb Speed", " 105 KIAS"},
               {"Vyse - Single-Engine Best Rate-of-Climb Speed", "101 KIAS"},
               {"Maximum Glide Speed (5975 Pounds)", "115 KIAS"}},
              false);

    // Adds one page per entry after the speeds page. Each table gets 33 rows: three of headings,
    // then for each of the three bands one heading and nine altitudes.
    for (const CruiseTable& cruise : mCruiseTables) {
        page = references->add_page();
        page->add_title(cruise.title, black, true);
        KneeboardTable& table = *page->add_table(8, 13);
        add_cruise_table_header(table);
        for (size_t band = 0; band < 3; ++band) {
            // The band heading spans all eight columns and sets both its top and bottom flags, so
            // it also closes the block of rows above it.
            table.add_row()->add_cell(mBands[band], 8, 1, true, true, true, true);
            for (size_t i = 0; i < 9; ++i) {
                // Turns band and altitude into a position in the flat array. ISA at 6000 feet is
                // band 1 and i 3, so entry 12, which in mMaxCruise25At2500 is 87 PPH, 14.5 GPH,
                // 170 KIAS and 186 KTAS. The highest position reached is 2 * 9 + 8 = 26.
                const CruiseFigures& f = cruise.figures[band * 9 + i];
                // Only the very last row is closing, as the other bands are closed by the heading
                // that follows them. Temperature depends on band and altitude, while pressure
                // depends on altitude alone. For ISA at 6000 feet the row starts with 6000, 7, 44
                // and, from mPressure25, 24.
                add_cruise_table_row(table, band == 2 && i == 8, mAltitudes[i], mIoat[band][i][0], mIoat[band][i][1],
                                     cruise.pressures[i], f.pph, f.gph, f.kias, f.ktas);
            }
        }
    }
}

// Adds three rows: two lines of column titles and one of units. It has to run before any data row.
// The spans 1, 2, 1, 2 and 2 add up to the eight columns in both title rows, and a new column
// would have to be added to both of them, to the units and to add_cruise_table_row.
void BaronB58KneeboardBuilder::add_cruise_table_header(KneeboardTable& table) const
{
    KneeboardTableRow* row = table.add_row();
    row->add_cell("PRESS.", 1, 1, true, true, false, true);
    row->add_cell("", 2, 1, true, true, false, true);
    row->add_cell("MAN.", 1, 1, true, true, false, true);
    row->add_cell("FUEL FLOW/", 2, 1, true, true, false, true);
    row->add_cell("", 2, 1, true, true, false, true);
    // The second title line joins the first: it leaves out the top flag just as the first leaves
    // out the bottom one, so PRESS. and ALT. read as one heading.
    row = table.add_row();
    row->add_cell("ALT.", 1, 1, false, true, true, true);
    row->add_cell("IOAT", 2, 1, false, true, true, true);
    row->add_cell("PRESS.", 1, 1, false, true, true, true);
    row->add_cell("ENGINE", 2, 1, false, true, true, true);
    row->add_cell("AIRSPEED", 2, 1, false, true, true, true);
    row = table.add_row();
    // The units fix the column order that the data rows must follow, Celsius before Fahrenheit and
    // PPH before GPH. They are single cells, so the two-column titles above divide here.
    for (const char* unit : {"FEET", "\u00b0C", "\u00b0F", "IN. HG", "PPH", "GPH", "KIAS", "KTAS"}) {
        row->add_cell(unit, 1, 1, true, true, true, true);
    }
}

// The eight texts all have the same type, so two arguments in the wrong order still compile and
// simply print under the wrong heading. Callers should be checked against the unit row of the
// header.
void BaronB58KneeboardBuilder::add_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude,
                                                    const char* ioat_c, const char* ioat_f,
                                                    const char* manifold_pressure, const char* pph, const char* gph,
                                                    const char* kias, const char* ktas) const
{
    KneeboardTableRow* row = table.add_row();
    // Looping over a braced list works only while all its elements have one type; a value of
    // another type, such as a std::string, would not compile here.
    for (const char* text : {altitude, ioat_c, ioat_f, manifold_pressure, pph, gph, kias, ktas}) {
        // The top flag stays false because the row above, a band heading or another data row,
        // comes directly before it. Closing becomes the bottom flag of all eight cells, so the
        // last line runs across the full width.
        row->add_cell(text, 1, 1, false, true, closing, true);
    }
}

} // namespace ZYR
