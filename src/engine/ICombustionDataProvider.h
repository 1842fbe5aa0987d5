#pragma once

namespace ZYR {

// What the start of an engine looks like, for its sounds and its fuel boosts.
class ICombustionDataProvider
{
public:
    // 1 while the engine may fire on its primed fuel, else 0.
    virtual float get_sparkling_ratio() const = 0;
    // 0, or 1 or 2 in a frame with a backfire.
    virtual float get_backfire_ratio() const = 0;
    // The primed fuel within its window: 0 at or below the minimum, 1 at the maximum, above 1 flooded.
    virtual float get_sparkling_zone_ratio() const = 0;
    virtual ~ICombustionDataProvider() = default;
};

} // namespace ZYR
