#pragma once
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "walkaround/WalkAroundMode.h"

namespace ZYR {

class WalkAround;
class WalkAroundStation;

// The walk-around stations an aircraft builds and owns (the walk-around only refers to
// them), each with its checklist page: a title that keeps the numbering, then its items.
class WalkAroundStationList
{
public:
    using Item = std::pair<const char*, const char*>;

    WalkAroundStationList();
    ~WalkAroundStationList();
    WalkAroundStationList(const WalkAroundStationList&) = delete;
    WalkAroundStationList& operator=(const WalkAroundStationList&) = delete;

    // Sets the station up, hands it to the walk-around and keeps it.
    void add(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station, int checklist_height,
             std::initializer_list<WalkAroundMode> modes, bool hotspot, const char* title,
             std::initializer_list<Item> items);
    const std::vector<std::unique_ptr<WalkAroundStation>>& get() const { return mStations; }
    void clear();

private:
    std::vector<std::unique_ptr<WalkAroundStation>> mStations;
};

} // namespace ZYR
