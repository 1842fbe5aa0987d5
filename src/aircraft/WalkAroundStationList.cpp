/*
 * Fills in a walk-around station's layout and checklist page, registers it with the walk-around by
 * reference, and keeps the owning pointer here so that the reference stays good until clear or
 * destruction.
 */
#include "aircraft/WalkAroundStationList.h"

#include "host/Color.h"
#include "ui/KneeboardPage.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

WalkAroundStationList::WalkAroundStationList() = default;

WalkAroundStationList::~WalkAroundStationList() = default;

void WalkAroundStationList::add(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station,
                                int checklist_height, std::initializer_list<WalkAroundMode> modes, bool hotspot,
                                const char* title, std::initializer_list<Item> items)
{
    station->set_checklist_height(checklist_height);
    station->set_station_modes(modes);
    station->set_has_hotspot(hotspot);
    KneeboardPage& page = station->get_kneeboard_page();
    page.add_title(title, Color::black, false);
    for (const Item& item : items) {
        page.add_todo(item.first, item.second, Color::black, true, 0);
    }
    walkaround.add_station(*station);
    // The move comes last because station is null afterwards, while the steps above still go
    // through it. The object keeps its address.
    mStations.push_back(std::move(station));
}

void WalkAroundStationList::clear()
{
    mStations.clear();
}

} // namespace ZYR
