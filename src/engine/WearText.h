#pragma once

namespace ZYR {

// The hangar's word for how worn a part with moving pieces is.
class WearText
{
public:
    WearText() = delete;

    // "Overhaul needed" below 0.3, "Shows visible wearing" below 0.5, "Shows some wearing" below 0.7, else "Ok".
    static const char* of_status(float status);
};

} // namespace ZYR
