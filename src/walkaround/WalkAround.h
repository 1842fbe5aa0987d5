#pragma once
#include <list>

#include "core/IHotSpotsProvider.h"

namespace ZYR {

class ISimAdapter;
class Position3D;

// The walk-around of the aircraft. Only the frame of it that the aircraft
// configuration drives exists yet: no stations, never running.
class WalkAround : public IHotSpotsProvider
{
public:
    explicit WalkAround(ISimAdapter& adapter);
    ~WalkAround() override;
    WalkAround(const WalkAround&) = delete;
    WalkAround& operator=(const WalkAround&) = delete;

    void end_walkaround();
    bool is_running() const;
    std::list<Position3D*> get_hotspot_positions_list() const override;

private:
    ISimAdapter& mSimAdapter;
    bool mRunning = false;
    std::list<Position3D*> mHotSpots;
};

} // namespace ZYR
