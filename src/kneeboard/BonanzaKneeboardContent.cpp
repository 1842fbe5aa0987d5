/*
 * Fills a kneeboard with normal checklists, emergency procedures and reference pages, the last of
 * which are twelve cruise power tables. The cruise figures are kept as ready-made strings in
 * constant arrays at the top, and BuildKneeboard walks them with one index that picks the power
 * line, the temperature condition and the table together. add_cruise_table_header and
 * add_cruise_table_row set the nine-column layout and can also be called from other classes
 * without an object. The figures are printed as they stand, with no arithmetic, so values that
 * appear in more than one place have to be kept equal by hand.
 */
#include "kneeboard/BonanzaKneeboardContent.h"

#include <string>

#include "host/ISimFilesAdapter.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableRow.h"

namespace ZYR {

namespace {

// One printed line of a cruise table. The nine strings must follow the order of the text
// parameters of add_cruise_table_row: altitude, OAT in F and C, rpm, manifold pressure, PPH, GPH,
// TAS, CAS. They are passed on by position, so two swapped strings would still compile and would
// print under the wrong headings. A row with fewer than nine strings compiles too and ends in null
// pointers.
struct CruiseRow {
    // Strings, not numbers, so that entries such as "SL" and "-" fit in and the trailing zero of
    // "15.0" is printed.
    const char* cells[9];
};

// 75% power in the coldest condition, from sea level to 16000 ft in steps of 1000 ft. CAS is above
// TAS in the first three rows, 165 against 159 at sea level, because the cold air is denser than
// standard sea-level air. From 3000 ft up it is the other way round.
const CruiseRow mTable1[17] = {
    {{"SL", "27", "-3", "2500", "23.9", "91.4", "15.2", "159", "165"}},
    {{"1000", "23", "-5", "2500", "23.4", "89.9", "15.0", "159", "163"}},
    {{"2000", "20", "-7", "2500", "22.8", "88.5", "14.7", "159", "160"}},
    {{"3000", "16", "-9", "2500", "22.3", "87.0", "14.5", "159", "158"}},
    {{"4000", "13", "-11", "2500", "21.8", "85.6", "14.2", "159", "156"}},
    {{"5000", "9", "-13", "2500", "21.2", "84.1", "14.0", "159", "154"}},
    {{"6000", "6", "-15", "2500", "20.7", "82.7", "13.8", "159", "152"}},
    {{"7000", "2", "-17", "2500", "20.2", "81.2", "13.5", "159", "149"}},
    {{"8000", "-2", "-19", "2500", "19.6", "79.8", "13.3", "159", "147"}},
    {{"9000", "-5", "-20", "2500", "19.1", "78.3", "13.1", "159", "145"}},
    {{"10000", "-9", "-22", "2500", "18.6", "76.8", "12.8", "159", "142"}},
    {{"11000", "-12", "-24", "2500", "18.1", "75.4", "12.6", "159", "140"}},
    {{"12000", "-16", "-26", "2500", "17.5", "73.9", "12.3", "159", "138"}},
    {{"13000", "-19", "-28", "2500", "17.0", "72.5", "12.1", "159", "136"}},
    {{"14000", "-23", "-30", "2500", "16.5", "71.0", "11.9", "159", "134"}},
    {{"15000", "-26", "-32", "2500", "15.9", "69.6", "11.6", "159", "131"}},
    {{"16000", "-30", "-34", "2500", "15.4", "68.1", "11.4", "159", "129"}},
};
// 75% power on a standard day. TAS and CAS are equal at sea level, 163, and part with height to
// 158 and 124 at 16000 ft. The temperature columns are repeated in mTable5, and up to 14000 ft in
// mTable8 and mTable11, so a correction has to be made in all four.
const CruiseRow mTable2[17] = {
    {{"SL", "63", "17", "2500", "24.6", "91.4", "15.2", "163", "163"}},
    {{"1000", "59", "15", "2500", "24.0", "89.8", "14.9", "163", "161"}},
    {{"2000", "56", "13", "2500", "23.5", "88.2", "14.7", "162", "158"}},
    {{"3000", "52", "11", "2500", "22.9", "86.6", "14.4", "162", "156"}},
    {{"4000", "49", "9", "2500", "22.3", "85.0", "14.1", "162", "153"}},
    {{"5000", "45", "7", "2500", "21.7", "83.4", "13.9", "161", "151"}},
    {{"6000", "42", "5", "2500", "21.2", "81.8", "13.6", "161", "148"}},
    {{"7000", "38", "4", "2500", "20.6", "80.2", "13.4", "161", "146"}},
    {{"8000", "34", "2", "2500", "20.0", "78.7", "13.1", "160", "144"}},
    {{"9000", "31", "0", "2500", "19.4", "77.1", "12.8", "160", "141"}},
    {{"10000", "27", "-2", "2500", "18.9", "75.5", "12.6", "160", "139"}},
    {{"11000", "24", "-4", "2500", "18.3", "73.9", "12.3", "160", "136"}},
    {{"12000", "20", "-6", "2500", "17.7", "72.3", "12.1", "159", "134"}},
    {{"13000", "17", "-8", "2500", "17.1", "70.7", "11.8", "159", "131"}},
    {{"14000", "13", "-10", "2500", "16.6", "69.1", "11.5", "159", "129"}},
    {{"15000", "11", "-12", "2500", "16.0", "67.5", "11.3", "158", "126"}},
    {{"16000", "8", "-14", "2500", "15.4", "65.9", "11.0", "158", "124"}},
};
// 75% power in the hottest condition. Warm air is thinner, so CAS is below TAS from the first row
// on, 161 against 166. Fuel flow starts at the same 91.4 PPH as in the two colder tables but drops
// further, to 63.7 at 16000 ft against 68.1 and 65.9.
const CruiseRow mTable3[17] = {
    {{"SL", "100", "38", "2500", "25.1", "91.4", "15.2", "166", "161"}},
    {{"1000", "96", "36", "2500", "24.5", "89.7", "14.9", "165", "158"}},
    {{"2000", "93", "34", "2500", "23.9", "87.9", "14.6", "165", "155"}},
    {{"3000", "89", "32", "2500", "23.3", "86.2", "14.3", "164", "153"}},
    {{"4000", "86", "30", "2500", "22.7", "84.5", "14.0", "164", "150"}},
    {{"5000", "82", "28", "2500", "22.1", "82.7", "13.7", "163", "147"}},
    {{"6000", "79", "26", "2500", "21.5", "81.0", "13.4", "162", "144"}},
    {{"7000", "75", "24", "2500", "20.9", "79.3", "13.1", "162", "141"}},
    {{"8000", "71", "22", "2500", "20.2", "77.6", "12.8", "161", "138"}},
    {{"9000", "68", "20", "2500", "19.6", "75.8", "12.6", "160", "136"}},
    {{"10000", "64", "18", "2500", "19.0", "74.1", "12.3", "160", "133"}},
    {{"11000", "61", "16", "2500", "18.4", "72.4", "12.0", "159", "130"}},
    {{"12000", "57", "14", "2500", "17.8", "70.6", "11.7", "158", "127"}},
    {{"13000", "53", "12", "2500", "17.2", "68.9", "11.4", "158", "124"}},
    {{"14000", "49", "10", "2500", "16.6", "67.2", "11.1", "157", "122"}},
    {{"15000", "45", "8", "2500", "16.0", "65.4", "10.8", "157", "119"}},
    {{"16000", "42", "6", "2500", "15.4", "63.7", "10.5", "156", "116"}},
};
// 65% power, cold. The temperature columns are those of mTable1. The two fuel flow columns are the
// same quantity in pounds and gallons at about 6 pounds per gallon: 80.0 / 6 = 13.3 at sea level.
// Edit them together.
const CruiseRow mTable4[17] = {
    {{"SL", "27", "-3", "2300", "23.3", "80.0", "13.3", "150", "156"}},
    {{"1000", "23", "-5", "2300", "22.8", "78.9", "13.1", "150", "154"}},
    {{"2000", "20", "-7", "2300", "22.3", "77.7", "12.9", "150", "152"}},
    {{"3000", "16", "-9", "2300", "21.9", "76.6", "12.7", "150", "149"}},
    {{"4000", "13", "-11", "2300", "21.4", "75.5", "12.6", "150", "147"}},
    {{"5000", "9", "-13", "2300", "20.9", "74.3", "12.4", "149", "145"}},
    {{"6000", "6", "-15", "2300", "20.4", "73.2", "12.2", "149", "143"}},
    {{"7000", "2", "-17", "2300", "19.9", "72.1", "12.0", "149", "141"}},
    {{"8000", "-2", "-19", "2300", "19.4", "71.0", "11.8", "149", "138"}},
    {{"9000", "-5", "-20", "2300", "19.0", "69.8", "11.6", "149", "136"}},
    {{"10000", "-9", "-22", "2300", "18.5", "68.7", "11.4", "149", "134"}},
    {{"11000", "-12", "-24", "2300", "18.0", "67.6", "11.2", "149", "132"}},
    {{"12000", "-16", "-26", "2300", "17.5", "66.4", "11.1", "148", "130"}},
    {{"13000", "-19", "-28", "2300", "17.0", "65.3", "10.9", "148", "128"}},
    {{"14000", "-23", "-30", "2300", "16.6", "64.2", "10.7", "148", "125"}},
    {{"15000", "-26", "-32", "2300", "16.1", "63.0", "10.5", "148", "123"}},
    {{"16000", "-30", "-34", "2300", "15.6", "61.9", "10.3", "148", "121"}},
};
// 65% power on a standard day. This is entry 4 of mTables: 4 / 3 = 1 picks the 2300 RPM power line
// and 4 % 3 = 1 the standard day condition.
const CruiseRow mTable5[17] = {
    {{"SL", "63", "17", "2300", "23.9", "80.0", "13.3", "154", "153"}},
    {{"1000", "59", "15", "2300", "23.4", "78.8", "13.1", "154", "151"}},
    {{"2000", "56", "13", "2300", "22.8", "77.5", "12.9", "153", "148"}},
    {{"3000", "52", "11", "2300", "22.3", "76.2", "12.7", "153", "146"}},
    {{"4000", "49", "9", "2300", "21.8", "75.0", "12.5", "152", "144"}},
    {{"5000", "45", "7", "2300", "21.2", "73.8", "12.3", "152", "141"}},
    {{"6000", "42", "5", "2300", "20.7", "72.5", "12.1", "151", "139"}},
    {{"7000", "38", "4", "2300", "20.2", "71.2", "11.9", "151", "136"}},
    {{"8000", "34", "2", "2300", "19.6", "70.0", "11.7", "150", "134"}},
    {{"9000", "31", "0", "2300", "19.1", "68.8", "11.4", "150", "132"}},
    {{"10000", "27", "-2", "2300", "18.6", "67.5", "11.2", "150", "129"}},
    {{"11000", "24", "-4", "2300", "18.1", "66.2", "11.0", "149", "127"}},
    {{"12000", "20", "-6", "2300", "17.5", "65.0", "10.8", "149", "124"}},
    {{"13000", "17", "-8", "2300", "17.0", "63.8", "10.6", "148", "122"}},
    {{"14000", "13", "-10", "2300", "16.5", "62.5", "10.4", "148", "120"}},
    {{"15000", "11", "-12", "2300", "15.9", "61.2", "10.2", "147", "117"}},
    {{"16000", "8", "-14", "2300", "15.4", "60.0", "10.0", "147", "115"}},
};
// 65% power, hot. The 16000 ft row has dashes where there are no figures. The row must stay, since
// the print loop runs over 17 rows: if it were left out, the array would still have 17 elements
// and the last would hold null pointers.
const CruiseRow mTable6[17] = {
    {{"SL", "100", "38", "2300", "24.5", "80.0", "13.3", "156", "151"}},
    {{"1000", "96", "36", "2300", "23.9", "78.7", "13.1", "155", "148"}},
    {{"2000", "93", "34", "2300", "23.4", "77.4", "12.9", "155", "146"}},
    {{"3000", "89", "32", "2300", "22.8", "76.0", "12.6", "154", "143"}},
    {{"4000", "86", "30", "2300", "22.3", "74.7", "12.4", "154", "141"}},
    {{"5000", "82", "28", "2300", "21.7", "73.4", "12.2", "153", "138"}},
    {{"6000", "79", "26", "2300", "21.1", "72.1", "12.0", "152", "136"}},
    {{"7000", "75", "24", "2300", "20.6", "70.8", "11.8", "152", "133"}},
    {{"8000", "71", "22", "2300", "20.0", "69.4", "11.5", "151", "131"}},
    {{"9000", "68", "20", "2300", "19.5", "68.1", "11.3", "151", "128"}},
    {{"10000", "64", "18", "2300", "18.9", "66.8", "11.1", "150", "126"}},
    {{"11000", "61", "16", "2300", "18.3", "65.5", "10.9", "149", "123"}},
    {{"12000", "57", "14", "2300", "17.8", "64.2", "10.7", "149", "121"}},
    {{"13000", "53", "12", "2300", "17.2", "62.8", "10.4", "148", "118"}},
    {{"14000", "49", "10", "2300", "16.7", "61.5", "10.2", "148", "116"}},
    {{"15000", "45", "8", "2300", "16.1", "60.2", "10.0", "147", "113"}},
    {{"16000", "-", "-", "-", "-", "-", "-", "-", "-"}},
};
// 55% power, cold. The figures reach 16000 ft here, while the two warmer tables for this power
// stop at 14000 and 13000 ft. Sea-level fuel flow is 68.8 PPH in all three.
const CruiseRow mTable7[17] = {
    {{"SL", "27", "-3", "2100", "23.0", "68.8", "11.5", "140", "145"}},
    {{"1000", "23", "-5", "2100", "22.5", "68.0", "11.4", "140", "143"}},
    {{"2000", "20", "-7", "2100", "22.1", "67.1", "11.2", "139", "141"}},
    {{"3000", "16", "-9", "2100", "21.6", "66.3", "11.1", "139", "138"}},
    {{"4000", "13", "-11", "2100", "21.1", "65.5", "10.9", "139", "136"}},
    {{"5000", "9", "-13", "2100", "20.7", "64.7", "10.8", "138", "134"}},
    {{"6000", "6", "-15", "2100", "20.2", "63.9", "10.7", "138", "132"}},
    {{"7000", "2", "-17", "2100", "19.8", "63.0", "10.5", "138", "130"}},
    {{"8000", "-2", "-19", "2100", "19.3", "62.2", "10.4", "138", "128"}},
    {{"9000", "-5", "-20", "2100", "18.8", "61.4", "10.3", "137", "125"}},
    {{"10000", "-9", "-22", "2100", "18.4", "60.5", "10.1", "137", "123"}},
    {{"11000", "-12", "-24", "2100", "17.9", "59.7", "10.0", "137", "121"}},
    {{"12000", "-16", "-26", "2100", "17.4", "58.9", "9.9", "136", "119"}},
    {{"13000", "-19", "-28", "2100", "17.0", "58.1", "9.7", "136", "117"}},
    {{"14000", "-23", "-30", "2100", "16.5", "57.2", "9.6", "136", "114"}},
    {{"15000", "-26", "-32", "2100", "16.1", "56.4", "9.4", "135", "112"}},
    {{"16000", "-30", "-34", "2100", "15.6", "55.6", "9.3", "135", "110"}},
};
// 55% power on a standard day, with no figures for 15000 and 16000 ft. The dashes are strings like
// the figures and are printed through add_cruise_table_row with no special case.
const CruiseRow mTable8[17] = {
    {{"SL", "63", "17", "2100", "23.6", "68.8", "11.5", "143", "143"}},
    {{"1000", "59", "15", "2100", "23.1", "68.0", "11.4", "143", "141"}},
    {{"2000", "56", "13", "2100", "22.6", "67.2", "11.2", "142", "139"}},
    {{"3000", "52", "11", "2100", "22.1", "66.4", "11.1", "142", "136"}},
    {{"4000", "49", "9", "2100", "21.7", "65.7", "11.0", "142", "134"}},
    {{"5000", "45", "7", "2100", "21.2", "64.9", "10.9", "142", "132"}},
    {{"6000", "42", "5", "2100", "20.7", "64.1", "10.7", "141", "130"}},
    {{"7000", "38", "4", "2100", "20.2", "63.3", "10.6", "141", "128"}},
    {{"8000", "34", "2", "2100", "19.7", "62.5", "10.5", "141", "125"}},
    {{"9000", "31", "0", "2100", "19.2", "61.7", "10.3", "140", "123"}},
    {{"10000", "27", "-2", "2100", "18.7", "60.9", "10.2", "140", "121"}},
    {{"11000", "24", "-4", "2100", "18.3", "60.2", "10.1", "140", "119"}},
    {{"12000", "20", "-6", "2100", "17.8", "59.4", "10.0", "140", "116"}},
    {{"13000", "17", "-8", "2100", "17.3", "58.6", "9.8", "139", "114"}},
    {{"14000", "13", "-10", "2100", "16.8", "57.8", "9.7", "139", "112"}},
    {{"15000", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {{"16000", "-", "-", "-", "-", "-", "-", "-", "-"}},
};
// 55% power, hot, with figures up to 13000 ft. Within one power setting the sea-level manifold
// pressure rises from cold to hot, here 23.0, 23.6 and 24.2 over the three tables, which helps to
// spot tables that were swapped.
const CruiseRow mTable9[17] = {
    {{"SL", "100", "38", "2100", "24.2", "68.8", "11.5", "145", "140"}},
    {{"1000", "96", "36", "2100", "23.7", "68.0", "11.4", "145", "138"}},
    {{"2000", "93", "34", "2100", "23.2", "67.2", "11.2", "144", "135"}},
    {{"3000", "89", "32", "2100", "22.7", "66.4", "11.1", "144", "133"}},
    {{"4000", "86", "30", "2100", "22.2", "65.6", "10.9", "143", "131"}},
    {{"5000", "82", "28", "2100", "21.7", "64.8", "10.8", "143", "128"}},
    {{"6000", "79", "26", "2100", "21.2", "64.0", "10.7", "142", "126"}},
    {{"7000", "75", "24", "2100", "20.7", "63.2", "10.5", "142", "124"}},
    {{"8000", "71", "22", "2100", "20.2", "62.4", "10.4", "141", "122"}},
    {{"9000", "68", "20", "2100", "19.7", "61.6", "10.3", "141", "119"}},
    {{"10000", "64", "18", "2100", "19.2", "60.8", "10.1", "140", "117"}},
    {{"11000", "61", "16", "2100", "18.7", "60.0", "10.0", "140", "115"}},
    {{"12000", "57", "14", "2100", "18.2", "59.2", "9.8", "139", "112"}},
    {{"13000", "53", "12", "2100", "17.7", "58.4", "9.7", "139", "110"}},
    {{"14000", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {{"15000", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {{"16000", "-", "-", "-", "-", "-", "-", "-", "-"}},
};
// 45% power, cold, at the same 2100 rpm as the 55% tables, so the rpm column does not tell the two
// groups apart. Manifold pressure does: 20.4 at sea level against 23.0 in mTable7. TAS rises with
// height here, from 127 to 135, while in mTable7 it falls from 140 to 135.
const CruiseRow mTable10[17] = {
    {{"SL", "27", "-3", "2100", "20.4", "57.6", "9.6", "127", "132"}},
    {{"1000", "23", "-5", "2100", "20.1", "57.5", "9.6", "128", "131"}},
    {{"2000", "20", "-7", "2100", "19.8", "57.4", "9.6", "128", "129"}},
    {{"3000", "16", "-9", "2100", "19.5", "57.2", "9.5", "128", "128"}},
    {{"4000", "13", "-11", "2100", "19.1", "57.1", "9.5", "129", "126"}},
    {{"5000", "9", "-13", "2100", "18.8", "57.0", "9.5", "130", "125"}},
    {{"6000", "6", "-15", "2100", "18.5", "56.9", "9.5", "130", "124"}},
    {{"7000", "2", "-17", "2100", "18.2", "56.7", "9.5", "130", "122"}},
    {{"8000", "-2", "-19", "2100", "17.9", "56.6", "9.4", "131", "121"}},
    {{"9000", "-5", "-20", "2100", "17.6", "56.5", "9.4", "132", "120"}},
    {{"10000", "-9", "-22", "2100", "17.3", "56.4", "9.4", "132", "118"}},
    {{"11000", "-12", "-24", "2100", "17.0", "56.2", "9.4", "132", "117"}},
    {{"12000", "-16", "-26", "2100", "16.6", "56.1", "9.4", "133", "116"}},
    {{"13000", "-19", "-28", "2100", "16.3", "56.0", "9.4", "134", "114"}},
    {{"14000", "-23", "-30", "2100", "16.0", "55.9", "9.3", "134", "113"}},
    {{"15000", "-26", "-32", "2100", "15.7", "55.7", "9.3", "134", "111"}},
    {{"16000", "-30", "-34", "2100", "15.4", "55.6", "9.3", "135", "110"}},
};
// 45% power on a standard day. TAS and CAS both start at 130 and have moved to 136 and 110 at
// 14000 ft, the last row with figures.
const CruiseRow mTable11[17] = {
    {{"SL", "63", "17", "2100", "20.8", "57.6", "9.6", "130", "130"}},
    {{"1000", "59", "15", "2100", "20.5", "57.5", "9.6", "130", "129"}},
    {{"2000", "56", "13", "2100", "20.2", "57.5", "9.6", "131", "127"}},
    {{"3000", "52", "11", "2100", "19.9", "57.4", "9.6", "131", "126"}},
    {{"4000", "49", "9", "2100", "19.6", "57.3", "9.6", "132", "124"}},
    {{"5000", "45", "7", "2100", "19.3", "57.2", "9.6", "132", "123"}},
    {{"6000", "42", "5", "2100", "19.0", "57.2", "9.6", "133", "121"}},
    {{"7000", "38", "4", "2100", "18.6", "57.1", "9.6", "133", "120"}},
    {{"8000", "34", "2", "2100", "18.3", "57.0", "9.6", "133", "119"}},
    {{"9000", "31", "0", "2100", "18.0", "57.0", "9.6", "134", "117"}},
    {{"10000", "27", "-2", "2100", "17.7", "56.9", "9.6", "134", "116"}},
    {{"11000", "24", "-4", "2100", "17.4", "56.8", "9.6", "135", "114"}},
    {{"12000", "20", "-6", "2100", "17.1", "56.7", "9.6", "135", "113"}},
    {{"13000", "17", "-8", "2100", "16.8", "56.7", "9.6", "136", "111"}},
    {{"14000", "13", "-10", "2100", "16.5", "56.6", "9.6", "136", "110"}},
    {{"15000", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {{"16000", "-", "-", "-", "-", "-", "-", "-", "-"}},
};
// 45% power, hot. The figures end at 12000 ft, the lowest limit of the twelve tables, and four
// rows of dashes follow. Fuel flow does not change with height: the rows with figures all show
// 57.6 PPH, which is 57.6 / 6 = 9.6 GPH.
const CruiseRow mTable12[17] = {
    {{"SL", "100", "38", "2100", "21.2", "57.6", "9.6", "132", "127"}},
    {{"1000", "96", "36", "2100", "20.9", "57.6", "9.6", "132", "126"}},
    {{"2000", "93", "34", "2100", "20.6", "57.6", "9.6", "133", "124"}},
    {{"3000", "89", "32", "2100", "20.3", "57.6", "9.6", "134", "123"}},
    {{"4000", "86", "30", "2100", "20.0", "57.6", "9.6", "134", "122"}},
    {{"5000", "82", "28", "2100", "19.7", "57.6", "9.6", "134", "120"}},
    {{"6000", "79", "26", "2100", "19.4", "57.6", "9.6", "135", "119"}},
    {{"7000", "75", "24", "2100", "19.1", "57.6", "9.6", "136", "118"}},
    {{"8000", "71", "22", "2100", "18.8", "57.6", "9.6", "136", "116"}},
    {{"9000", "68", "20", "2100", "18.5", "57.6", "9.6", "136", "115"}},
    {{"10000", "64", "18", "2100", "18.2", "57.6", "9.6", "137", "114"}},
    {{"11000", "61", "16", "2100", "17.9", "57.6", "9.6", "138", "112"}},
    {{"12000", "57", "14", "2100", "17.6", "57.6", "9.6", "138", "111"}},
    {{"13000", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {{"14000", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {{"15000", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {{"16000", "-", "-", "-", "-", "-", "-", "-", "-"}},
};

// Indexed with t / 3, so each line serves three tables in a row: the first goes with mTable1 to
// mTable3, the last with mTable10 to mTable12. The rpm in a line must agree with the rpm column of
// its three tables; nothing in the code compares them.
const char* const mPowerLines[] = {
    "75% MAX CONTINUOUS POWER (OR FULL THROTTLE) 2500 RPM - 3200 POUNDS",
    "65% MAX CONTINUOUS POWER (OR FULL THROTTLE) 2300 RPM - 3200 POUNDS",
    "55% MAX CONTINUOUS POWER (OR FULL THROTTLE) 2100 RPM - 3200 POUNDS",
    "45% MAX CONTINUOUS POWER (OR FULL THROTTLE) 2100 RPM - 3200 POUNDS",
};

// Indexed with t % 3. The two offsets are the same step in both scales, 20 x 9 / 5 = 36. In the
// tables this takes sea level from 63 F and 17 C on the standard day to 27 F and -3 C in the cold
// condition. The degree mark is U+2070, a superscript zero, so a search for the usual degree sign
// does not find these texts.
const char* const mConditions[] = {
    "ISA -36\u2070 F (-20\u2070 C)",
    "STANDARD DAY (ISA)",
    "ISA + 36\u2070 F (+20\u2070 C)",
};

// Power line by power line, condition by condition.
const CruiseRow* const mTables[12] = {mTable1, mTable2, mTable3, mTable4,  mTable5,  mTable6,
                                      mTable7, mTable8, mTable9, mTable10, mTable11, mTable12};

} // namespace

// with_transponder_items decides about two checklist entries, one on the takeoff page and one
// after landing. The rest of the content is the same for both values.
BonanzaKneeboardContent::BonanzaKneeboardContent(const ISimFilesAdapter& files, bool with_transponder_items)
    : mFiles(files)
    , mWithTransponderItems(with_transponder_items)
{
}

// Adds a chart with one fixed height and zoom enabled, so that the chart pages look alike. It
// works without an object, which is why files comes in as a parameter and is not read from mFiles.
void BonanzaKneeboardContent::add_image(KneeboardPage& page, const ISimFilesAdapter& files, const char* name)
{
    // c_str() is used within the same statement, since the string behind it may be a temporary
    // that ends there.
    KneeboardImage* image = page.add_image(image_path(files, name).c_str());
    image->set_height_perc(0.7f);
    image->enable_zoom(true);
}

// Titles, labels and lists go to the page that was assigned last, so the statements have to stay
// in reading order. Nothing already in the kneeboard is removed.
void BonanzaKneeboardContent::BuildKneeboard(Kneeboard& kneeboard) const
{
    const ISimFilesAdapter& files = mFiles;
    const bool with_transponder_items = mWithTransponderItems;
    const Color& black = Color::black;
    // Used for CAUTION and WARNING titles and for the text that belongs to them; NOTE blocks stay
    // black. Give a new warning this colour in both calls.
    const Color& warning = Color::darkred;

    // The three sections are added up front and filled one after the other further down. Their
    // pointers therefore have to stay valid while more sections are added to the kneeboard.
    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);
    KneeboardSection* emergency = kneeboard.add_section("Emergency", Color::paperwhite);
    emergency->set_border_color(Color::darkorange);
    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);

    KneeboardPage* page = normal->add_page();
    page->add_title("BEFORE STARTING", black, true);
    // All switches are turned off before the battery and alternator come on, and the landing gear
    // lights are checked after that, because they need electrical power to light up.
    add_todos(*page,
              {{"Seats", "POSITION AND LOCK"},
               {"Seat Backs", "UPRIGHT"},
               {"Parking Brake", "SET"},
               {"Seat Belts and Shoulder Harnesses", "FASTEN AND ADJUST"},
               {"All Switches", "OFF"},
               {"Circuit Breakers", "IN"},
               {"Landing Gear Handle", "DOWN"},
               {"Cowl Flaps", "OPEN"},
               {"Flight Controls", "FREE AND CORRECT"},
               {"Fuel Selector Valve", "FULLEST TANK"},
               {"Battery and Alternator Switch", "ON"},
               {"Fuel Quantity Indicators", "CHECK"},
               {"Landing Gear Position Lights", "CHECK"}});
    page->add_title("WARNING", warning, false);
    page->add_lable("Do not take off if gages indicate in yellow arc or with less than 13 gallons in each tank.",
                    warning, 2);

    page = normal->add_page();
    page->add_title("STARTING", black, true);
    page->add_title("CAUTION", warning, false);
    page->add_lable("Vernier-type engine controls should not be rotated clockwise after being advanced to the full "
                    "forward position.",
                    warning, 3);
    // The start is spread over two lists with a note in between. The throttle is fully open for
    // the fuel pump step at the head of the next list, which then brings it back to 1/2 inch
    // before the start switch is used. Swapping the lists would leave the throttle open at the
    // start.
    add_todos(*page, {{"Mixture", "FULL RICH"}, {"Propeller", "HIGH RPM"}, {"Throttle", "FULL OPEN"}});
    page->add_title("NOTE", black, false);
    // A hot engine is an exception to the list that follows, as the pump stays off. The note
    // therefore has to come before the entry that turns the pump on.
    page->add_lable("When starting a hot engine in high ambient temperatures, leave the auxiliary fuel pump off, open "
                    "the throttle half way and crank the engine with the mixture in idle cut-off, advancing it "
                    "slowly once the engine fires.",
                    black, 4);
    add_todos(*page,
              {{"Auxiliary Fuel Pump", "ON (until fuel flow), then OFF"},
               {"Throttle", "OPEN 1/2 INCH"},
               {"Magneto/Start Switch", "START"}});
    page->add_title("CAUTION", warning, false);
    page->add_lable("Do not engage starter for more than 30-seconds in any 4-minute time period.", warning, 2);
    page->add_title("NOTE", black, false);
    page->add_lable("After an overprime, set the mixture to idle cut-off, open the throttle fully and crank the "
                    "engine; retard the throttle and enrich the mixture as soon as it fires.",
                    black, 3);

    page = normal->add_page();
    page->add_title("AFTER STARTING", black, true);
    add_todos(*page,
              {{"Throttle", "1000 TO 1200 RPM"},
               {"Oil Pressure", "CHECK"},
               {"Starter Energized Light", "CHECK OUT"},
               {"Alternator", "CHECK"},
               {"Avionics", "ON"},
               {"Lights", "AS REQUIRED"}});
    page->add_title("CAUTION", warning, false);
    // Covers the case where the starter light entry in the list above cannot be judged because the
    // light does not work. The ammeter then takes its place.
    page->add_lable("If starter energized light is inoperative, the ammeter indication should be less than 25% of "
                    "full charge at 1000 to 1200 RPM within two minutes. If not, turn off the battery and "
                    "alternator switches and do not take off.",
                    warning, 4);
    add_todos(*page, {{"Ammeter", "CHECK"}, {"Flight Instruments", "SET"}});
    page->add_title("TAXI", black, true);
    add_todos(*page, {{"Brakes", "CHECK"}, {"Instruments", "CHECK IN TURNS"}});
    page->add_title("CAUTION", warning, false);
    // The Celsius value is the rounded conversion: (75 - 32) x 5 / 9 = 23.9. The limit equals the
    // top of the 1000 to 1200 RPM range set after starting, and it has to be met before the 1700
    // RPM check on the next page.
    page->add_lable("Do not operate engine above 1200 RPM until oil temperature reaches 75\u2070 F (24\u2070 C).",
                    warning, 2);

    page = normal->add_page();
    page->add_title("BEFORE TAKEOFF", black, true);
    // Throttle stands twice, 1700 RPM for the magneto and propeller checks and 1000 RPM after
    // them. The order of the entries matters, and Trim has to stay last because the labels below
    // belong to it.
    add_todos(*page,
              {{"Seats Belts and Shoulder Harnesses", "CHECK"},
               {"Parking Brake", "SET"},
               {"Doors", "CLOSED AND LOCKED"},
               {"Flight Controls", "CHECK"},
               {"Flight Instruments", "CHECK AND SET"},
               {"Fuel Selector Valve", "FULLEST TANK"},
               {"Mixture", "FULL RICH"},
               {"Throttle", "1700 RPM"},
               {"Magnetos", "CHECK"},
               {"Propeller", "EXERCISE"},
               {"Throttle", "1000 RPM"},
               {"Trim", "SET"}});
    // This label and the next are sub-items of the Trim entry, written as plain labels and
    // indented with spaces.
    page->add_lable("   a. Aileron - NEUTRAL", black, 0);
    page->add_lable("   b. Elevator - 0\u2070 (3\u2070 nose up if only front seats are occupied)", black, 0);
    // The same checklist goes on after the trim details. The parking brake was set near the top of
    // the page and held the airplane during the engine checks, so its release is the final entry.
    add_todos(*page,
              {{"Flaps", "CHECK AND SET"},
               {"Cowl Flaps", "OPEN"},
               {"Avionics", "SET"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Lights", "AS REQUIRED"},
               {"Parking Brake", "RELEASE"}});

    page = normal->add_page();
    page->add_title("TAKEOFF", black, true);
    // The entry has a call of its own ahead of the main list, so the other takeoff items need no
    // second version for the case without it.
    if (with_transponder_items) {
        add_todos(*page, {{"Transponder", "ALT"}});
    }
    add_todos(*page,
              {{"Power", "SET TAKE-OF POWER"},
               {"Airspeed", "ROTATE AT 72 KTS"},
               {"Landing Gear", "RETRACT"},
               {"Airspeed", "ESTABLISH CLIMB SPEED"}});
    page->add_title("CLIMB", black, true);
    page->add_lable("Maximum Continuous Power: Full Throttle at 2700 RPM", black, 0);
    page->add_lable("Cruise Climb Power: 25 in. Hg at 2500 RPM", black, 0);
    add_todos(*page, {{"Mixture", "LEAN TO FUEL FLOW"}, {"Cowl Flaps", "AS REQUIRED"}, {"Engine Gages", "MONITOR"}});
    page->add_title("CRUISE", black, true);
    // Points to the section by its name. If the "References" title or the cruise pages at the end
    // of this method are renamed or moved, this text has to follow.
    page->add_lable("See Cruise Charts in REFERENCES Section", black, 0);
    add_todos(
        *page,
        {{"Cowl Flaps", "CLOSED"}, {"Power", "SET"}, {"Mixture", "LEAN"}, {"Fuel Selector Valve", "AS REQUIRED"}});

    page = normal->add_page();
    page->add_title("DESCENT", black, true);
    add_todos(*page, {{"Altimeter", "SET"}, {"Cowl Flaps", "CLOSED"}, {"Power", "AS REQUIRED"}});
    page->add_lable("Avoid prolonged idle settings: keep the cylinder heads warm.", black, 0);
    add_todos(*page, {{"Mixture", "ENRICH AS REQUIRED"}});
    page->add_title("BEFORE LANDING", black, true);
    // The 154 KTS limits for approach flaps and landing gear are repeated on the reference speeds
    // page. Full flaps have a lower limit there, 123 KIAS, which this list does not mention.
    add_todos(*page,
              {{"Seat Belts and Shoulder Harnesses", "FASTENED"},
               {"Fuel Selector Valve", "FULLEST TANK"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Mixture", "FULL RICH"},
               {"Flaps", "APPROACH BELOW 154 KTS"},
               {"Landing Gear", "DOWN BELOW 154 KTS"},
               {"Landing Gear Position Lights", "CHECK"},
               {"Propeller", "HIGH RPM"}});

    page = normal->add_page();
    page->add_title("BALKED LANDING", black, true);
    add_todos(*page,
              {{"Power", "FULL THROTTLE, 2700 RPM"},
               {"Airspeed", "ESTABLISH 83 KTS"},
               {"Flaps", "UP"},
               {"Landing Gear", "RETRACT"},
               {"Cowl Flaps", "OPEN"}});
    page->add_title("AFTER LANDING", black, true);
    add_todos(*page,
              {{"Landing and Taxi Lights", "AS REQUIRED"}, {"Flaps", "UP"}, {"Trim", "SET"}, {"Cowl Flaps", "OPEN"}});
    // Counterpart of the ALT entry on the takeoff page. Both blocks test the same flag, so a
    // kneeboard has both entries or neither.
    if (with_transponder_items) {
        add_todos(*page, {{"Transponder", "Standby"}});
    }
    page->add_title("SHUTDOWN", black, true);
    // The parking brake is set first and released again under the last entry, once chocks hold the
    // wheels.
    add_todos(*page,
              {{"Parking Brake", "SET"},
               {"Electrical and Avionics Equipment", "OFF"},
               {"Throttle", "CLOSED"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Magneto/Start Switch", "OFF"},
               {"Battery and Alternator Switch", "OFF"},
               {"Control Lock", "INSTALL"},
               {"Wheel Chocks", "INSTALL IF REQUIRED (then parking brake release)"}});

    page = emergency->add_page();
    page->add_title("EMERGENCY AIRSPEEDS (3400 LBS)", black, true);
    // These speeds come back on the pages that follow: 154 in the emergency descent, 105 in the
    // glide entries and 83 in the landing without power. They are separate strings, so a new value
    // has to be entered in each place. The trailing false is passed for the two lists of speeds in
    // this method and not for the checklists of actions.
    add_todos(
        *page,
        {{"Emergency Descent", "154KTS"}, {"Maximum Glide Range", "105KTS"}, {"Emeregncy Landing Approach", "83KTS"}},
        false);
    // The last argument of add_lable runs from 0 for short lines up to the 8 used for this
    // paragraph, the longest text in the method. Look at it again when the text grows or shrinks.
    page->add_lable("The procedures that follow are the steps to take in the emergencies that may arise. Know them "
                    "by heart: there is little time to read a checklist when the engine fails or a fire breaks out. "
                    "Fly the airplane first, then work through the list as altitude and time allow, and land as "
                    "soon as possible when the cause of the trouble remains unknown.",
                    black, 8);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE DURING TAKE-OFF ROLL", black, true);
    add_todos(*page,
              {{"Throttle", "CLOSED"},
               {"Braking", "MAXIMUM"},
               {"Fuel Selector Valve", "OFF"},
               {"Battery and Alternator Switch", "OFF"}});
    page->add_title("ENGINE FAILURE IN FLIGHT", black, true);
    page->add_lable("Land straight ahead unless the height allows the steps below.", black, 1);
    add_todos(*page,
              {{"Fuel Selector Valve", "OTHER TANK"},
               {"Auxiliary Fuel Pump", "ON"},
               {"Mixture", "FULL RICH"},
               {"Magnetos", "CHECK LEFT, RIGHT, BOTH"}});
    page->add_title("NOTE", black, true);
    page->add_lable("The most probable causes of an engine failure are fuel starvation and a failure of the engine "
                    "driven fuel pump.",
                    black, 2);
    // Divides the page into two stages. The steps above try to get the engine running again; those
    // below assume that it stays stopped and use the glide speed of 105 KTS.
    page->add_lable("If no restart:", black, 1);
    add_todos(*page, {{"Landing site", "SELECT MOST FAVOURITE"}, {"Airspeed", "105 KTS"}});
    page->add_lable("Extend the landing gear on a smooth, firm field; keep it up on rough or soft terrain.", black, 2);

    page = emergency->add_page();
    page->add_title("ENGINE DISCREPANCY CHECKS", black, true);
    add_todos(*page, {{"Engine Gages", "CHECK"}, {"Mixture", "ADJUST"}});
    page->add_title("LOSS OF ENGINE POWER", black, true);
    add_todos(*page, {{"Fuel Flow Gage", "CHECK"}});
    // Conditions and their steps are written as labels here because add_todos takes pairs of item
    // and action. Three spaces indent the condition and six its steps, so keep the spaces when
    // editing.
    page->add_lable("   If fuel flow is abnormally low:", black, 0);
    page->add_lable("      a. Mixture - FULL RICH", black, 0);
    page->add_lable("      b. Auxiliary Fuel Pump - ON", black, 0);
    page->add_lable("      (then OFF if performance does not improve in a few moments)", black, 0);
    add_todos(*page, {{"Fuel Quantity Indicator", "CHECK tank in use"}});
    page->add_lable("   If fuel tank in use is empty:", black, 0);
    page->add_lable("      Fuel Tank Selector Valve - SELECT OTHER FUEL TANK", black, 0);
    page->add_title("AIR START PROCEDURE", black, true);
    add_todos(*page,
              {{"Fuel Selector Valve", "FULLEST TANK"},
               {"Mixture", "FULL RICH"},
               {"Throttle", "FORWARD 1/2 INCH"},
               {"Auxiliary Fuel Pump", "ON until power is regained, then OFF"}});
    // An exception to the fuel pump entry, which is the last one in the list above. An entry added
    // after the pump would separate the two.
    page->add_lable("   (Leave on if engine driven fuel pump is inoperative)", black, 0);
    add_todos(*page, {{"Magnetos", "CHECK BOTH"}, {"Starter", "ENGAGE if propeller stopped"}});

    page = emergency->add_page();
    page->add_title("ENGINE FIRE IN FLIGHT", black, true);
    add_todos(*page,
              {{"Mixture", "IDLE CUT-OFF"},
               {"Fuel Selector Valve", "OFF"},
               {"Battery and Alternator Switch", "OFF"},
               {"Cabin Heat and Defroster", "OFF"},
               {"Forced Landing", "EXECUTE"}});
    page->add_title("ENGINE FIRE ON THE GROUND", black, true);
    // The fuel is shut off as in the list for a fire in flight, but on the ground the starter
    // keeps turning the engine while this is done.
    add_todos(*page,
              {{"Starter", "CONTINUE CRANKING"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Fuel Selector Valve", "OFF"},
               {"Fire", "EXTINGUISH"}});
    page->add_title("EMERGENCY DESCENT", black, true);
    // Gear down and high rpm add drag for a fast descent. The glide configuration on the next page
    // is the opposite, with gear up and low rpm to keep drag small, so do not align the two lists.
    add_todos(
        *page,
        {{"Power", "IDLE"}, {"Propeller", "HIGH RPM"}, {"Landing Gear", "DOWN"}, {"Airspeed", "ESTABLISH 154 KTS"}});

    page = emergency->add_page();
    page->add_title("MAXIMUM GLIDE CONFIGURATION", black, true);
    add_todos(*page,
              {{"Landing Gear", "UP"},
               {"Flaps", "UP"},
               {"Cowl Flaps", "CLOSED"},
               {"Propeller", "LOW RPM"},
               {"Airspeed", "105 KTS"}});
    // Both distances describe the same glide, 1.7 nautical miles x 1.151 = 1.96 statute miles.
    // From 5000 feet above the terrain this gives about 5 x 1.7 = 8.5 nautical miles.
    page->add_lable("Glide distance is approximately 1.7 nautical miles (2 statute miles) per 1000 feet of altitude "
                    "above terrain.",
                    black, 2);
    page->add_title("LANDING WITHOUT POWER", black, true);
    add_todos(*page,
              {{"Airspeed", "83 KTS"},
               {"Fuel Selector Valve", "OFF"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Magneto/Start Switch", "OFF"},
               {"Flaps", "AS REQUIRED"},
               {"Landing Gear", "DOWN OR UP AS TERRAIN PERMITS"},
               {"Battery and Alternator Switch", "OFF"}});

    page = emergency->add_page();
    page->add_title("LANDING WITH LANDING GEAR RETRACTED", black, true);
    page->add_lable("Choose firm sod or a foamed runway where one is available.", black, 2);
    add_todos(*page,
              {{"Cowl Flaps", "CLOSED"},
               {"Wing Flaps", "AS DESIRED"},
               {"Throttle", "CLOSED"},
               {"Fuel Selector Valve", "OFF"},
               {"Battery and Alternator Switch", "OFF"}});
    page->add_title("EMERGENCY SPEED REDUCTION", black, true);
    // This goes beyond the normal gear limit on purpose of the emergency: the reference page
    // allows extension up to 154 KIAS, while the never exceed speed is 196 KIAS. The inspection
    // label below is the consequence and should stay with this text.
    page->add_lable("In an emergency the landing gear may be used to limit the build-up of speed. Lower it at any "
                    "airspeed up to the maximum never exceed speed; the drag of the extended gear holds the "
                    "airplane back while the pilot regains control. Reduce power first and keep the wings level "
                    "while the gear comes down.",
                    black, 6);
    page->add_lable("After the landing gear has been used above the maximum extension speed, have the gear doors and "
                    "their linkage inspected before the next flight.",
                    black, 4);

    page = references->add_page();
    page->add_title("REFERENCE SPEEDS", black, true);
    // The limits and the glide speed repeat figures from the checklists above, such as 154 for
    // gear and approach flaps and 105 for the glide. Keep them equal when one is changed.
    add_todos(*page,
              {{"Vne - Never Exceed Speed", "196 KIAS"},
               {"Vno - Max Structural Cruising Speed", "167 KIAS"},
               {"Va - Maneuvering Speed", "134 KIAS"},
               {"Vfe - Maximum Flap Extended Speed (Approach)", "154 KIAS"},
               {"Vfe - Maximum Flap Extended Speed (Full Down)", "123 KIAS"},
               {"Maximum Landing Gear Extension Speed", "154 KIAS"},
               {"Maximum Landing Gear Retraction Speed", "154 KIAS"},
               {"Vle - Maximum Landing Gear Extended Speed", "154 KIAS"},
               {"Vx - Best Angle-of-Climb Speed", "77 KIAS"},
               {"Vy - Best Rate-of-Climb Speed", "96 KIAS"},
               {"Maximum Glide", "105 KIAS"},
               {"Cruise Climb", "107 KIAS"},
               {"Landing Approach", "70 KIAS"},
               {"Maximum Demonstrated Crosswind Component", "17KTS"}},
              false);

    // Five charts go two to a page, which leaves the landing distance chart alone on the third.
    // add_page is called before each pair so that the cruise pages below start on pages of their
    // own.
    page = references->add_page();
    add_image(*page, files, "kneeboard/takeoff_distance.png");
    add_image(*page, files, "kneeboard/climb.png");
    page = references->add_page();
    add_image(*page, files, "kneeboard/time_fuel_distance_climb.png");
    add_image(*page, files, "kneeboard/map_vs_rpm.png");
    page = references->add_page();
    add_image(*page, files, "kneeboard/landing_distance.png");

    for (size_t t = 0; t < 12; ++t) {
        page = references->add_page();
        page->add_title("CRUISE POWER SETTINGS", black, true);
        page->add_lable(mPowerLines[t / 3], black, 0);
        // Nine columns, matching the nine cells of a data row. The spans in each header row add up
        // to nine as well.
        KneeboardTable& table = *page->add_table(9, 1);
        add_cruise_table_header(table, mConditions[t % 3]);
        // An empty row between the header and the figures. It passes false for closing, like the
        // data rows.
        add_cruise_table_row(table, false, "", "", "", "", "", "", "", "", "");
        // mTables holds plain pointers, so the array length is lost and 17 has to be repeated
        // here. It must match the size of all twelve arrays: a larger value would read past their
        // end, a smaller one would drop the highest altitudes.
        for (size_t r = 0; r < 17; ++r) {
            const char* const* c = mTables[t][r].cells;
            add_cruise_table_row(table, false, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
        }
        // Ends the table with an empty row that has closing set. The data rows can then all be
        // printed alike, with no test for the last one. With the header this makes 3 + 1 + 17 + 1
        // = 22 rows.
        add_cruise_table_row(table, true, "", "", "", "", "", "", "", "", "");
        page->add_lable("NOTES", black, 0);
        page->add_lable("1. Full throttle manifold pressure settings are approximate.", black, 0);
        page->add_lable("2. Shaded area represents operation with full throttle.", black, 0);
    }
}

// Adds three rows: the condition, the column names and the units. They have to be in the table
// before the first data row. The spans follow the cells of add_cruise_table_row, so a new column
// means changes in both functions and in the add_table call.
void BonanzaKneeboardContent::add_cruise_table_header(KneeboardTable& table, const char* condition)
{
    KneeboardTableRow* row = table.add_row();
    // An empty cell over the altitude column; the condition spans the other eight.
    row->add_cell("", 1, 2, true, true, true, true);
    row->add_cell(condition, 8, 2, true, true, true, true);
    row = table.add_row();
    // Each entry is a heading and the number of columns it covers: 1 + 2 + 1 + 1 + 2 + 1 + 1 = 9.
    // OAT and FUEL FLOW cover two because they are given in two units. The first entry spells out
    // the pair type, and the plain braces after it take that type over.
    for (const auto& [text, span] : {std::pair<const char*, unsigned>{"PA", 1},
                                     {"OAT", 2},
                                     {"ENG SPD", 1},
                                     {"MAP", 1},
                                     {"FUEL FLOW", 2},
                                     {"TAS", 1},
                                     {"CAS", 1}}) {
        row->add_cell(text, span, 2, true, true, true, true);
    }
    row = table.add_row();
    for (const char* unit : {"FEET", "\u2070F", "\u2070C", "RPM", "IN. HG", "PPH", "GPH", "KTS", "KTS"}) {
        row->add_cell(unit, 1, 2, true, true, true, true);
    }
}

// Prints one line of nine cells in parameter order. All text parameters have the same type, so the
// compiler does not notice two that are swapped in a call.
void BonanzaKneeboardContent::add_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude,
                                                   const char* oat_f, const char* oat_c, const char* rpm,
                                                   const char* map, const char* pph, const char* gph, const char* tas,
                                                   const char* cas)
{
    KneeboardTableRow* row = table.add_row();
    for (const char* text : {altitude, oat_f, oat_c, rpm, map, pph, gph, tas, cas}) {
        // The four flags are the cell borders. The first stays off and closing switches the third,
        // so rows within the table have no lines between them, and the last row closes the frame.
        row->add_cell(text, 1, 1, false, true, closing, true);
    }
}

} // namespace ZYR
