/*
 * Builds a kneeboard of checklists, speeds and performance tables from fixed text. BuildKneeboard
 * calls one method per section, and the references method passes constant string arrays on to
 * add_distance_table and add_cruise_page, which draw a header and then one entry at a time. The
 * distance tables and cruise rows are drawn by a temporary Cessna172SPKneeboardBuilder, so their
 * look is decided there; the cruise headings alone are drawn here. The one piece of state used is
 * mImperialUnits, which picks the weight unit in three glide labels and has to be set before the
 * build to have an effect.
 */
#include "kneeboard/CessnaC210KneeboardBuilder.h"

#include <string>

#include "kneeboard/Cessna172SPKneeboardBuilder.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableCell.h"
#include "ui/KneeboardTableRow.h"

namespace ZYR {

namespace {

// Pressure altitude, then ground roll and total over 50 ft for 0 to 40 degrees.
const char* const mTakeoff[9][11] = {
    {"S.L.", "950", "1565", "1035", "1705", "1125", "1865", "1230", "2045", "1340", "2245"},
    {"1000", "990", "1630", "1080", "1775", "1175", "1945", "1285", "2135", "1400", "2345"},
    {"2000", "1055", "1720", "1150", "1880", "1250", "2060", "1370", "2265", "1495", "2495"},
    {"3000", "1125", "1830", "1230", "2000", "1340", "2195", "1465", "2415", "1600", "2665"},
    {"4000", "1205", "1945", "1315", "2135", "1435", "2345", "1570", "2585", "1720", "2860"},
    {"5000", "1290", "2075", "1410", "2280", "1540", "2505", "1685", "2765", "1845", "3065"},
    {"6000", "1385", "2210", "1510", "2430", "1650", "2675", "1810", "2955", "1980", "3285"},
    {"7000", "1480", "2355", "1615", "2590", "1770", "2855", "1935", "3160", "2120", "3515"},
    {"8000", "1580", "2505", "1725", "2760", "1890", "3045", "2070", "3370", "2270", "3755"},
};
// Landing distances in the layout of mTakeoff: the altitude, then five pairs of ground roll and
// total. For 2000 ft at 20 degrees the pair is at index 5 and 6, "825" and "1590". Both arrays
// need exactly nine rows, because add_distance_table counts to nine itself. Eleven strings per row
// are needed too: with fewer, the row would compile and end in null pointers.
const char* const mLanding[9][11] = {
    {"S.L.", "725", "1440", "750", "1480", "780", "1520", "805", "1560", "830", "1600"},
    {"1000", "740", "1465", "765", "1505", "800", "1545", "825", "1590", "850", "1630"},
    {"2000", "765", "1500", "795", "1545", "825", "1590", "850", "1630", "880", "1670"},
    {"3000", "795", "1545", "825", "1590", "855", "1635", "885", "1675", "910", "1720"},
    {"4000", "825", "1590", "855", "1640", "890", "1685", "920", "1730", "950", "1775"},
    {"5000", "860", "1645", "890", "1690", "925", "1745", "955", "1790", "985", "1835"},
    {"6000", "895", "1700", "930", "1750", "965", "1800", "1000", "1850", "1030", "1900"},
    {"7000", "935", "1755", "970", "1810", "1005", "1865", "1040", "1915", "1075", "1965"},
    {"8000", "975", "1815", "1010", "1870", "1050", "1930", "1085", "1980", "1120", "2035"},
};

// RPM (on a group's first row), MP, then %BHP, KTAS and PPH for ISA - 20, ISA and ISA + 20;
// all-empty rows part the RPM groups.
// 2000 ft
const char* const mCruise2000[][11] = {
    {"2500", "30", "---", "---", "---", "80", "167", "105", "75", "167", "99"},
    {"", "28", "76", "163", "103", "74", "160", "97", "69", "159", "91"},
    {"", "26", "70", "155", "95", "67", "153", "89", "63", "152", "84"},
    {"", "24", "63", "148", "86", "61", "146", "81", "57", "144", "76"},
    {"", "22", "57", "141", "77", "54", "138", "73", "51", "136", "69"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "79", "166", "107", "76", "163", "100", "71", "162", "94"},
    {"", "28", "73", "159", "99", "70", "156", "92", "66", "155", "87"},
    {"", "26", "66", "152", "90", "64", "149", "85", "60", "148", "80"},
    {"", "24", "60", "144", "82", "58", "142", "77", "54", "140", "73"},
    {"", "22", "54", "137", "74", "52", "135", "69", "48", "133", "66"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "30", "75", "161", "102", "72", "158", "95", "68", "158", "90"},
    {"", "28", "69", "154", "94", "66", "152", "88", "62", "151", "83"},
    {"", "26", "63", "148", "86", "61", "145", "80", "57", "144", "76"},
    {"", "24", "57", "141", "78", "55", "139", "73", "51", "136", "69"},
    {"", "22", "51", "134", "70", "49", "132", "66", "46", "129", "62"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "30", "71", "157", "96", "68", "154", "90", "64", "153", "85"},
    {"", "28", "65", "150", "89", "63", "148", "83", "59", "146", "79"},
    {"", "26", "60", "144", "81", "57", "142", "76", "54", "140", "72"},
    {"", "24", "54", "137", "74", "52", "135", "69", "48", "133", "66"},
    {"", "22", "48", "131", "66", "46", "129", "62", "43", "126", "59"},
};
// 4000 ft
const char* const mCruise4000[][11] = {
    {"2500", "30", "---", "---", "---", "81", "171", "106", "76", "171", "100"},
    {"", "28", "79", "167", "104", "74", "164", "98", "70", "163", "92"},
    {"", "26", "72", "160", "96", "68", "156", "90", "64", "155", "85"},
    {"", "24", "65", "152", "87", "61", "149", "82", "58", "147", "77"},
    {"", "22", "58", "145", "78", "55", "142", "74", "52", "139", "70"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "82", "170", "108", "77", "167", "101", "72", "166", "95"},
    {"", "28", "75", "163", "100", "71", "160", "93", "67", "159", "88"},
    {"", "26", "68", "156", "91", "64", "153", "86", "61", "151", "81"},
    {"", "24", "62", "149", "83", "58", "145", "78", "55", "144", "74"},
    {"", "22", "55", "142", "75", "52", "138", "70", "49", "136", "67"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "30", "78", "166", "103", "73", "162", "96", "69", "162", "91"},
    {"", "28", "71", "159", "95", "67", "155", "89", "63", "154", "84"},
    {"", "26", "65", "152", "87", "61", "149", "81", "58", "147", "77"},
    {"", "24", "58", "145", "79", "55", "142", "74", "52", "140", "70"},
    {"", "22", "52", "138", "71", "49", "135", "67", "47", "132", "63"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "30", "73", "161", "97", "69", "158", "91", "65", "157", "86"},
    {"", "28", "67", "155", "90", "63", "151", "84", "60", "150", "80"},
    {"", "26", "61", "148", "82", "58", "145", "77", "55", "143", "73"},
    {"", "24", "55", "142", "75", "52", "138", "70", "49", "136", "67"},
    {"", "22", "49", "135", "67", "46", "132", "63", "44", "129", "60"},
};
// 6000 ft
const char* const mCruise6000[][11] = {
    {"2500", "30", "---", "---", "---", "81", "175", "107", "76", "175", "100"},
    {"", "28", "79", "171", "105", "75", "167", "99", "70", "167", "93"},
    {"", "26", "72", "164", "97", "68", "160", "91", "64", "159", "85"},
    {"", "24", "66", "156", "88", "62", "152", "83", "58", "151", "78"},
    {"", "22", "59", "148", "79", "55", "145", "75", "52", "143", "71"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "82", "174", "109", "77", "170", "102", "72", "170", "96"},
    {"", "28", "75", "167", "101", "71", "163", "94", "67", "162", "89"},
    {"", "26", "69", "160", "92", "65", "156", "87", "61", "155", "82"},
    {"", "24", "62", "152", "84", "59", "149", "79", "55", "147", "74"},
    {"", "22", "56", "145", "76", "53", "142", "71", "49", "139", "67"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "30", "78", "170", "104", "73", "166", "97", "69", "165", "91"},
    {"", "28", "72", "163", "96", "67", "159", "90", "63", "158", "84"},
    {"", "26", "65", "156", "88", "62", "152", "82", "58", "150", "78"},
    {"", "24", "59", "148", "80", "56", "145", "75", "52", "143", "71"},
    {"", "22", "53", "141", "72", "50", "138", "68", "47", "136", "64"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "30", "74", "165", "98", "69", "161", "92", "65", "160", "87"},
    {"", "28", "68", "158", "91", "64", "155", "85", "60", "153", "80"},
    {"", "26", "62", "152", "83", "58", "148", "78", "55", "146", "74"},
    {"", "24", "56", "145", "76", "53", "142", "71", "49", "139", "67"},
    {"", "22", "50", "138", "68", "47", "135", "64", "44", "132", "61"},
};
// 8000 ft
const char* const mCruise8000[][11] = {
    {"2500", "30", "---", "---", "---", "81", "178", "107", "76", "178", "100"},
    {"", "28", "79", "174", "106", "75", "170", "99", "70", "170", "93"},
    {"", "26", "73", "167", "97", "69", "163", "91", "64", "162", "86"},
    {"", "24", "66", "159", "89", "62", "155", "83", "59", "154", "79"},
    {"", "22", "60", "151", "80", "56", "148", "75", "53", "146", "71"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "82", "177", "109", "77", "173", "102", "73", "173", "96"},
    {"", "28", "76", "170", "101", "71", "166", "95", "67", "165", "89"},
    {"", "26", "69", "163", "93", "65", "159", "87", "61", "158", "82"},
    {"", "24", "63", "155", "85", "59", "152", "80", "56", "150", "75"},
    {"", "22", "57", "148", "76", "53", "145", "72", "50", "142", "68"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "30", "78", "173", "104", "74", "169", "98", "69", "168", "91"},
    {"", "28", "72", "166", "96", "68", "162", "90", "64", "161", "85"},
    {"", "26", "66", "159", "88", "62", "155", "83", "58", "153", "78"},
    {"", "24", "60", "151", "81", "56", "148", "76", "53", "146", "72"},
    {"", "22", "54", "144", "73", "51", "141", "68", "48", "139", "65"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "30", "74", "168", "99", "70", "164", "93", "66", "163", "87"},
    {"", "28", "68", "161", "91", "64", "158", "86", "60", "156", "81"},
    {"", "26", "63", "155", "84", "59", "151", "79", "55", "149", "75"},
    {"", "24", "57", "148", "76", "53", "145", "72", "50", "142", "68"},
    {"", "22", "51", "141", "69", "48", "138", "65", "45", "135", "62"},
};
// 10000 ft
const char* const mCruise10000[][11] = {
    {"2500", "30", "---", "---", "---", "81", "182", "107", "76", "181", "100"},
    {"", "28", "80", "178", "105", "75", "174", "99", "70", "173", "93"},
    {"", "26", "73", "170", "97", "69", "167", "92", "65", "165", "86"},
    {"", "24", "67", "162", "89", "63", "159", "84", "59", "157", "79"},
    {"", "22", "60", "154", "81", "57", "151", "76", "53", "149", "72"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "82", "181", "108", "77", "177", "102", "73", "176", "96"},
    {"", "28", "76", "174", "100", "72", "170", "95", "67", "168", "89"},
    {"", "26", "70", "166", "93", "66", "163", "88", "62", "161", "82"},
    {"", "24", "64", "159", "85", "60", "155", "80", "56", "153", "76"},
    {"", "22", "58", "151", "77", "54", "148", "73", "51", "145", "69"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "30", "78", "177", "103", "74", "173", "98", "69", "171", "92"},
    {"", "28", "72", "169", "96", "68", "166", "91", "64", "164", "85"},
    {"", "26", "67", "162", "88", "63", "159", "84", "59", "156", "79"},
    {"", "24", "61", "155", "81", "57", "151", "76", "54", "149", "72"},
    {"", "22", "55", "147", "74", "52", "144", "69", "48", "142", "66"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "30", "74", "172", "98", "70", "168", "93", "66", "166", "87"},
    {"", "28", "69", "165", "91", "65", "161", "86", "61", "159", "81"},
    {"", "26", "63", "158", "84", "60", "155", "80", "56", "152", "75"},
    {"", "24", "58", "151", "77", "54", "148", "73", "51", "145", "69"},
    {"", "22", "52", "144", "70", "49", "141", "66", "46", "138", "63"},
};
// 12000 ft
const char* const mCruise12000[][11] = {
    {"2500", "30", "---", "---", "---", "81", "185", "107", "76", "184", "100"},
    {"", "28", "79", "182", "104", "75", "177", "99", "70", "175", "93"},
    {"", "26", "72", "174", "96", "69", "168", "92", "65", "166", "86"},
    {"", "24", "66", "165", "88", "63", "160", "84", "59", "157", "79"},
    {"", "22", "60", "156", "80", "57", "151", "77", "53", "149", "72"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "81", "186", "107", "77", "180", "102", "73", "179", "96"},
    {"", "28", "75", "177", "100", "72", "172", "95", "67", "170", "89"},
    {"", "26", "69", "169", "92", "66", "164", "88", "62", "162", "83"},
    {"", "24", "63", "161", "84", "60", "156", "81", "56", "153", "76"},
    {"", "22", "57", "152", "77", "55", "148", "73", "51", "145", "69"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "30", "77", "181", "103", "74", "175", "98", "69", "173", "92"},
    {"", "28", "72", "173", "95", "68", "167", "91", "64", "165", "85"},
    {"", "26", "66", "165", "88", "63", "160", "84", "59", "157", "79"},
    {"", "24", "60", "157", "81", "57", "152", "77", "54", "149", "73"},
    {"", "22", "54", "148", "73", "52", "144", "70", "48", "141", "66"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "28", "68", "168", "91", "65", "163", "87", "61", "160", "81"},
    {"", "26", "63", "160", "84", "60", "155", "80", "56", "152", "75"},
    {"", "24", "57", "152", "77", "55", "148", "73", "51", "145", "69"},
    {"", "22", "52", "145", "70", "49", "140", "67", "46", "137", "63"},
    {"", "20", "46", "137", "63", "44", "133", "60", "41", "129", "57"},
};
// 14000 ft
const char* const mCruise14000[][11] = {
    {"2500", "30", "---", "---", "---", "81", "189", "107", "76", "187", "100"},
    {"", "28", "79", "186", "104", "75", "180", "100", "71", "178", "93"},
    {"", "26", "73", "177", "97", "69", "172", "92", "65", "169", "86"},
    {"", "24", "67", "168", "89", "64", "163", "85", "60", "160", "80"},
    {"", "22", "60", "160", "81", "58", "155", "77", "54", "151", "73"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "81", "190", "107", "78", "184", "103", "73", "182", "96"},
    {"", "28", "75", "181", "100", "72", "176", "95", "67", "173", "89"},
    {"", "26", "70", "173", "92", "66", "167", "88", "62", "164", "83"},
    {"", "24", "64", "164", "85", "61", "159", "81", "57", "156", "76"},
    {"", "22", "58", "156", "78", "55", "151", "74", "52", "147", "70"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "30", "78", "184", "103", "74", "179", "98", "69", "176", "92"},
    {"", "28", "72", "176", "96", "69", "171", "91", "64", "168", "86"},
    {"", "26", "66", "168", "88", "63", "163", "84", "59", "160", "79"},
    {"", "24", "61", "160", "81", "58", "155", "78", "54", "151", "73"},
    {"", "22", "55", "152", "74", "53", "147", "71", "49", "143", "67"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "28", "69", "171", "91", "65", "166", "87", "61", "163", "82"},
    {"", "26", "63", "163", "84", "60", "159", "81", "56", "155", "76"},
    {"", "24", "58", "156", "78", "55", "151", "74", "52", "147", "70"},
    {"", "22", "52", "148", "71", "50", "144", "68", "47", "139", "64"},
    {"", "20", "47", "140", "64", "45", "136", "61", "42", "131", "58"},
};
// 16000 ft
const char* const mCruise16000[][11] = {
    {"2500", "30", "---", "---", "---", "81", "192", "106", "76", "191", "100"},
    {"", "28", "80", "189", "104", "75", "183", "99", "71", "182", "93"},
    {"", "26", "74", "180", "96", "69", "175", "92", "65", "173", "87"},
    {"", "24", "68", "171", "89", "64", "166", "85", "60", "163", "80"},
    {"", "22", "61", "163", "81", "58", "158", "78", "54", "154", "74"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "82", "193", "107", "78", "187", "102", "73", "185", "96"},
    {"", "28", "76", "184", "99", "72", "179", "95", "67", "177", "90"},
    {"", "26", "71", "176", "92", "66", "170", "88", "62", "168", "83"},
    {"", "24", "65", "167", "85", "61", "162", "81", "57", "159", "77"},
    {"", "22", "59", "159", "78", "55", "154", "74", "52", "150", "71"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "30", "79", "187", "102", "74", "182", "97", "69", "180", "92"},
    {"", "28", "73", "179", "95", "69", "174", "91", "64", "172", "86"},
    {"", "26", "67", "171", "88", "63", "166", "84", "59", "163", "80"},
    {"", "24", "62", "163", "82", "58", "158", "78", "54", "155", "74"},
    {"", "22", "56", "155", "75", "53", "150", "71", "49", "146", "68"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "28", "70", "174", "91", "65", "169", "87", "61", "166", "82"},
    {"", "26", "64", "166", "85", "60", "162", "81", "56", "158", "76"},
    {"", "24", "59", "159", "78", "55", "154", "74", "52", "150", "71"},
    {"", "22", "53", "151", "72", "50", "147", "68", "47", "142", "65"},
    {"", "20", "48", "143", "65", "45", "139", "62", "42", "134", "59"},
};
// 18000 ft
const char* const mCruise18000[][11] = {
    {"2500", "30", "---", "---", "---", "81", "196", "106", "76", "194", "100"},
    {"", "28", "80", "193", "104", "75", "187", "99", "71", "185", "93"},
    {"", "26", "74", "184", "96", "70", "179", "92", "65", "175", "87"},
    {"", "24", "68", "175", "89", "64", "170", "85", "60", "166", "80"},
    {"", "22", "62", "166", "82", "58", "161", "78", "55", "157", "74"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "82", "197", "107", "78", "191", "102", "73", "188", "96"},
    {"", "28", "77", "188", "100", "72", "182", "95", "68", "179", "90"},
    {"", "26", "71", "179", "93", "67", "174", "89", "63", "170", "83"},
    {"", "24", "65", "171", "86", "61", "166", "82", "57", "161", "77"},
    {"", "22", "60", "162", "79", "56", "157", "75", "52", "152", "71"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "30", "79", "191", "102", "74", "186", "98", "70", "183", "92"},
    {"", "28", "73", "183", "96", "69", "178", "91", "65", "174", "86"},
    {"", "26", "68", "175", "89", "64", "170", "85", "60", "166", "80"},
    {"", "24", "62", "166", "82", "59", "162", "79", "55", "157", "74"},
    {"", "22", "57", "158", "76", "53", "153", "72", "50", "148", "68"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "26", "65", "170", "85", "61", "165", "81", "57", "161", "76"},
    {"", "24", "60", "162", "79", "56", "157", "75", "52", "152", "71"},
    {"", "22", "54", "154", "72", "51", "150", "69", "48", "144", "65"},
    {"", "20", "49", "146", "66", "46", "142", "63", "43", "136", "59"},
};
// 20000 ft
const char* const mCruise20000[][11] = {
    {"2500", "30", "---", "---", "---", "80", "198", "105", "76", "197", "99"},
    {"", "28", "79", "196", "105", "75", "189", "98", "71", "187", "93"},
    {"", "26", "73", "187", "97", "69", "181", "91", "66", "178", "86"},
    {"", "24", "68", "178", "90", "64", "172", "85", "61", "168", "80"},
    {"", "22", "62", "169", "83", "58", "163", "78", "55", "159", "74"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "82", "200", "108", "77", "193", "101", "73", "191", "95"},
    {"", "28", "76", "191", "101", "71", "184", "94", "68", "182", "89"},
    {"", "26", "70", "182", "94", "66", "176", "88", "63", "173", "83"},
    {"", "24", "65", "174", "87", "61", "168", "81", "58", "164", "77"},
    {"", "22", "59", "165", "80", "56", "159", "75", "53", "155", "71"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "28", "73", "186", "97", "68", "180", "91", "65", "177", "86"},
    {"", "26", "67", "178", "90", "63", "172", "84", "60", "168", "80"},
    {"", "24", "62", "169", "83", "58", "164", "78", "56", "159", "74"},
    {"", "22", "57", "161", "77", "53", "155", "72", "51", "151", "68"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "24", "59", "165", "80", "56", "159", "75", "53", "155", "71"},
    {"", "22", "54", "157", "73", "51", "152", "69", "49", "146", "66"},
    {"", "20", "49", "149", "67", "46", "144", "63", "44", "138", "60"},
};
// 22000 ft
const char* const mCruise22000[][11] = {
    {"2500", "30", "---", "---", "---", "80", "202", "104", "75", "199", "98"},
    {"", "28", "79", "198", "102", "75", "193", "98", "70", "189", "92"},
    {"", "26", "74", "189", "95", "69", "184", "91", "65", "180", "86"},
    {"", "24", "68", "180", "89", "64", "175", "85", "60", "170", "80"},
    {"", "22", "62", "171", "82", "59", "167", "78", "55", "161", "74"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "30", "82", "202", "105", "77", "197", "100", "72", "193", "94"},
    {"", "28", "76", "193", "98", "72", "188", "94", "67", "184", "89"},
    {"", "26", "71", "184", "92", "67", "180", "88", "62", "175", "83"},
    {"", "24", "65", "176", "85", "61", "171", "82", "58", "166", "77"},
    {"", "22", "60", "167", "79", "56", "163", "75", "53", "157", "72"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "26", "68", "180", "88", "64", "175", "84", "60", "170", "80"},
    {"", "24", "63", "171", "82", "59", "167", "78", "55", "161", "74"},
    {"", "22", "57", "163", "76", "54", "159", "73", "51", "153", "69"},
    {"", "20", "52", "155", "70", "49", "151", "67", "46", "144", "63"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "24", "60", "167", "79", "56", "163", "75", "53", "157", "72"},
    {"", "22", "55", "159", "73", "52", "155", "70", "48", "148", "66"},
    {"", "20", "50", "151", "67", "47", "147", "64", "44", "140", "61"},
};
// 24000 ft
const char* const mCruise24000[][11] = {
    {"2500", "28", "79", "200", "104", "74", "198", "98", "70", "196", "92"},
    {"", "26", "73", "191", "97", "69", "188", "91", "65", "185", "86"},
    {"", "24", "68", "182", "90", "64", "179", "85", "60", "175", "80"},
    {"", "22", "62", "173", "83", "58", "169", "78", "55", "164", "74"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2400", "28", "76", "195", "100", "71", "193", "94", "67", "190", "89"},
    {"", "26", "71", "187", "93", "66", "183", "88", "62", "180", "83"},
    {"", "24", "65", "178", "87", "61", "174", "82", "58", "170", "77"},
    {"", "22", "60", "170", "80", "56", "165", "76", "53", "160", "71"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2300", "26", "68", "182", "90", "63", "178", "85", "60", "174", "80"},
    {"", "24", "62", "174", "84", "59", "170", "79", "55", "165", "74"},
    {"", "22", "57", "166", "77", "54", "161", "73", "51", "155", "69"},
    {"", "20", "52", "158", "71", "49", "152", "67", "46", "145", "63"},
    {"", "", "", "", "", "", "", "", "", "", ""},
    {"2200", "22", "55", "162", "74", "52", "156", "70", "48", "150", "66"},
    {"", "20", "50", "154", "68", "47", "148", "64", "44", "141", "61"},
};

// Takes the array by reference so that the compiler deduces its row count, and never reads the
// parameter, which is why it has no name. mCruise2000 gives 23 and mCruise24000 gives 17, with the
// all-empty rows counted. A pointer to rows does not match, so the count has to be taken before
// the array decays on its way into add_cruise_page.
template <std::size_t N>
constexpr std::size_t rows_of(const char* const (&)[N][11])
{
    return N;
}

} // namespace

// Stores the unit for the next build. add_references reads it to choose between pounds and
// kilograms in the three maximum glide labels; the cruise titles keep their pounds either way. A
// kneeboard built earlier keeps its labels, since nothing here touches it.
void CessnaC210KneeboardBuilder::use_imperial_units(bool imperial)
{
    mImperialUnits = imperial;
}

// The distance tables and cruise rows are laid out as the 172SP's.
void CessnaC210KneeboardBuilder::add_takeoff_table_header(KneeboardTable& table) const
{
    // A temporary 172SP builder lives just for this statement. That works because the drawing
    // method uses nothing but the table it is given.
    Cessna172SPKneeboardBuilder().add_takeoff_table_header(table);
}

// Passes the eleven texts on unchanged. A sequence of parameters with one type gives the compiler
// no way to notice a swap, so declaration, definition, forwarding call and array columns all have
// to keep the order altitude, then roll and total for each temperature from 0 to 40.
void CessnaC210KneeboardBuilder::add_takeoff_table_row(KneeboardTable& table, bool closing, const char* altitude,
                                                       const char* roll_0, const char* total_0, const char* roll_10,
                                                       const char* total_10, const char* roll_20, const char* total_20,
                                                       const char* roll_30, const char* total_30, const char* roll_40,
                                                       const char* total_40) const
{
    Cessna172SPKneeboardBuilder().add_takeoff_table_row(table, closing, altitude, roll_0, total_0, roll_10, total_10,
                                                        roll_20, total_20, roll_30, total_30, roll_40, total_40);
}

// Same shape as the 172SP's cruise header but with RPM and MP in place of pressure altitude and
// RPM, and PPH in place of GPH, which is why it is not borrowed. The pressure altitude stands in
// the page title instead. The cell widths have to keep matching the 172SP's rows, since those are
// drawn beneath.
void CessnaC210KneeboardBuilder::add_cruise_table_header(KneeboardTable& table) const
{
    KneeboardTableRow* row = table.add_row();
    // This cell spans the RPM and MP columns; with three bands of three columns the row covers 2 +
    // 9 = 11.
    row->add_cell("", 2, 2, true, true, true, true);
    // The raised zeros stand in these strings as characters and not as escapes, so the file has to
    // be read by the compiler in the encoding it is saved in.
    for (const char* band : {"ISA - 20⁰ C", "ISA + 0⁰ C", "ISA + 20⁰ C"}) {
        row->add_cell(band, 3, 2, true, true, true, true);
    }
    row = table.add_row();
    for (const char* heading : {"RPM", "MP", "%BHP", "KTAS", "PPH", "%BHP", "KTAS", "PPH", "%BHP", "KTAS", "PPH"}) {
        row->add_cell(heading, 1, 2, true, true, true, true);
    }
}

// Lends the 172SP's row drawing to other columns. The RPM goes in where that method calls its
// parameter altitude, the MP where it says rpm, and the PPH values where it says gph. This works
// because the method prints its texts from left to right and ignores their meaning; if it ever
// treated the altitude specially, these rows would change as well.
void CessnaC210KneeboardBuilder::add_cruise_table_row(KneeboardTable& table, bool closing, const char* rpm,
                                                      const char* mp, const char* bhp_cold, const char* ktas_cold,
                                                      const char* pph_cold, const char* bhp_std, const char* ktas_std,
                                                      const char* pph_std, const char* bhp_hot, const char* ktas_hot,
                                                      const char* pph_hot) const
{
    Cessna172SPKneeboardBuilder().add_cruise_table_row(table, closing, rpm, mp, bhp_cold, ktas_cold, pph_cold, bhp_std,
                                                       ktas_std, pph_std, bhp_hot, ktas_hot, pph_hot);
}

// Draws a distance table from an array that has decayed to a pointer to rows of eleven strings.
// The row count is lost on the way in, so the loop bound of nine and the closing test against
// eight are fixed and have to change together with mTakeoff and mLanding. A shorter array would be
// read past its end; rows beyond the ninth would not be printed.
void CessnaC210KneeboardBuilder::add_distance_table(KneeboardPage& page, const char* const (*rows)[11]) const
{
    // One altitude column and five temperature columns; the ten distances fit since each altitude
    // takes two table rows. With three header rows the table comes to 3 + 9 * 2 = 21 rows.
    KneeboardTable* table = page.add_table(6, 1);
    add_takeoff_table_header(*table);
    for (std::size_t i = 0; i < 9; ++i) {
        const char* const* r = rows[i];
        // r[0] is the altitude and the odd indexes are ground rolls: the first takeoff row hands
        // over "S.L.", then "950" and "1565" for 0 degrees, and so on to "1340" and "2245" for 40
        // degrees. Only i = 8 draws the closing line.
        add_takeoff_table_row(*table, i == 8, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10]);
    }
}

// Adds one full page for a single pressure altitude. The altitude is used for the title alone, so
// nothing checks that it belongs to the rows passed with it. The count has to be the array's real
// length, as rows_of gives it: a larger one reads past the end, a smaller one drops the last rows
// and puts the closing line too early.
void CessnaC210KneeboardBuilder::add_cruise_page(KneeboardSection& section, int altitude, const char* const (*rows)[11],
                                                 std::size_t count) const
{
    KneeboardPage* page = section.add_page();
    // The title is joined in a temporary string whose c_str pointer is valid until the statement
    // ends. std::to_string adds no thousands separator, so 10000 shows as 10000 FEET.
    page->add_title(
        ("CRUISE PERFORMANCE - PRESSURE ALTITUDE " + std::to_string(altitude) + " FEET - 3800 POUNDS").c_str(),
        Color::black, true);
    page->add_lable("For best fuel economy at 70% power or less, operate at 6 PPH leaner than shown in this chart or "
                    "at peak EGT if an EGT indicator is installed.",
                    Color::black, 2);
    KneeboardTable* table = page->add_table(11, 1);
    add_cruise_table_header(*table);
    // An empty first row leaves a gap under the headings. The cruise arrays start straight with
    // data, unlike those of the 172SP, which carry this row themselves; an empty row at the top of
    // an array would double the gap.
    add_cruise_table_row(*table, false, "", "", "", "", "", "", "", "", "", "", "");
    // i + 1 == count marks the last row without ever computing count - 1, which would wrap round
    // for an unsigned zero. With a count of zero the loop is skipped and no closing line is drawn.
    for (std::size_t i = 0; i < count; ++i) {
        const char* const* r = rows[i];
        // Entries go out as written: "---" prints as dashes, and an empty RPM below a group's
        // first row leaves the column blank. For mCruise2000 this gives 23 rows, so with the gap
        // row and the two headings the table has 26.
        add_cruise_table_row(*table, i + 1 == count, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10]);
    }
}

// Each helper adds its own section to the kneeboard, so the order of these calls is the order in
// which the sections are added. The helpers share no pages or other results, and swapping two
// calls changes just that order.
void CessnaC210KneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    add_normal_operations(kneeboard);
    add_emergency(kneeboard);
    add_references(kneeboard);
}

// Adds the section and fills it in flight order, from before the start to securing the airplane.
// The page variable is pointed at each new page in turn, and what follows goes onto that page
// until the next add_page. Several pages break a checklist into more than one add_todos call, so
// that a note or caution can stand right after the item it belongs to.
void CessnaC210KneeboardBuilder::add_normal_operations(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);

    KneeboardPage* page = normal->add_page();
    page->add_title("BEFORE STARTING ENGINE", black, true);
    // The list stops after the avionics item so that the caution about that switch follows it
    // directly. The master switch comes in the second part; moving it up would put it ahead of the
    // warning.
    add_todos(*page,
              {{"Preflight Inspection", "COMPLETED"},
               {"Seats, Belts, Shoulder Harnesses", "ADJUST and LOCK"},
               {"Brakes", "TEST and SET"},
               {"Cowl Flaps", "OPEN"},
               {"Avionics Power Switch, Electrical Equipment", "OFF"}});
    // The headings of cautions and notes pass false where the page and checklist titles pass true,
    // and the caution is set in dark red, heading and text alike.
    page->add_title("CAUTION", Color::darkred, false);
    page->add_lable("The avionics power switch must be OFF during engine start to prevent possible damage to avionics.",
                    Color::darkred, 2);
    add_todos(*page,
              {{"Landing Gear Lever", "DOWN"},
               {"Circuit Breakers", "CHECK IN"},
               {"Master Switch", "ON"},
               {"Fuel Quantity Indicators", "CHECK"},
               {"Fuel Selector Valve", "EMPTY TANK"}});

    page = normal->add_page();
    page->add_title("STARTING ENGINE", black, true);
    // The note below tells the pilot to repeat from step 3 of this list, which is the throttle
    // item. Adding or removing an item above it would make that reference point to the wrong step.
    // The auxiliary pump is on just until the fuel flow shows 60 lbs/hr, so its ON and OFF entries
    // enclose the fuel flow item.
    add_todos(*page,
              {{"Mixture", "RICH"},
               {"Propeller", "HIGH RPM"},
               {"Throttle", "FULL OPEN"},
               {"Auxiliary Fuel Pump", "ON"},
               {"Fuel Flow", "WAIT for 60 lbs/hr"},
               {"Auxiliary Fuel Pump", "OFF"},
               {"Throttle", "CLOSE, then OPEN 1/2 INCH"},
               {"Propeller Area", "CLEAR"},
               {"Beacon", "ON"},
               {"Ignition Switch", "START"},
               {"Ignition Switch", "BOTH when engine starts"}});
    page->add_title("NOTE", black, false);
    // One literal split over source lines: the compiler joins adjacent strings without adding
    // anything, so each piece has to end with its own space.
    page->add_lable("If the engine does not start, or starts and stops again, the engine may be flooded or the fuel "
                    "may have vaporised. Place the ignition switch OFF, open the throttle fully with the mixture in "
                    "idle cut-off and crank the engine for a few seconds to clear it. Then return the throttle to 1/2 "
                    "inch open, set the mixture RICH and repeat the procedure from step 3 of this list. On a hot "
                    "engine, run the auxiliary fuel pump on low until the fuel flow is steady before cranking.",
                    black, 7);
    add_todos(*page, {{"Throttle", "1000 RPM"}, {"Oil pressure", "CHECK"}});

    page = normal->add_page();
    page->add_title("AFTER STARTING ENGINE", black, true);
    // The avionics switch, kept off by the first page's caution, is turned on here, with the
    // engine running and after the alternator items.
    add_todos(*page,
              {{"Alternator Switch", "ON"},
               {"Ammeter", "CHECK CHARGING"},
               {"Avionics Power Switch", "ON"},
               {"Radios", "SET"},
               {"Flaps", "UP"},
               {"Lights", "AS REQUIRED"},
               {"Engine Instruments", "CHECK"}});

    page = normal->add_page();
    page->add_title("BEFORE TAKEOFF", black, true);
    // The order matters in two places. The checks from the magnetos to the ammeter are done at
    // 1700 RPM, so they have to stay between the two throttle entries. The parking brake opens the
    // list as SET and closes it as RELEASE, which keeps the airplane still for everything in
    // between.
    add_todos(*page,
              {{"Parking Brake", "SET"},
               {"Cabin Doors", "CLOSED and LOCKED"},
               {"Flight Controls", "FREE and CORRECT"},
               {"Flight Instruments", "SET"},
               {"Fuel Quantity", "CHECK"},
               {"Fuel Selector Valve", "FULLER TANK"},
               {"Mixture", "RICH"},
               {"Cowl Flaps", "OPEN"},
               {"Throttle", "1700 RPM"},
               {"Magnetos", "CHECK (150RPM/125RPM)"},
               {"Propeller", "CYCLE"},
               {"Engine Instruments", "CHECK"},
               {"Vacuum Gage", "CHECK"},
               {"Ammeter", "CHECK"},
               {"Throttle", "1000 RPM"},
               {"Trim", "SET for TAKEOFF"},
               {"Wing Flaps", "0 to 10 degrees"},
               {"Autopilot", "OFF"},
               {"Strobe Lights", "ON"},
               {"Transponder", "ALT"},
               {"Parking Brake", "RELEASE"}});

    page = normal->add_page();
    page->add_title("NORMAL TAKEOFF", black, true);
    // The power of 36.5 inches and 2700 RPM and the fuel flow of 186 are typed in again in the
    // short field list, the maximum climb page and the conditions above the takeoff table; the
    // balked landing repeats the power alone. No constant links them, so a change has to be made
    // in each place.
    add_todos(*page,
              {{"Power", "36.5 INCHES Hg and 2700RPM (5 minute limitation)"},
               {"Mixture", "ADJUST to 186 lbs/hr"},
               {"Elevator Control", "LIFT NOSE WHEEL at 65 KIAS"},
               {"Climb Speed", "85 KIAS"},
               {"Brakes", "APPLY MOMENTARILY"},
               {"Landing Gear", "RETRACT"},
               {"Wing Flaps", "RETRACT"}});
    page->add_title("SHORT FIELD TAKEOFF", black, true);
    // Here the brakes hold the airplane until power and mixture are set, and the gear stays down
    // until obstacles are cleared. The climb speed of 78 KIAS is also the 50 ft speed in the notes
    // above the takeoff table.
    add_todos(*page,
              {{"Wing Flaps", "10 degrees"},
               {"Brakes", "APPLY"},
               {"Power", "36.5 INCHES Hg and 2700RPM"},
               {"Mixture", "ADJUST to 186 lbs/hr"},
               {"Brakes", "RELEASE"},
               {"Elevator Control", "SLIGHTLY TAIL LOW"},
               {"Climb Speed", "78 KIAS until obstacles are cleared"},
               {"Landing Gear", "RETRACT after obstacles are cleared"},
               {"Wing Flaps", "RETRACT slowly after reaching 85 KIAS"}});

    page = normal->add_page();
    page->add_title("NORMAL CLIMB", black, true);
    add_todos(*page, {{"Airspeed", "105-115 KIAS"}, {"Power", "30 INCHES Hg and 2500 RPM"}, {"Mixture", "ADJUST"}});
    page->add_title("NOTE", black, false);
    page->add_lable("On hot days, it may be necessary to utilize the auxiliary fuel pump to mantains 120 lbs/hr fuel "
                    "flow.",
                    black, 2);
    add_todos(*page, {{"Cowl Flaps", "AS REQUIRED"}});
    page->add_title("NOTE", black, false);
    page->add_lable("On hot days, turn on auxiliary fuel pump momentarily if switching tanks in climb", black, 2);

    page = normal->add_page();
    page->add_title("MAXIMUM PERFORMANCE CLIMB", black, true);
    // 97 KIAS is the best rate of climb speed that the reference page lists as Vy; the two are
    // separate strings and have to be kept equal.
    add_todos(*page, {{"Airspeed", "97 KIAS"}, {"Power", "36.5 INCHES Hg and 2700 RPM"}, {"Mixture", "186 lbs/hr"}});
    page->add_title("NOTE", black, false);
    page->add_lable("Above 17,000 feet set the power and fuel flow given on the placard beside the manifold pressure "
                    "gage.",
                    black, 2);
    // This note and the one on switching tanks are written out in full again on other pages: the
    // fuel vapour text returns under CRUISE and the tank text stands under NORMAL CLIMB. Rewording
    // one copy leaves the other unchanged.
    page->add_title("NOTE", black, false);
    page->add_lable("On hot days at higher altitudes, fuel vapour may show as a fluctuating or falling fuel flow. Turn "
                    "the auxiliary fuel pump ON and reset the mixture to the recommended fuel flow; turn the pump off "
                    "once the fuel flow is steady again.",
                    black, 4);
    add_todos(*page, {{"Cowl Flaps", "OPEN"}});
    page->add_title("NOTE", black, false);
    page->add_lable("On hot days, turn on auxiliary fuel pump momentarily if switching tanks in climb", black, 2);

    page = normal->add_page();
    page->add_title("CRUISE", black, true);
    // 2200 to 2500 RPM is the range covered by the cruise tables in the references section. Those
    // tables list manifold pressures from 20 to 30 inches, so settings below 20 have no row to
    // look up.
    add_todos(
        *page,
        {{"Power", "15-30 INCHES Hg, 2200-2500 RPM"}, {"Mixture", "LEAN as required"}, {"Elevator Trim", "ADJUST"}});
    page->add_title("NOTE", black, false);
    page->add_lable("On hot days at higher altitudes, fuel vapour may show as a fluctuating or falling fuel flow. Turn "
                    "the auxiliary fuel pump ON and reset the mixture to the recommended fuel flow; turn the pump off "
                    "once the fuel flow is steady again.",
                    black, 4);
    add_todos(*page, {{"Cowl Flaps", "CLOSED"}});
    page->add_title("NOTE", black, false);
    page->add_lable("Within the first 30 minutes of cruise, turn on the auxiliary fuel pump momentarily when switching "
                    "tanks.",
                    black, 2);

    page = normal->add_page();
    page->add_title("DESCENT", black, true);
    add_todos(*page,
              {{"Power", "AS DESIRED"},
               {"Mixture", "ADJUST for smooth operation"},
               {"Cowl Flaps", "CLOSED"},
               {"Altimeter", "SET"},
               {"Windshield Defroster", "AS REQUIRED"}});
    page->add_title("BEFORE LANDING", black, true);
    // The landing gear has two entries because moving the lever and seeing the green light are
    // separate checks; the second must follow the first. The 140 KIAS limit equals the maximum
    // gear operating speed on the reference page.
    add_todos(*page,
              {{"Seats, Belts, Harnesses", "SECURE"},
               {"Fuel Selector Valve", "FULLER TANK"},
               {"Landing Gear", "EXTEND (below 140KIAS)"},
               {"Landing Gear", "CHECK DOWN (green light)"},
               {"Mixture", "RICH"},
               {"Propeller", "HIGH RPM"},
               {"Cowl Flaps", "CLOSED"},
               {"Landing Lights", "ON"},
               {"Autopilot", "OFF"},
               {"Auxiliary Fuel Pump", "OFF"}});

    page = normal->add_page();
    page->add_title("NORMAL LANDING", black, true);
    // The airspeed is given before and after the flap item, because the lower range of 80 to 90
    // KIAS applies once the flaps are down. The entries have to stay in that order to make sense.
    add_todos(*page,
              {{"Airspeed", "90-100 KIAS (flaps UP)"},
               {"Wing Flaps", "AS DESIRED"},
               {"Airspeed", "80-90 KIAS (flaps DOWN)"},
               {"Trim", "ADJUST"},
               {"Touchdown", "MAIN WHEELS FIRST"},
               {"Landing Roll", "LOWER NOSE WHEEL GENTLY"},
               {"Braking", "MINIMUM REQUIRED"}});
    page->add_title("SHORT FIELD LANDING", black, true);
    // Full flaps and 74 KIAS are the conditions printed above the landing table, so the distances
    // there belong to this procedure and not to the normal landing above.
    add_todos(*page,
              {{"Airspeed", "90-100 KIAS (flaps UP)"},
               {"Wing Flaps", "FULL DOWN (30 degrees)"},
               {"Airspeed", "74 KIAS"},
               {"Power", "REDUCE to idle at obstacle"},
               {"Touchdown", "MAIN WHEELS FIRST"},
               {"Brakes", "APPLY HEAVILY"},
               {"Wing Flaps", "RETRACT"}});

    page = normal->add_page();
    page->add_title("BALKED LANDING", black, true);
    // The flaps come up in two steps, to 20 degrees first and the rest slowly after the climb
    // speed of 80 KIAS, so the two flap entries have to stay on either side of it.
    add_todos(*page,
              {{"Power", "36.5 INCHES Hg and 2700 RPM"},
               {"Wing Flaps", "RETRACT to 20 degrees"},
               {"Climb Speed", "80 KIAS"},
               {"Wing Flaps", "RETRACT slowly"},
               {"Cowl Flaps", "OPEN"}});
    page->add_title("AFTER LANDING", black, true);
    add_todos(*page,
              {{"Wing Flaps", "RETRACT"},
               {"Cowl Flaps", "OPEN"},
               {"Landing Lights", "OFF"},
               {"Strobe Lights", "OFF"},
               {"Transponder", "STANDBY"}});
    page->add_title("SECURING THE AIRPLANE", black, true);
    add_todos(*page,
              {{"Parking Brake", "SET"},
               {"Throttle", "IDLE"},
               {"Avionics Power Switch", "OFF"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Ignition Switch", "OFF"},
               {"Master Switch", "OFF"}});
}

// Adds the emergency section, four pages sorted by what has failed: the engine near the ground,
// the engine in flight, the landing gear, and a landing with the gear up.
void CessnaC210KneeboardBuilder::add_emergency(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    KneeboardSection* emergency = kneeboard.add_section("Emergency", Color::paperwhite);
    emergency->set_border_color(Color::darkorange);

    KneeboardPage* page = emergency->add_page();
    page->add_title("ENGINE FAILURE DURING TAKEOFF RUN", black, true);
    add_todos(*page,
              {{"Throttle", "IDLE"},
               {"Brakes", "APPLY"},
               {"Wing Flaps", "RETRACT"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Ignition Switch", "OFF"},
               {"Master Switch", "OFF"}});
    page->add_title("ENGINE FAILURE DURING IMMEDIATELY AFTER TAKEOFF", black, true);
    // 85 KIAS, here and on the next page, is the same as the glide speed for 3800 pounds in the
    // reference speeds. The number is typed in at each place.
    add_todos(*page,
              {{"Airspeed", "85 KIAS"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Fuel Selector Valve", "OFF"},
               {"Ignition Switch", "OFF"},
               {"Wing Flaps", "AS REQUIRED"},
               {"Master Switch", "OFF"}});

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE DURING FLIGHT", black, true);
    // The restart procedure: fuel first, then ignition, then throttle. The pump is run with the
    // throttle half open for a few seconds and switched off again before the ignition item.
    add_todos(*page,
              {{"Airspeed", "85 KIAS"},
               {"Fuel Quantity", "CHECK"},
               {"Fuel Selector Valve", "FULLER TANK"},
               {"Mixture", "RICH"},
               {"Auxiliary Fuel Pump", "ON for 3-5 sec with thr 1/2 open, then OFF"},
               {"Ignition Switch", "BOTH (or START if propeller stopped)"},
               {"Throttle", "ADVANCE slowly"}});

    page = emergency->add_page();
    page->add_title("LANDING GEAR FAILS TO RETRACT", black, true);
    add_todos(*page,
              {{"Master Switch", "ON"},
               {"Landing Gear Lever", "CHECK UP"},
               {"Landing Gear Circuit Breaker", "IN"},
               {"Gear Pump Circuit Breaker", "IN"},
               {"Landing Gear Lever", "RECYCLE"},
               {"Gear Motor", "CHECK operation"}});
    page->add_title("LANDING GEAR FAILS TO EXTEND", black, true);
    // The hand pump comes after the lever is DOWN, and pumping goes on past the light until
    // resistance is felt, so the last two entries belong in this order.
    add_todos(*page,
              {{"Landing Gear Lever", "DOWN"},
               {"Emergency Hand Pump", "EXTEND and PUMP"},
               {"Gear Down Light", "CHECK ON"},
               {"Pumping", "CONTINUE until resistance is felt"}});

    page = emergency->add_page();
    page->add_title("GEAR UP LANDING", black, true);
    // Flaps are set before the master switch goes off, and the mixture is cut only at touchdown,
    // so the OFF items after it come at or after touchdown. Pulling the gear breaker comes right
    // after the lever is put UP.
    add_todos(*page,
              {{"Landing Gear Lever", "UP"},
               {"Landing Gear Circuit Breaker", "PULL"},
               {"Runway", "SELECT longest, hard surface"},
               {"Wing Flaps", "FULL DOWN"},
               {"Airspeed", "75KIAS"},
               {"Doors", "UNLATCH"},
               {"Avionics Power Switch", "OFF"},
               {"Mixture", "IDLE CUT-OFF at touchdown"},
               {"Ignition Switch", "OFF"},
               {"Fuel Selector Valve", "OFF"},
               {"Master Switch", "OFF"},
               {"Airplane", "EVACUATE"}});
}

// Adds the reference speeds, the takeoff table, twelve cruise pages from 2000 to 24000 ft in steps
// of 2000, and the landing table, in that order. All the tables come from the constant arrays
// above; this method just pairs each array with its title, conditions and notes.
void CessnaC210KneeboardBuilder::add_references(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);

    KneeboardPage* page = references->add_page();
    page->add_title("REFERENCE SPEEDS", black, true);
    // As in the 172SP's speed list the last argument is false, while the step-by-step checklists
    // leave it out. The three glide labels are chosen by mImperialUnits when the page is built;
    // the speeds beside them are the same for both units. The kilogram weights are rounded: 3200
    // pounds is about 1451 kg and shows as 1450.
    add_todos(*page,
              {{"Vne - Never Exceed Sped", "195 KIAS"},
               {"Vno - Max Operating Sped", "165 KIAS"},
               {"Va - Maneuvering Speed", "156 KIAS"},
               {"Vfe - Maximum Flap Extended Speed (10 degrees Flaps)", "150 KIAS"},
               {"Vfe - Maximum Flap Extended Speed (10-30 degrees Flaps)", "115 KIAS"},
               {"Vlo - Maximum Landing Gear Operating Speed", "140 KIAS"},
               {"Vle - Maximum Landing Gear Extended Speed", "195 KIAS"},
               {"Vx - Best Angle of Climb Speed", "80 KIAS"},
               {"Vy - Best Rate of Climb Speed", "97 KIAS"},
               {mImperialUnits ? "Maximum Glide - 3800 pounds" : "Maximum Glide - 1700 Kg", "85 KIAS"},
               {mImperialUnits ? "Maximum Glide - 3200 pounds" : "Maximum Glide - 1450 Kg", "70 KIAS"},
               {mImperialUnits ? "Maximum Glide - 2600 pounds" : "Maximum Glide - 1180 Kg", "75 KIAS"}},
              false);

    // One string serves the takeoff and landing pages, as the rule is the same for both. Its
    // number is part of the text, so it has to stay the third note on either page. With 10 knots
    // of head wind a ground roll of 950 becomes 855; that sum is left to the reader, and no code
    // applies it.
    const char* wind_note = "3. Decrease distances by 10% foreach 10 knots of head wind. For operations to up to 10 "
                            "knots tailwind, increase distance by 10% for each 2.5 knots.";

    page = references->add_page();
    page->add_title("TAKEOFF PERFORMANCE - 3700 POUNDS", black, true);
    page->add_lable("Flaps 10⁰, 2700RPM, 36.5 inches Hg, Mixture set to 186 PPH, Cowl Flaps open, Paved, Level, Dry "
                    "runway.",
                    black, 2);
    page->add_lable("NOTES", black, 1);
    page->add_lable("1. Lift off at 72 KIAS. 50ft at 78 KIAS.", black, 0);
    page->add_lable("2. Short field takeoff technique applied.", black, 0);
    page->add_lable(wind_note, black, 2);
    page->add_lable("4. For operation on a dry, grass runway, increase distances by 15% of the ground roll figure.",
                    black, 1);
    add_distance_table(*page, mTakeoff);

    // Altitude, array and rows_of have to name the same table in each line; nothing ties the three
    // together, and a wrong count would compile. The array decays to a pointer in the call, so its
    // length travels as the last argument: 23 rows here.
    add_cruise_page(*references, 2000, mCruise2000, rows_of(mCruise2000));
    add_cruise_page(*references, 4000, mCruise4000, rows_of(mCruise4000));
    add_cruise_page(*references, 6000, mCruise6000, rows_of(mCruise6000));
    add_cruise_page(*references, 8000, mCruise8000, rows_of(mCruise8000));
    add_cruise_page(*references, 10000, mCruise10000, rows_of(mCruise10000));
    // From this table on the 2200 RPM group no longer starts at 30 inches. It begins at 28 here
    // and at 22 by 24000 ft, while its last row goes down to 20. The total is still 23 rows here,
    // since one row went at the top and one came at the bottom.
    add_cruise_page(*references, 12000, mCruise12000, rows_of(mCruise12000));
    add_cruise_page(*references, 14000, mCruise14000, rows_of(mCruise14000));
    add_cruise_page(*references, 16000, mCruise16000, rows_of(mCruise16000));
    // Row counts begin to vary: 22 here, then 20, 20 and 17, which is why no fixed count could
    // serve all the cruise pages.
    add_cruise_page(*references, 18000, mCruise18000, rows_of(mCruise18000));
    add_cruise_page(*references, 20000, mCruise20000, rows_of(mCruise20000));
    add_cruise_page(*references, 22000, mCruise22000, rows_of(mCruise22000));
    add_cruise_page(*references, 24000, mCruise24000, rows_of(mCruise24000));

    // add_cruise_page works on pages of its own, so page still points at the takeoff page until
    // this line; leaving the line out would add the landing text there.
    page = references->add_page();
    page->add_title("LANDING PERFORMANCE - 3700 POUNDS", black, true);
    page->add_lable("Flaps 30⁰, Power Off, Maximum Braking, Paved, Level, Dry runway, Zero Wind.", black, 2);
    page->add_lable("NOTES", black, 1);
    page->add_lable("1. Speed at 50ft: 74 KIAS.", black, 0);
    page->add_lable("2. Short field landing technique applied.", black, 0);
    page->add_lable(wind_note, black, 2);
    // The grass surcharge is 40% here against 15% for takeoff, so this note cannot be shared like
    // the wind note.
    page->add_lable("4. For operation on a dry, grass runway, increase distances by 40% of the ground roll figure.",
                    black, 1);
    // Note 5 exists for landing alone. The 14 KIAS comes on top of the approach speed: 74 at 50 ft
    // becomes 88.
    page->add_lable(
        "5. If landing with flaps up is necessary, increase the approach speed by 14 KIAS and allow for 35% "
        "longer distances.",
        black, 1);
    add_distance_table(*page, mLanding);
}

} // namespace ZYR
