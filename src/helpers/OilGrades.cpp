/*
 * Translates oil grades to and from labels and a gapless index, with SAE_30 as the fallback for
 * unknown input.
 */
#include "helpers/OilGrades.h"

#include <cstring>

namespace ZYR {

namespace {
// Indexed by the enum value, so order and count must match OilGrades.
const char* const mOilGradeLabels[13] = {"SAE 5",  "",       "SAE 10", "SAE 10W30", "SAE 10W40", "SAE 20", "SAE 20W50",
                                         "SAE 30", "SAE 40", "SAE 50", "SAE 60",    "SAE 80",    "SAE 90"};
}

const char* Helpers::oilgrades_to_string(OilGrades grade)
{
    const int value = static_cast<int>(grade);
    return value >= 0 && value <= 12 ? mOilGradeLabels[value] : "";
}

OilGrades Helpers::string_to_oilgrades(const char* text)
{
    if (text != nullptr && text[0] != '\0') {
        for (int i = 0; i <= 12; ++i) {
            if (std::strcmp(text, mOilGradeLabels[i]) == 0) {
                return static_cast<OilGrades>(i);
            }
        }
    }
    return SAE_30;
}

// SAE_10 (2) becomes 1 and SAE_90 (12) becomes 11; SAE_NONE shares 0 with SAE_5.
int Helpers::oilgrades_to_int(OilGrades grade)
{
    const int value = static_cast<int>(grade);
    return value >= 2 && value <= 12 ? value - 1 : 0;
}

OilGrades Helpers::int_to_oilgrades(int index)
{
    if (index == 0) {
        return SAE_5;
    }
    if (index >= 1 && index <= 11) {
        // Steps over SAE_NONE: index 1 gives SAE_10.
        return static_cast<OilGrades>(index + 1);
    }
    return SAE_30;
}

} // namespace ZYR
