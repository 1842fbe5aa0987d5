/*
 * Turns a status into a fixed wording; boundaries belong to the better band, so 0.3 is "Shows
 * visible wearing".
 */
#include "engine/WearText.h"

namespace ZYR {

const char* WearText::of_status(float status)
{
    if (status < 0.3f) {
        return "Overhaul needed";
    }
    if (status < 0.5f) {
        return "Shows visible wearing";
    }
    if (status < 0.7f) {
        return "Shows some wearing";
    }
    return "Ok";
}

} // namespace ZYR
