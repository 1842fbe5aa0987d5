/*
 * Provides the shared behaviour of a walk-around stop: its pose, modes, default hooks and tab
 * layout. Building a tab stacks the picture and the checklist from the top margin and leaves the
 * next free y in mStartY, from which the add helpers place the subclass's controls. Buttons reach
 * the station through static functions that get its address as a number, so the station must
 * outlive its buttons' clicks. Release actions are stored in the station and found by index.
 */
#include "walkaround/ui/WalkAroundStation.h"

#include <algorithm>

#include "core/Position3D.h"
#include "host/Color.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/KneeboardPageControl.h"
#include "ui/KneeboardPageDrawer.h"
#include "ui/Label.h"
#include "ui/Progress.h"
#include "ui/TabWindow.h"

namespace ZYR {

namespace {

// The button calls a plain function with three numbers, and the first is the station's address.
// The call is virtual, so a subclass's override runs.
int start_action_of(long station, long, long)
{
    reinterpret_cast<WalkAroundStation*>(station)->start_action();
    return 1;
}

int end_action_of(long station, long, long)
{
    reinterpret_cast<WalkAroundStation*>(station)->end_action();
    return 1;
}

} // namespace

WalkAroundStation::WalkAroundStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                                     unsigned height)
    : mOwnedPose(std::make_unique<Position3D>(x, y, z, heading, pitch, roll))
    , mPose(*mOwnedPose)
    , mWindowSize(static_cast<int>(width), static_cast<int>(height))
{
}

// The pose is referenced, not copied, so the caller must keep it alive as long as the station.
// mOwnedPose stays null.
WalkAroundStation::WalkAroundStation(const IPosition3D& pose, unsigned width, unsigned height)
    : mPose(pose)
    , mWindowSize(static_cast<int>(width), static_cast<int>(height))
{
}

WalkAroundStation::~WalkAroundStation() = default;

void WalkAroundStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    // Starts over at each build; otherwise the heights added below would pile up from one build to
    // the next.
    mStartY = static_cast<int>(window.get_top_margin());
    // Must come before the subclass adds its buttons, as their action indices count from 0 again.
    mReleaseActions.clear();
    IGraphicsAdapter& graphics = window.get_graphics_adapter();
    const int window_width = static_cast<int>(window.get_width());
    if (mHasImage) {
        // A picture wider than the window starts at its left edge.
        const int x = std::max(0, (window_width - mImageWidth) / 2);
        window.add_control(new UI::Image(graphics, mImagePath, "", static_cast<unsigned>(x),
                                         static_cast<unsigned>(mStartY), static_cast<unsigned>(mImageWidth),
                                         static_cast<unsigned>(mImageHeight)),
                           tab);
        mStartY += mImageHeight;
    }
    if (mChecklistHeight >= 1) {
        // The checklist takes the room its page needs, and what follows moves down.
        const int page_width = std::max(0, window_width - 2);
        // The control paints its page 3 pixels below its place, and the last line's descent needs 3 more.
        const int needed =
            KneeboardPageDrawer::measure_height(graphics, mPage, window, static_cast<float>(page_width)) + 6;
        // The set height is a minimum: 200 with a needed 250 gives 250, and the content start
        // moves down by 270 with the gap of 20.
        const int height = std::max(mChecklistHeight, needed);
        window.add_control(new UI::KneeboardPageControl(graphics, mPage, 1, static_cast<unsigned>(mStartY),
                                                        static_cast<unsigned>(page_width),
                                                        static_cast<unsigned>(height)),
                           tab);
        mStartY += height + 20;
    }
}

// Default for stations that have nothing to complete.
bool WalkAroundStation::is_done() const
{
    return true;
}

bool WalkAroundStation::is_enabled() const
{
    return true;
}

// This hook and those below do nothing by default, so a subclass overrides only the ones it needs.
void WalkAroundStation::start_walkaround() const {}

void WalkAroundStation::end_walkaround() const {}

void WalkAroundStation::enter_station() const {}

void WalkAroundStation::exit_station() const {}

void WalkAroundStation::start_action() {}

void WalkAroundStation::end_action() {}

// A null path removes the picture. Negative sizes become 0 because populate_window casts them to
// unsigned.
void WalkAroundStation::set_image(const char* path, int width, int height)
{
    mHasImage = path != nullptr;
    mImagePath = path != nullptr ? path : "";
    mImageWidth = std::max(0, width);
    mImageHeight = std::max(0, height);
}

void WalkAroundStation::set_checklist_height(int height)
{
    mChecklistHeight = height;
}

// Replaces the whole set, including the preflight default; an empty list leaves the station out of
// every mode.
void WalkAroundStation::set_station_modes(std::initializer_list<WalkAroundMode> modes)
{
    mModes.assign(modes);
}

// Adds to the earlier priorities. It does not make the station support the mode: WalkAround tests
// supports_mode first, so that must be set as well.
void WalkAroundStation::set_priority_for_mode(WalkAroundMode mode)
{
    mPriorityModes.push_back(mode);
}

bool WalkAroundStation::supports_mode(WalkAroundMode mode) const
{
    return std::find(mModes.begin(), mModes.end(), mode) != mModes.end();
}

bool WalkAroundStation::has_priority_for_mode(WalkAroundMode mode) const
{
    return std::find(mPriorityModes.begin(), mPriorityModes.end(), mode) != mPriorityModes.end();
}

// WalkAround reads this when the station is added, so it has to be set before then.
void WalkAroundStation::set_has_hotspot(bool has)
{
    mHasHotspot = has;
}

bool WalkAroundStation::has_hotspot() const
{
    return mHasHotspot;
}

const IPosition3D& WalkAroundStation::get_camera_position() const
{
    return mPose;
}

const Size& WalkAroundStation::get_window_size() const
{
    return mWindowSize;
}

// DEFAULT_START_Y until the first populate_window, then the y below the picture and checklist of
// the last build.
int WalkAroundStation::get_start_y() const
{
    return mStartY;
}

KneeboardPage& WalkAroundStation::get_kneeboard_page()
{
    return mPage;
}

// Here and in the helpers below, y counts from mStartY, so the base populate_window must have run
// for this window first. A negative x or width becomes 0 instead of wrapping to a huge unsigned
// number.
UI::Button* WalkAroundStation::add_button(UI::TabWindow& window, unsigned tab, const char* caption, int x, int y,
                                          int width) const
{
    auto* button = new UI::Button(window.get_graphics_adapter(), caption, static_cast<unsigned>(std::max(0, x)),
                                  static_cast<unsigned>(mStartY + y), static_cast<unsigned>(std::max(0, width)));
    window.add_control(button, tab);
    return button;
}

UI::Label* WalkAroundStation::add_label(UI::TabWindow& window, unsigned tab, const std::string& text, int x, int y,
                                        int width) const
{
    auto* label = new UI::Label(window.get_graphics_adapter(), text, static_cast<unsigned>(std::max(0, x)),
                                static_cast<unsigned>(mStartY + y), static_cast<unsigned>(std::max(0, width)));
    label->set_color(0.0f, 0.0f, 0.0f);
    window.add_control(label, tab);
    return label;
}

UI::Progress* WalkAroundStation::add_progress(UI::TabWindow& window, unsigned tab, int x, int y, int width) const
{
    auto* bar = new UI::Progress(window.get_graphics_adapter(), static_cast<unsigned>(std::max(0, x)),
                                 static_cast<unsigned>(mStartY + y), static_cast<unsigned>(std::max(0, width)));
    window.add_control(bar, tab);
    return bar;
}

// The ratio is read once, for both length and colour: 0.6 gives a yellow bar at 60. The limits
// themselves fall to the lower colour, so exactly 0.5 is shown in low.
UI::Progress* WalkAroundStation::add_percent_bar(UI::TabWindow& window, unsigned tab, int x, int y, int width,
                                                 float ratio, const Color& high, const Color& low) const
{
    UI::Progress* bar = add_progress(window, tab, x, y, width);
    bar->min_value(0.0f);
    bar->max_value(100.0f);
    bar->value(100.0f * ratio);
    bar->set_color(ratio > 0.85f ? high : ratio > 0.5f ? Color::yellow : low);
    return bar;
}

// Two handlers are needed, since the action has to last as long as the button is held.
void WalkAroundStation::make_hold_button(UI::Button& button)
{
    button.on_before_click(start_action_of, reinterpret_cast<long>(this), 0, 0);
    button.on_click(end_action_of, reinterpret_cast<long>(this), 0, 0);
}

void WalkAroundStation::make_action_button(UI::Button& button)
{
    button.on_click(start_action_of, reinterpret_cast<long>(this), 0, 0);
}

void WalkAroundStation::on_release(UI::Button& button, std::function<void()> action)
{
    mReleaseActions.push_back(std::move(action));
    // The button gets an index, not a pointer to the action, because the list may move its
    // elements as it grows. The first action added gets 0.
    button.on_click(release_action_of, reinterpret_cast<long>(this), static_cast<long>(mReleaseActions.size() - 1), 0);
}

int WalkAroundStation::release_action_of(long station, long index, long)
{
    auto* self = reinterpret_cast<WalkAroundStation*>(station);
    // After populate_window has cleared the list, an old index can lie past its end; such a click
    // does nothing.
    if (index >= 0 && static_cast<std::size_t>(index) < self->mReleaseActions.size()) {
        // A copy: the action may rebuild the tab.
        const std::function<void()> action = self->mReleaseActions[static_cast<std::size_t>(index)];
        action();
    }
    return 1;
}

} // namespace ZYR
