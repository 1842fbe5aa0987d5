/*
 * Toggles the walk-around and runs the window that steers it. The walk-around object in the
 * aircraft configuration holds the current station and mode, and the buttons here merely follow
 * it. Clicks and tab changes return through static callbacks that carry the action's address as a
 * long. Closing the visible window also ends the run, so the Finish button, the toggle and a mode
 * change share that path.
 */
#include "economy/WalkAroundMenuAction.h"

#include <algorithm>

#include "aircraft/AircraftConfiguration.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "host/Color.h"
#include "host/ISimAdapter.h"
#include "ui/Button.h"
#include "ui/MessageBox.h"
#include "ui/Panel.h"
#include "ui/TabWindow.h"
#include "walkaround/ui/WalkAround.h"

namespace ZYR {

// The handlers capture this, so the destructor unregisters the four handles collected here.
// Toggle, next and previous react to COMMAND_BEGIN alone, so holding the command does not repeat
// them.
WalkAroundMenuAction::WalkAroundMenuAction(AircraftConfiguration& configuration, ISimAdapter& adapter)
    : mConfiguration(configuration)
    , mSimAdapter(adapter)
{
    mCommandHandles.push_back(adapter.on_command(CommandId::walkaround_toggle, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            execute();
        }
        return ISimAdapter::COMMAND_HANDLED;
    }));
    mCommandHandles.push_back(adapter.on_command(CommandId::walkaround_next, [this](ISimAdapter::CommandPhase phase) {
        // A closed window stays in mWindow for reuse, so the pointer alone does not show that a
        // walk-around is running.
        if (phase == ISimAdapter::COMMAND_BEGIN && mWindow && mConfiguration.get_walkaround().is_doing_walkaround()) {
            mWindow->show_next_tab();
        }
        return ISimAdapter::COMMAND_HANDLED;
    }));
    mCommandHandles.push_back(
        adapter.on_command(CommandId::walkaround_previous, [this](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN && mWindow &&
                mConfiguration.get_walkaround().is_doing_walkaround()) {
                mWindow->show_prev_tab();
            }
            return ISimAdapter::COMMAND_HANDLED;
        }));
    // The station action lasts as long as the command is held: it starts at COMMAND_BEGIN and ends
    // at COMMAND_END, and other phases change nothing.
    mCommandHandles.push_back(adapter.on_command(CommandId::walkaround_action, [this](ISimAdapter::CommandPhase phase) {
        WalkAround& walkaround = mConfiguration.get_walkaround();
        if (walkaround.is_doing_walkaround()) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                walkaround.start_station_action();
            } else if (phase == ISimAdapter::COMMAND_END) {
                walkaround.end_station_action();
            }
        }
        return ISimAdapter::COMMAND_HANDLED;
    }));
}

WalkAroundMenuAction::~WalkAroundMenuAction()
{
    for (unsigned handle : mCommandHandles) {
        mSimAdapter.unregister_command(handle);
    }
    if (mWindow) {
        // Going with the action: its closing must not reach back into it.
        mWindow->on_close(nullptr);
        mWindow->on_tab_change(nullptr, 0);
    }
    mWindow.reset();
    if (mVrNotice) {
        mVrNotice->on_close(nullptr);
    }
    mVrNotice.reset();
}

bool WalkAroundMenuAction::vr_enabled() const
{
    return mSimAdapter.get_int(DataId::graphics_vr_enabled) != 0;
}

// Returns false only when the walk-around refuses to start; ending a running one counts as
// success.
bool WalkAroundMenuAction::execute()
{
    WalkAround& walkaround = mConfiguration.get_walkaround();
    if (walkaround.is_doing_walkaround()) {
        unexecute();
        return true;
    }
    if (!walkaround.start_walkaround()) {
        return false;
    }
    IGraphicsAdapter* graphics = mSimAdapter.get_graphics_adapter();
    // The notice comes up only in VR and only until it has been shown once. Without a graphics
    // adapter create_window returns at once, and the walk-around runs without a window.
    if (!vr_enabled() || mVrWarned || graphics == nullptr) {
        create_window();
        return true;
    }
    if (!mVrNotice) {
        mVrNotice = std::make_unique<MessageBox>(*graphics);
        mVrNotice->set_title("VR WalkAround");
        mVrNotice->add_line("To complete the walkaround, move from station to station (hotspots) around");
        mVrNotice->add_line("the airplane using your VR controller.");
        mVrNotice->add_line("While doing so, bring with you the walkaround checklists window.");
    }
    // Set again on each showing, because unexecute clears it. The checklist window follows when
    // the user closes the notice.
    mVrNotice->on_close([this] { create_window(); });
    mVrNotice->show(650, 80, true);
    mVrWarned = true;
    return true;
}

void WalkAroundMenuAction::unexecute()
{
    MenuAction::unexecute();
    // The close function is removed first; otherwise closing the notice would go on to build the
    // window of a run that is being ended.
    if (mVrNotice && mVrNotice->is_visible()) {
        mVrNotice->on_close(nullptr);
        mVrNotice->close();
    }
    if (mWindow && mWindow->is_visible()) {
        // Its close function ends the walk-around.
        mWindow->close();
    } else {
        mConfiguration.get_walkaround().end_walkaround();
    }
}

bool WalkAroundMenuAction::controls_camera() const
{
    return true;
}

void WalkAroundMenuAction::save_state(IDataReceiver& receiver) const
{
    receiver.set_bool(VR_WARNED_KEY, mVrWarned);
}

void WalkAroundMenuAction::load_state(const IDataProvider& provider)
{
    // Without a stored value the flag stays as it is, so a new user still gets the notice.
    if (provider.has_key(VR_WARNED_KEY)) {
        mVrWarned = provider.get_bool(VR_WARNED_KEY);
    }
}

// Needs an existing mWindow, which receives the button. A negative x is raised to 0 before the
// cast: in a window 60 wide, Next would stand at 60 - 90 = -30, which as unsigned would be a huge
// number.
UI::Button* WalkAroundMenuAction::add_button(const char* caption, int x, int y, int width)
{
    auto* button = new UI::Button(mWindow->get_graphics_adapter(), caption, static_cast<unsigned>(std::max(0, x)),
                                  static_cast<unsigned>(y), static_cast<unsigned>(width));
    button->set_bg_color(Color::buttonBackgroundBlue);
    mWindow->add_control(button);
    return button;
}

void WalkAroundMenuAction::create_window()
{
    IGraphicsAdapter* graphics = mSimAdapter.get_graphics_adapter();
    WalkAround& walkaround = mConfiguration.get_walkaround();
    // The VR notice can call this late, so the run is checked again here.
    if (graphics == nullptr || !walkaround.is_doing_walkaround()) {
        return;
    }
    const Size size = walkaround.get_window_size();
    const int w = size.width();
    const int h = size.height();
    // A reused window loses its old controls but keeps its close function and position, which are
    // set just once, when it is created.
    if (mWindow) {
        mWindow->clear();
    } else {
        mWindow.reset(
            new UI::TabWindow(*graphics, WINDOW_TITLE, static_cast<unsigned>(w), static_cast<unsigned>(h + 40)));
        mWindow->set_position(IWindow::RIGHT);
        mWindow->on_close([this] { mConfiguration.get_walkaround().end_walkaround(); });
    }
    mWindow->set_support_vr(mSimAdapter.get_int(DataId::graphics_vr_enabled) == 1);
    const int top = static_cast<int>(mWindow->get_top_margin());
    // Added with height 0, since the height needed is known only after populate_window has placed
    // its controls.
    auto* paper = new UI::Panel(*graphics, 0, top, w, 0, Color::paperwhite);
    mWindow->add_control(paper);
    walkaround.populate_window(*mWindow);
    // A station whose checklist or controls need more room than its size makes the window taller.
    const int body = std::max(h, mWindow->controls_bottom() - top);
    paper->height(body + 40);
    mWindow->height(static_cast<unsigned>(body + 40));

    const int y = top + static_cast<int>(mWindow->get_height()) - 30;
    const int width = static_cast<int>(mWindow->get_width());
    const long self = reinterpret_cast<long>(this);
    mPrevious = add_button("< Previous", 10, y, 80);
    mPrevious->on_click(on_previous, self, 0, 0);
    mNext = add_button("Next >", width - 90, y, 80);
    mNext->on_click(on_next, self, 0, 0);
    // Finish takes the same place as Next; update_buttons shows one of the two.
    mFinish = add_button("Finish", width - 90, y, 80);
    mFinish->on_click(on_finish, self, 0, 0);
    if (walkaround.supports_mode(WALKAROUND_POSTFLIGHT)) {
        const bool post = walkaround.is_mode(WALKAROUND_POSTFLIGHT);
        // The caption names the mode a click leads to, and that mode travels as the second
        // callback argument. During postflight the button therefore reads Preflight.
        add_button(post ? "Preflight" : "Postflight", 105, y, 90)
            ->on_click(on_mode, self, post ? WALKAROUND_PREFLIGHT : WALKAROUND_POSTFLIGHT, 0);
    }
    if (walkaround.supports_mode(WALKAROUND_LIGHTS_CHECK)) {
        const bool lights = walkaround.is_mode(WALKAROUND_LIGHTS_CHECK);
        add_button(lights ? "Preflight" : "Lights Check", 205, y, 90)
            ->on_click(on_mode, self, lights ? WALKAROUND_PREFLIGHT : WALKAROUND_LIGHTS_CHECK, 0);
    }
    // A run without stations has no tab to select.
    update_buttons();
    mWindow->on_tab_change(on_tab_change, self);
    mWindow->show();
}

// The running walk-around has to end before the mode is set. It also makes the following execute
// start a new run in that mode, since execute would otherwise just end the old one.
void WalkAroundMenuAction::change_mode(WalkAroundMode mode)
{
    WalkAround& walkaround = mConfiguration.get_walkaround();
    if (walkaround.is_mode(mode)) {
        return;
    }
    unexecute();
    walkaround.set_current_mode(mode);
    execute();
}

void WalkAroundMenuAction::update_buttons()
{
    const WalkAround& walkaround = mConfiguration.get_walkaround();
    if (walkaround.can_go_forward()) {
        mNext->show();
        mFinish->hide();
    } else {
        mNext->hide();
        mFinish->show();
    }
    // Previous stays hidden while no station is selected, even if the walk-around would allow
    // going back.
    if (walkaround.can_go_back() && walkaround.get_current_station_index() != WalkAround::NO_STATION) {
        mPrevious->show();
    } else {
        mPrevious->hide();
    }
}

// The tab index is used directly as the station index, so tabs must stand in station order. The
// station moves first because update_buttons reads it.
void WalkAroundMenuAction::on_tab_change(UI::TabWindow&, unsigned index, long action)
{
    auto* self = reinterpret_cast<WalkAroundMenuAction*>(action);
    self->mConfiguration.get_walkaround().go_to_station(index);
    self->update_buttons();
}

int WalkAroundMenuAction::on_previous(long action, long, long)
{
    reinterpret_cast<WalkAroundMenuAction*>(action)->mWindow->show_prev_tab();
    return 1;
}

int WalkAroundMenuAction::on_next(long action, long, long)
{
    reinterpret_cast<WalkAroundMenuAction*>(action)->mWindow->show_next_tab();
    return 1;
}

int WalkAroundMenuAction::on_finish(long action, long, long)
{
    reinterpret_cast<WalkAroundMenuAction*>(action)->mWindow->close();
    return 1;
}

int WalkAroundMenuAction::on_mode(long action, long mode, long)
{
    reinterpret_cast<WalkAroundMenuAction*>(action)->change_mode(static_cast<WalkAroundMode>(mode));
    return 1;
}

} // namespace ZYR
