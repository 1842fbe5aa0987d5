#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Size.h"
#include "ui/KneeboardPage.h"
#include "walkaround/WalkAroundMode.h"

namespace ZYR {

class Color;
class IPosition3D;

namespace UI {
class Button;
class Label;
class Progress;
class TabWindow;
} // namespace UI

// One stop of the walk-around: a camera pose around the aircraft, the size of
// the walk-around window while it is shown, an optional picture and checklist,
// the modes it belongs to and, in the subclasses, the controls of the item
// inspected there. The stations never own their items.
class WalkAroundStation
{
public:
    // Pixels from the window's top to the controls when there is no picture or checklist.
    static constexpr int DEFAULT_START_Y = 20;

    WalkAroundStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                      unsigned height);
    WalkAroundStation(const IPosition3D& pose, unsigned width, unsigned height);
    virtual ~WalkAroundStation();
    WalkAroundStation(const WalkAroundStation&) = delete;
    WalkAroundStation& operator=(const WalkAroundStation&) = delete;

    // Subclasses call this first, then place their controls from get_start_y.
    virtual void populate_window(UI::TabWindow& window, unsigned tab);
    virtual bool is_done() const;
    virtual bool is_enabled() const;
    virtual void start_walkaround() const;
    virtual void end_walkaround() const;
    virtual void enter_station() const;
    virtual void exit_station() const;
    virtual void start_action();
    virtual void end_action();

    // A full path of a PNG; a missing file draws a frame of this size.
    void set_image(const char* path, int width, int height);
    // Below 1: no checklist.
    void set_checklist_height(int height);
    void set_station_modes(std::initializer_list<WalkAroundMode> modes);
    void set_priority_for_mode(WalkAroundMode mode);
    bool supports_mode(WalkAroundMode mode) const;
    bool has_priority_for_mode(WalkAroundMode mode) const;
    void set_has_hotspot(bool has);
    bool has_hotspot() const;
    const IPosition3D& get_camera_position() const;
    const Size& get_window_size() const;
    int get_start_y() const;
    KneeboardPage& get_kneeboard_page();

protected:
    // Controls of the station's tab, y from the content start.
    UI::Button* add_button(UI::TabWindow& window, unsigned tab, const char* caption, int x, int y, int width) const;
    UI::Label* add_label(UI::TabWindow& window, unsigned tab, const std::string& text, int x, int y, int width) const;
    UI::Progress* add_progress(UI::TabWindow& window, unsigned tab, int x, int y, int width) const;
    // A bar of 0 to 100 % showing ratio x 100, in high above 0.85, yellow above 0.5, else low.
    UI::Progress* add_percent_bar(UI::TabWindow& window, unsigned tab, int x, int y, int width, float ratio,
                                  const Color& high, const Color& low) const;
    // A button whose press starts and release ends the station's action.
    void make_hold_button(UI::Button& button);
    // A button whose release runs the station's start_action.
    void make_action_button(UI::Button& button);
    // A button whose release runs the action; kept until the tab is built again.
    void on_release(UI::Button& button, std::function<void()> action);

private:
    static int release_action_of(long station, long index, long);

    std::string mImagePath;
    bool mHasImage = false;
    bool mHasHotspot = true;
    std::unique_ptr<IPosition3D> mOwnedPose;
    std::vector<WalkAroundMode> mModes{WALKAROUND_PREFLIGHT};
    std::vector<WalkAroundMode> mPriorityModes;
    int mImageWidth = 0;
    int mImageHeight = 0;
    int mStartY = DEFAULT_START_Y;
    int mChecklistHeight = 0;
    const IPosition3D& mPose;
    Size mWindowSize;
    KneeboardPage mPage;
    std::vector<std::function<void()>> mReleaseActions;
};

} // namespace ZYR
