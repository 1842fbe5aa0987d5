#pragma once

namespace ZYR {

// Engine-oil grade, 0 to 12.
enum OilGrades : int {
    SAE_5 = 0,
    SAE_NONE = 1,
    SAE_10 = 2,
    SAE_10W30 = 3,
    SAE_10W40 = 4,
    SAE_20 = 5,
    SAE_20W50 = 6,
    SAE_30 = 7,
    SAE_40 = 8,
    SAE_50 = 9,
    SAE_60 = 10,
    SAE_80 = 11,
    SAE_90 = 12,
};

namespace Helpers {

// Engine-oil grades and their names.
const char* oilgrades_to_string(OilGrades grade);
OilGrades string_to_oilgrades(const char* text);
int oilgrades_to_int(OilGrades grade);
OilGrades int_to_oilgrades(int index);

} // namespace Helpers

} // namespace ZYR
