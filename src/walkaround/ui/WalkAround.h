#pragma once
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "core/IHotSpotsProvider.h"
#include "core/Size.h"
#include "walkaround/WalkAroundMode.h"

namespace ZYR {

class INoticeBox;
class ISimAdapter;
class Position3D;
class WalkAroundStation;

namespace UI {
class TabWindow;
}

// The walk-around inspection: the stations around the aircraft, visited one
// after the other in the chosen mode while the program holds the camera at
// the current one. The aircraft definition owns the stations.
class WalkAround : public IHotSpotsProvider
{
public:
    static constexpr unsigned NO_STATION = 10000;
    // Makes the box that tells why the walk-around was refused.
    using NoticeBoxFactory = std::function<std::unique_ptr<INoticeBox>()>;

    explicit WalkAround(ISimAdapter& adapter);
    ~WalkAround() override;
    WalkAround(const WalkAround&) = delete;
    WalkAround& operator=(const WalkAround&) = delete;

    std::list<Position3D*> get_hotspot_positions_list() const override;

    // Without one the refusal goes to the log.
    void set_notice_box_factory(NoticeBoxFactory factory);
    void add_station(WalkAroundStation& station);
    bool start_walkaround();
    void end_walkaround();
    // An index into the stations of the current run.
    void go_to_station(unsigned index);
    void go_forward();
    void go_back();
    bool can_go_forward() const;
    bool can_go_back() const;
    void start_station_action();
    void end_station_action();
    bool is_doing_walkaround() const;
    bool supports_mode(WalkAroundMode mode) const;
    bool is_mode(WalkAroundMode mode) const;
    // Ignored during a run.
    void set_current_mode(WalkAroundMode mode);
    // One tab per station of the run.
    void populate_window(UI::TabWindow& window);
    Size get_window_size() const;
    bool is_empty() const;
    unsigned get_current_station_index() const { return mCurrentStation; }
    // The stations of the current (or last) run, in visiting order.
    const std::vector<WalkAroundStation*>& get_run_list() const { return mRunList; }

private:
    // In VR with the setting on, the user teleports between the hot spots.
    bool vr_walkaround() const;

    bool mRunning = false;
    WalkAroundMode mMode = WALKAROUND_PREFLIGHT;
    unsigned mCurrentStation = NO_STATION;
    ISimAdapter& mSimAdapter;
    std::vector<WalkAroundStation*> mStations;
    std::vector<WalkAroundStation*> mRunList;
    std::vector<std::unique_ptr<Position3D>> mHotSpots;
    NoticeBoxFactory mNoticeBoxFactory;
    std::unique_ptr<INoticeBox> mRefusal;
};

} // namespace ZYR
