#pragma once

namespace ZYR {

class ISimAdapter;

// Pressure altitude of the aircraft, feet, from its elevation and the sea-level pressure.
class PressureAltitude
{
public:
    PressureAltitude() = delete;

    static float feet(const ISimAdapter& adapter);
};

} // namespace ZYR
