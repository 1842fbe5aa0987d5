/*
 * Fills a kneeboard with three sections: normal checklists, emergency checklists and reference
 * material. BuildKneeboard does this in one pass, and the order of its calls is the order in which
 * pages and their contents are added. Checklists are written in place, the two power tables come
 * from constant arrays, and the charts are numbered image files. The table helpers work in pairs:
 * a header and a row function for the same table must fill the same number of columns.
 */
#include "kneeboard/Arrow3KneeboardBuilder.h"

#include <initializer_list>
#include <iterator>

#include "ui/Kneeboard.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableRow.h"

namespace ZYR {

namespace {

// One altitude line of a power table. The values are text because a cell may hold a number,
// "S.L.", "F.T." or nothing.
struct PowerRow {
    const char* altitude;
    const char* isa_f;
    const char* isa_c;
    // In order: 55% at 2200 and 2500 RPM, 65% at 2200 and 2500 RPM, then 75% at 2500 RPM. At 3000
    // feet in mBestPower, 65% at 2200 RPM is pressures[2], "25.2". mBestEconomy gives four values
    // only, which leaves the fifth a null pointer that must not be passed on as text.
    const char* pressures[5];
};

// Each column falls by 0.3 for every 1000 feet, which helps to check an edit: 23.7 at sea level
// less 3.0 gives 20.7 at 10000. Where a column has "F.T.", the cells below it are empty strings.
// The rows at 6800, 7500 and 9400 feet are there for the "F.T." of a single column each. The
// number of rows, 18, matters for the ruling done in BuildKneeboard.
const PowerRow mBestPower[] = {
    {"S.L.", "59", "15", {"23.7", "21.7", "26.1", "24.1", "26.3"}},
    {"1000", "55", "13", {"23.4", "21.4", "25.8", "23.8", "26.0"}},
    {"2000", "52", "11", {"23.1", "21.1", "25.5", "23.5", "25.7"}},
    {"3000", "48", "9", {"22.8", "20.8", "25.2", "23.2", "25.4"}},
    {"4000", "45", "7", {"22.5", "20.5", "24.9", "22.9", "25.1"}},
    {"5000", "41", "5", {"22.2", "20.2", "24.6", "22.6", "24.8"}},
    {"6000", "38", "3", {"21.9", "19.9", "24.3", "22.3", "24.5"}},
    {"6800", "35", "2", {"21.7", "19.7", "24.1", "22.1", "F.T."}},
    {"7000", "34", "1", {"21.6", "19.6", "24.0", "22.0", ""}},
    {"7500", "32", "0", {"21.4", "19.4", "F.T.", "21.9", ""}},
    {"8000", "30", "-1", {"21.3", "19.3", "", "21.7", ""}},
    {"9000", "27", "-3", {"21.0", "19.0", "", "21.4", ""}},
    {"9400", "25", "-4", {"20.9", "18.9", "", "F.T.", ""}},
    {"10000", "23", "-5", {"20.7", "18.7", "", "", ""}},
    {"11000", "20", "-7", {"20.4", "18.4", "", "", ""}},
    {"12000", "16", "-9", {"F.T.", "18.1", "", "", ""}},
    {"13000", "13", "-11", {"", "17.8", "", "", ""}},
    {"14000", "9", "-13", {"", "17.5", "", "", ""}},
};
// Follows the same 0.3 step: 24.8 at sea level less 2.7 gives 22.1 at 9000 feet. The rows at 5250
// and 8750 feet carry the "F.T." of the two 65% columns. There is no 75% column, so the fifth
// pressure is left out.
const PowerRow mBestEconomy[] = {
    {"S.L.", "59", "15", {"24.8", "22.2", "27.5", "24.5"}},
    {"1000", "55", "13", {"24.5", "21.9", "27.2", "24.2"}},
    {"2000", "52", "11", {"24.2", "21.6", "26.9", "23.9"}},
    {"3000", "48", "9", {"23.9", "21.3", "26.6", "23.6"}},
    {"4000", "45", "7", {"23.6", "21.0", "26.3", "23.3"}},
    {"5000", "41", "5", {"23.3", "20.7", "26.0", "23.0"}},
    {"5250", "40", "5", {"23.2", "20.6", "F.T.", "22.9"}},
    {"6000", "38", "3", {"23.0", "20.4", "", "22.7"}},
    {"7000", "34", "1", {"22.7", "20.1", "", "22.4"}},
    {"8000", "30", "-1", {"22.4", "19.8", "", "22.1"}},
    {"8750", "28", "-2", {"22.2", "19.6", "", "F.T."}},
    {"9000", "27", "-3", {"22.1", "19.5", "", ""}},
    {"10000", "23", "-5", {"F.T.", "19.2", "", ""}},
    {"11000", "20", "-7", {"", "18.9", "", ""}},
    {"12000", "16", "-9", {"", "F.T.", "", ""}},
};

// Header cells of the two tables: one of their rows, every cell one text row high.
struct HeaderCell {
    const char* text;
    // Number of table columns the cell covers. The spans of one header row have to add up to the
    // column count given to add_table.
    unsigned colspan;
};

// top and bottom apply to every cell of the row, so a line runs across the whole table. Passing
// false for both lets consecutive rows read as one tall heading.
void add_header_row(KneeboardTable& table, std::initializer_list<HeaderCell> cells, bool top, bool bottom)
{
    KneeboardTableRow* row = table.add_row();
    for (const HeaderCell& cell : cells) {
        row->add_cell(cell.text, cell.colspan, 1, top, true, bottom, true);
    }
}

} // namespace

// Keeps a reference only. The files adapter has to outlive the builder, because image paths are
// resolved while the kneeboard is being built.
Arrow3KneeboardBuilder::Arrow3KneeboardBuilder(const ISimFilesAdapter& files)
    : mFiles(files)
{
}

Arrow3KneeboardBuilder::~Arrow3KneeboardBuilder() = default;

// Adds to the kneeboard it is given and removes nothing, so a second call on the same kneeboard
// would add all the sections again.
void Arrow3KneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;

    // All three sections are created before any page. normal and emergency are still used after
    // later add_section calls, so this relies on the kneeboard keeping its sections at fixed
    // addresses.
    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);
    KneeboardSection* emergency = kneeboard.add_section("Emergency", Color::paperwhite);
    // Emergency is the only section given a border colour of its own, which sets it apart from the
    // two that share its paper colour.
    emergency->set_border_color(Color::darkorange);
    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);

    // page is reused for the whole build. Each add_page result replaces the last one, so
    // everything for a page has to be added before the next add_page.
    KneeboardPage* page = normal->add_page();
    page->add_title("Pre Start", black, true);
    add_todos(*page,
              {{"Seats and Belts", "ADJUST"},
               {"Passengers", "INSTRUCT"},
               {"Flaps", "UP"},
               {"Parking Brake", "SET"},
               {"Circuit Breakers", "IN"},
               {"Alternate Air ", "OFF"},
               {"Carb Heat", "OFF"},
               {"Prop ", "HIGH RPM"},
               {"Fuel Selector", "FULLEST TANK"}});

    page = normal->add_page();
    page->add_title("Start", black, true);
    add_todos(*page,
              {{"Master", "ON"},
               {"Gear Lights ", "THREE GREEN"},
               {"Fuel Gauges", "CHECK"},
               {"Beacon", "ON"},
               {"Throttle", "1/2 INCH OPEN"},
               {"Fuel Pump", "ON"},
               {"Mixture ", " RICH THEN ICO"},
               {"Fuel Pump", "OFF"},
               {"Prop Area", "CLEAR"},
               {"Starter", "ENGAGE"},
               {"Mixture", "RICH WHEN FIRING"},
               {"Oil Pressure", "CHECK"},
               {"Warmup ", " 800-1000 RPM"},
               {"Alternator", "CHECK"},
               {"Avionics", "ON"}});
    // No add_page comes before this title, so the taxi list follows the start list on the same
    // page.
    page->add_title("Taxi", black, true);
    add_todos(*page,
              {{"Taxi ", " CHECK BRAKES"},
               {"Instruments", "CHECK"},
               {"Heading Indicator", "SET"},
               {"Attitude Indicator", "CHECK"}});

    page = normal->add_page();
    page->add_title("Before Takeoff", black, true);
    add_todos(*page,
              {{"Parking Brake", "SET"},
               {"Fuel Selector", "FULLEST TANK"},
               {"Mixture", "RICH"},
               {"Prop", "HIGH RPM"},
               {"Throttle", "2000 RPM"},
               {"Mags ", " CHK (175 MAX, 50 Diff)"},
               {"Prop", "EXERCISE"},
               {"Vacuum ", "4.8 - 5.1"},
               {"Oil Temp and Press", "CHECK"},
               {"Alternate Air", "CHECK"},
               {"Throttle", "IDLE"},
               {"Trim", "SET"},
               {"Flight Controls", "FREE AND CORRECT"},
               {"Doors", "LATCHED"},
               {"Altimeter", "SET"}});

    page = normal->add_page();
    page->add_title("Takeoff", black, true);
    add_todos(*page,
              {{"Fuel Pump", "ON"},
               {"Lights", "AS REQUIRED"},
               {"Transponder", "ALT"},
               {"Flaps", "SET"},
               {"Mixture", "RICH"},
               {"Prop", "HIGH RPM"},
               {"Alt Air ", "CLOSED"},
               {"Heading", "CHECK RUNWAY"},
               {"Brakes", "RELEASE"},
               {"Throttle", "FULL"},
               {"Engine Guages ", "CHECK"},
               {"Airspeed", "ALIVE"},
               {"Directional Control", "MAINTAIN"}});

    page = normal->add_page();
    page->add_title("Normal", black, true);
    add_todos(
        *page,
        {{"Flaps", "UP"}, {"Rotate ", "65 - 75"}, {"Climb", "79 - 90 KIAS"}, {"Gear", "UP WHEN NO RUNWAY REMAINS"}});

    page = normal->add_page();
    page->add_title("After Takeoff", black, true);
    add_todos(*page,
              {{"Gear", "UP"},
               {"Flaps", "UP"},
               {"Climb Speed", "90 KIAS"},
               {"Power", "SET CLIMB"},
               {"Man Pressure", "25in"},
               {"Prop", "2500 RPM"},
               {"Fuel Pump", " OFF "}});

    page = normal->add_page();
    page->add_title("Cruise", black, true);
    // The power item points to the two power setting tables in the References section, so the
    // wording depends on those pages being there.
    add_todos(*page, {{"Power", "SET PER TABLE"}, {"Mixture", "LEAN AS REQUIRED"}, {"Trim", "ADJUST"}});

    page = normal->add_page();
    page->add_title("Descent", black, true);
    add_todos(*page,
              {{"Fuel Selector", "FULLEST TANK"},
               {"Fuel Pump", "ON"},
               {"Mixture", "ENRICH AS REQUIRED"},
               {"Man Press", "17-18 in"},
               {"Prop", "2500 RPM"},
               {"Gear", "DOWN BELOW 129 KIAS"},
               {"Gear Lights", "THREE GREEN"},
               {"Flaps", "AS REQUIRED"},
               {"Seat Belts", "FASTENED"}});

    page = normal->add_page();
    page->add_title("After Landing", black, true);
    add_todos(*page,
              {{"Flaps", "UP"},
               {"Fuel Pump", "OFF"},
               {"Transponder", "STANDBY"},
               {"Lights", "AS REQUIRED"},
               {"Trim", "NEUTRAL"},
               {"Cowl", "CHECK"},
               {"Brakes", "CHECK"}});

    page = normal->add_page();
    page->add_title("Shutdown", black, true);
    add_todos(*page,
              {{"Parking Brake", "SET"},
               {"Throttle", "1000 RPM"},
               {"Avionics", "OFF"},
               {"Electrical Equipment", "OFF"},
               {"Mixture", "ICO"},
               {"Mags", "OFF"},
               {"Master", "OFF"},
               {"Fuel Selector", "OFF"},
               {"Controls ", "LOCKED"}});

    page = emergency->add_page();
    page->add_title("Engine Out Procedure", black, true);
    add_todos(*page,
              {{"Trim ", "79 KIAS"},
               {"Emergency landing field", "LOCATE"},
               {"Fuel Selector", "SWITCH TANKS"},
               {"Fuel Pump", "ON"}});

    page = emergency->add_page();
    page->add_title("Engine Troubleshoot", black, true);
    add_todos(*page,
              {{"Mixture", "RICH"},
               {"Alternate Air", "OPEN"},
               {"Engine Guages", "CHECK"},
               {"Mags", "L, R, THEN BOTH"},
               {"Primer", "LOCKED"}});
    // The label and the second title stay on this page, so that the securing list is in view
    // directly below the troubleshooting list it continues.
    page->add_lable("If Engine Still Dead Continue:", black, 0);
    page->add_title("Securing Engine", black, true);
    add_todos(*page,
              {{"Throttle", "CLOSED"},
               {"Mixture ", "ICO"},
               {"Fuel Selector", "OFF"},
               {"Fuel Pump", "OFF"},
               {"Mags", "OFF"},
               {"Master", "OFF"},
               {"Door ", "CRACK OPEN"}});

    page = emergency->add_page();
    page->add_title("Landing Gear Emergency Extension", black, true);
    add_todos(*page,
              {{"Master", "ON"},
               {"Circuit Breakers", "CHECK"},
               {"Panel Lights", "OFF (DAYTIME)"},
               {"Gear Lights", "CHECK BULBS"},
               {"Airspeed", "< 87 KIAS"},
               {"Gear Selector", "DOWN"},
               {"Manual Extn", "ARM & PULL"},
               {"Yaw Aircraft to Drop Gear", "EXECUTE"},
               {"Gear Indicators ", "3 GREEN "}});

    page = emergency->add_page();
    page->add_title("Gear Up Landing", black, true);
    add_todos(*page, {{"Flaps", "AS DESIRED"}, {"Engine", "SECURE"}});

    page = emergency->add_page();
    page->add_title("Electrical Fire", black, true);
    add_todos(*page,
              {{"Master", "OFF"}, {"Avionics", "OFF"}, {"Fire Extinguisher", "USE"}, {"Land", "AS SOON AS PRACTICAL"}});

    page = emergency->add_page();
    page->add_title("Engine Fire (Ground)", black, true);
    add_todos(*page,
              {{"Starter ", "CRANK"},
               {"Mixture", "ICO"},
               {"Throttle", "OPEN"},
               {"Fuel Selector", "OFF"},
               {"Fire", "EXTINGUISH"}});

    page = emergency->add_page();
    page->add_title("Engine Fire (Flight)", black, true);
    add_todos(*page,
              {{"Fuel Selector", "OFF"},
               {"Throttle", "CLOSED"},
               {"Mixture", "ICO"},
               {"Fuel Pump", "OFF"},
               {"Heater and Defroster", "OFF"},
               {"Master", "OFF"},
               {"Forced Landing", "EXECUTE"}});

    // The references start here: speeds first, then charts, the two power tables and the remaining
    // charts. The chart numbers have gaps, such as the one from 121 to 127, and the tables are
    // placed in that first gap.
    page = references->add_page();
    page->add_title("Reference Speeds", black, true);
    add_todos(*page,
              {{"Vso", "55 KIAS"},
               {"Vs1", "60 KIAS"},
               {"Vx", "78 KIAS"},
               {"Vldmax", "79 KIAS"},
               {"Vy", "90 KIAS"},
               {"Vfe", "103 KIAS"},
               {"Vlo", "107 KIAS"},
               {"Vle", "129 KIAS"},
               {"Va", "118-96 KIAS"},
               {"Vno", "146 KIAS"},
               {"Vne", "183 KIAS"}},
              false);

    // Both ends are included, so this adds six pages, 116 to 121.
    add_chart_pages(*references, 116, 121);

    page = references->add_page();
    page->add_title("POWER SETTING TABLE", black, true);
    page->add_lable("Best Power Mixture", black, 0);
    // The nine columns are one for altitude, two for ISA temperature and two for each of the three
    // power settings. The header and row functions below are written for exactly this number.
    KneeboardTable* table = page->add_table(9, 1);
    add_best_power_cruise_table_header(*table);
    for (size_t i = 0; i < std::size(mBestPower); ++i) {
        const PowerRow& r = mBestPower[i];
        // Every third row closes with a line: indexes 2, 5, 8 and so on. With 18 rows the last
        // index is 17, and 17 % 3 is 2, so the table also ends on a line. Adding or removing a
        // single row would leave it open at the bottom.
        add_best_power_cruise_table_row(*table, i % 3 == 2, r.altitude, r.isa_f, r.isa_c, r.pressures[0],
                                        r.pressures[1], r.pressures[2], r.pressures[3], r.pressures[4]);
    }

    page = references->add_page();
    page->add_title("POWER SETTING TABLE", black, true);
    page->add_lable("Best Economy Mixture", black, 0);
    // Two columns fewer than the best power table, because the 75% group is absent.
    table = page->add_table(7, 1);
    add_best_economy_cruise_table_header(*table);
    // The same grouping by three applies. The 15 rows end at index 14, and 14 % 3 is 2, so this
    // table is closed at the bottom as well.
    for (size_t i = 0; i < std::size(mBestEconomy); ++i) {
        const PowerRow& r = mBestEconomy[i];
        // Stops at pressures[3], because the fifth entry of these rows is a null pointer.
        add_best_economy_cruise_table_row(*table, i % 3 == 2, r.altitude, r.isa_f, r.isa_c, r.pressures[0],
                                          r.pressures[1], r.pressures[2], r.pressures[3]);
    }

    add_chart_pages(*references, 127, 132);
    // The last two ranges skip 133 and 142. A single range from 127 to 145 would ask for images
    // under those numbers too.
    add_chart_pages(*references, 134, 141);
    add_chart_pages(*references, 143, 145);
}

// Adds one page for each image from first to last, both included; when first is greater than last,
// nothing is added. An image file is needed for every number in the range.
void Arrow3KneeboardBuilder::add_chart_pages(KneeboardSection& section, int first, int last) const
{
    for (int number = first; number <= last; ++number) {
        KneeboardPage* page = section.add_page();
        // The title is a single space, so a chart page has a title like the other pages but shows
        // no words above the image.
        page->add_title(" ", Color::black, true);
        // The number goes into the name without padding, so 116 gives "kneeboard/116.png", which
        // image_path then resolves through the files adapter.
        KneeboardImage* image = page->add_image(image_path(mFiles, format_name("kneeboard/%d.png", number)).c_str());
        // The sizes are fractions, 0.89 in width and 0.59 in height, and are the same for every
        // chart whatever the proportions of its image.
        image->set_width_perc(0.89f);
        image->set_height_perc(0.59f);
        image->enable_zoom(true);
    }
}

// Adds five rows, and has to run before the data rows because rows are appended in call order. The
// spans of each row add up to nine.
void Arrow3KneeboardBuilder::add_best_power_cruise_table_header(KneeboardTable& table) const
{
    // Spans of 1 + 2 + 2 + 2 + 2 make nine. Only this row draws the top line, and the next two
    // draw neither top nor bottom, so the first four rows look like one heading block.
    add_header_row(table, {{"", 1}, {"", 2}, {"55% power", 2}, {"65% power", 2}, {"75% power", 2}}, true, false);
    add_header_row(table, {{"Press.", 1}, {"ISA", 2}, {"110BHP", 2}, {"130BHP", 2}, {"150BHP", 2}}, false, false);
    add_header_row(
        table, {{"Alt.", 1}, {"Temperature", 2}, {"100\u00b0F ROP", 2}, {"100\u00b0F ROP", 2}, {"100\u00b0F ROP", 2}},
        false, false);
    // Closes the heading block, which separates it from the row of units and RPM values below.
    add_header_row(table, {{"", 1}, {"", 2}, {"RPM and M.P.", 2}, {"RPM and M.P.", 2}, {"RPM and M.P.", 2}}, false,
                   true);
    // Here the paired groups split into single columns: seven cells of one column and a last one
    // of two, again nine. The 75% group has only 2500 RPM, so that cell keeps the full width of
    // its group.
    add_header_row(
        table,
        {{"Feet", 1}, {"\u00b0F", 1}, {"\u00b0C", 1}, {"2200", 1}, {"2500", 1}, {"2200", 1}, {"2500", 1}, {"2500", 2}},
        false, true);
}

// The pressures arrive in the order of PowerRow::pressures, left to right as in the header.
// closing draws the line below the row. An empty string still makes a cell, which keeps the later
// values under their own headings.
void Arrow3KneeboardBuilder::add_best_power_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude,
                                                             const char* isa_f, const char* isa_c,
                                                             const char* mp_55_2200, const char* mp_55_2500,
                                                             const char* mp_65_2200, const char* mp_65_2500,
                                                             const char* mp_75_2500) const
{
    KneeboardTableRow* row = table.add_row();
    // The braces form a list of const char*, so each argument has to be of that type, and their
    // order here is the column order.
    for (const char* text : {altitude, isa_f, isa_c, mp_55_2200, mp_55_2500, mp_65_2200, mp_65_2500}) {
        row->add_cell(text, 1, 1, false, true, closing, true);
    }
    // Spans two columns to match the last header cell: seven single cells plus two make nine. With
    // a span of one the row would end a column short.
    row->add_cell(mp_75_2500, 2, 1, false, true, closing, true);
}

// The counterpart of the best power header with the 75% group left out, so each row's spans add up
// to seven: 1 + 2 + 2 + 2, or seven single cells in the last row.
void Arrow3KneeboardBuilder::add_best_economy_cruise_table_header(KneeboardTable& table) const
{
    add_header_row(table, {{"", 1}, {"", 2}, {"55% power", 2}, {"65% power", 2}}, true, false);
    add_header_row(table, {{"Press.", 1}, {"ISA", 2}, {"110BHP", 2}, {"130BHP", 2}}, false, false);
    add_header_row(table, {{"Alt.", 1}, {"Temperature", 2}, {"Peak EGT", 2}, {"Peak EGT", 2}}, false, false);
    // This bottom line ends the heading block, and the row after it is ruled off separately, as in
    // the best power table.
    add_header_row(table, {{"", 1}, {"", 2}, {"RPM and M.P.", 2}, {"RPM and M.P.", 2}}, false, true);
    add_header_row(table,
                   {{"Feet", 1}, {"\u00b0F", 1}, {"\u00b0C", 1}, {"2200", 1}, {"2500", 1}, {"2200", 1}, {"2500", 1}},
                   false, true);
}

// Takes four pressures instead of five. All seven cells are one column wide, since both power
// groups have a 2200 and a 2500 RPM column, so no wider last cell is needed.
void Arrow3KneeboardBuilder::add_best_economy_cruise_table_row(KneeboardTable& table, bool closing,
                                                               const char* altitude, const char* isa_f,
                                                               const char* isa_c, const char* mp_55_2200,
                                                               const char* mp_55_2500, const char* mp_65_2200,
                                                               const char* mp_65_2500) const
{
    KneeboardTableRow* row = table.add_row();
    for (const char* text : {altitude, isa_f, isa_c, mp_55_2200, mp_55_2500, mp_65_2200, mp_65_2500}) {
        // The sixth argument is the bottom line, drawn only for a closing row. The top is left
        // off, so the line above a group comes from the row before it or from the header.
        row->add_cell(text, 1, 1, false, true, closing, true);
    }
}

} // namespace ZYR
