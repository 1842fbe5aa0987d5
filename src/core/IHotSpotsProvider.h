#pragma once
#include <list>

namespace ZYR {

class Position3D;

// A copy of the list; the positions stay owned by the provider.
class IHotSpotsProvider
{
public:
    virtual std::list<Position3D*> get_hotspot_positions_list() const = 0;
    virtual ~IHotSpotsProvider() = default;
};

} // namespace ZYR
