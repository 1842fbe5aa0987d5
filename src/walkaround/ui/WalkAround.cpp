/*
 * Runs the inspection tour over stations registered beforehand. Starting a run filters them by
 * enabled state and mode into a run list; navigation, station actions and window tabs then work on
 * that list and on one current index. Outside VR the simulator camera is taken over at the start,
 * moved at each station change and handed back at the end. In VR mode the camera is left alone and
 * no station is entered at the start.
 */
#include "walkaround/ui/WalkAround.h"

#include <algorithm>
#include <cstdio>

#include "core/GeneralSettings.h"
#include "core/INoticeBox.h"
#include "core/IPosition3D.h"
#include "core/Log.h"
#include "core/LoggedNoticeBox.h"
#include "core/Position3D.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"
#include "ui/TabWindow.h"
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

WalkAround::WalkAround(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

WalkAround::~WalkAround() = default;

// The pointers stay owned by this object. Each position is its own heap object, so adding stations
// later doesn't move the ones already handed out.
std::list<Position3D*> WalkAround::get_hotspot_positions_list() const
{
    std::list<Position3D*> positions;
    for (const std::unique_ptr<Position3D>& position : mHotSpots) {
        positions.push_back(position.get());
    }
    return positions;
}

void WalkAround::set_notice_box_factory(NoticeBoxFactory factory)
{
    mNoticeBoxFactory = std::move(factory);
}

// Keeps only a pointer, so the station must outlive its use here. The hot spot flag and the pose
// are read now: set the flag before adding the station, as a later change has no effect on the
// list.
void WalkAround::add_station(WalkAroundStation& station)
{
    mStations.push_back(&station);
    if (!station.has_hotspot()) {
        return;
    }
    char tag[32];
    // Numbers count hot spots, not stations: if the second of three stations has none, the third
    // is tagged #2.
    std::snprintf(tag, sizeof tag, "WalkAround #%lu", static_cast<unsigned long>(mHotSpots.size() + 1));
    const IPosition3D& pose = station.get_camera_position();
    mHotSpots.push_back(
        std::make_unique<Position3D>(pose.x(), pose.y(), pose.z(), pose.heading(), pose.pitch(), pose.roll(), tag));
}

bool WalkAround::vr_walkaround() const
{
    return mSimAdapter.get_int(DataId::graphics_vr_enabled) != 0 &&
        GeneralSettings::get_instance()->get_setting(SettingsId::vr_walkaround);
}

// Returns false when a run is already on, no station is registered or the aircraft is not ready. A
// run whose stations are all filtered out still starts and returns true, with an empty run list.
bool WalkAround::start_walkaround()
{
    if (mRunning || mStations.empty()) {
        return false;
    }
    if (!Helpers::on_ground_safe(mSimAdapter)) {
        Log::log("Walkaround refused: the aircraft is not on the ground with engines off\n");
        // Held in a member so that the box outlives this call; the next refusal replaces it. A
        // factory that returns null also falls back to the logged box.
        mRefusal = mNoticeBoxFactory ? mNoticeBoxFactory() : nullptr;
        if (!mRefusal) {
            mRefusal = std::make_unique<LoggedNoticeBox>();
        }
        mRefusal->set_title("Walkaround");
        mRefusal->add_line("You can do the walkaround only when the airplane is on the ground with engines off.");
        mRefusal->show(600, 100, mSimAdapter.get_int(DataId::graphics_vr_enabled) != 0);
        return false;
    }
    mRunList.clear();
    WalkAroundStation* first = nullptr;
    for (WalkAroundStation* station : mStations) {
        if (!station->is_enabled() || !station->supports_mode(mMode)) {
            continue;
        }
        // The aircraft gives one station at most priority for a mode; a second one queues as usual.
        if (first == nullptr && station->has_priority_for_mode(mMode)) {
            first = station;
        } else {
            mRunList.push_back(station);
        }
    }
    // The others keep the order in which they were added: A, B, C with priority on C gives C, A,
    // B.
    if (first != nullptr) {
        mRunList.insert(mRunList.begin(), first);
    }
    mRunning = true;
    const bool vr = vr_walkaround();
    if (!vr) {
        mSimAdapter.command_once(CommandId::view_3d_cockpit_cmnd_look);
    }
    // Without this reset, a last run that ended at station 0 would make go_to_station(0) below
    // return early as already there.
    mCurrentStation = NO_STATION;
    if (mRunList.empty()) {
        return true;
    }
    for (WalkAroundStation* station : mRunList) {
        station->start_walkaround();
    }
    if (vr) {
        return true;
    }
    // Control is taken before go_to_station sets the first pose. Without a camera the run goes on
    // and only the view stays put.
    if (ISimCamera* camera = mSimAdapter.get_sim_camera()) {
        camera->start_control();
    }
    go_to_station(0);
    return true;
}

void WalkAround::end_walkaround()
{
    if (!mRunning) {
        return;
    }
    // Cleared before the stations are told, so a nested call from one of them returns at once. The
    // run list and the index are kept.
    mRunning = false;
    for (WalkAroundStation* station : mRunList) {
        station->end_walkaround();
    }
    if (!vr_walkaround()) {
        if (ISimCamera* camera = mSimAdapter.get_sim_camera()) {
            camera->end_control();
        }
    }
}

// An index past the run list, or the current one, is ignored. Otherwise the old station is left
// before the camera moves, and the new one is entered last, when the index already names it.
void WalkAround::go_to_station(unsigned index)
{
    if (index >= mRunList.size() || index == mCurrentStation) {
        return;
    }
    // False for NO_STATION on the first visit, so there is no station to leave.
    if (mCurrentStation < mRunList.size()) {
        mRunList[mCurrentStation]->exit_station();
    }
    WalkAroundStation& station = *mRunList[index];
    if (!vr_walkaround()) {
        if (ISimCamera* camera = mSimAdapter.get_sim_camera()) {
            camera->set_position(station.get_camera_position(), true);
        }
    }
    mCurrentStation = index;
    station.enter_station();
}

void WalkAround::go_forward()
{
    if (can_go_forward()) {
        go_to_station(mCurrentStation + 1);
    }
}

void WalkAround::go_back()
{
    if (can_go_back()) {
        go_to_station(mCurrentStation - 1);
    }
}

bool WalkAround::can_go_forward() const
{
    return mCurrentStation + 1 < mRunList.size();
}

bool WalkAround::can_go_back() const
{
    return mCurrentStation != 0;
}

void WalkAround::start_station_action()
{
    // The run list and the index survive the end of a run, so the running flag has to be tested
    // too.
    if (mRunning && mCurrentStation < mRunList.size()) {
        mRunList[mCurrentStation]->start_action();
    }
}

void WalkAround::end_station_action()
{
    if (mRunning && mCurrentStation < mRunList.size()) {
        mRunList[mCurrentStation]->end_action();
    }
}

bool WalkAround::is_doing_walkaround() const
{
    return mRunning;
}

// Asks every registered station, enabled or not, so true does not promise a filled run list.
bool WalkAround::supports_mode(WalkAroundMode mode) const
{
    return std::any_of(mStations.begin(), mStations.end(),
                       [mode](const WalkAroundStation* station) { return station->supports_mode(mode); });
}

bool WalkAround::is_mode(WalkAroundMode mode) const
{
    return mMode == mode;
}

void WalkAround::set_current_mode(WalkAroundMode mode)
{
    // The run list was filtered for the mode in force at the start, so the two must not drift
    // apart during a run.
    if (!mRunning) {
        mMode = mode;
    }
}

void WalkAround::populate_window(UI::TabWindow& window)
{
    for (std::size_t i = 0; i < mRunList.size(); ++i) {
        const unsigned tab = window.add_tab(std::to_string(i + 1));
        mRunList[i]->populate_window(window, tab);
    }
}

// Width and height are maximised separately over the enabled stations of all modes: 300 x 500 and
// 400 x 200 give 400 x 500. With none enabled the size is 0 x 0.
Size WalkAround::get_window_size() const
{
    int width = 0;
    int height = 0;
    for (const WalkAroundStation* station : mStations) {
        if (station->is_enabled()) {
            width = std::max(width, station->get_window_size().width());
            height = std::max(height, station->get_window_size().height());
        }
    }
    return Size(width, height);
}

bool WalkAround::is_empty() const
{
    return mStations.empty();
}

} // namespace ZYR
