#pragma once
#include <memory>
#include <vector>

#include "core/IStateful.h"
#include "economy/MenuAction.h"
#include "ui/Window.h"
#include "walkaround/WalkAroundMode.h"

namespace ZYR {

class AircraftConfiguration;
class ISimAdapter;

class MessageBox;

namespace UI {
class Button;
class TabWindow;
} // namespace UI

// The menu entry, side-menu icon and commands of the walk-around: starts and
// ends it, keeps its window with one tab per station and the navigation and
// mode buttons, and tells a VR user once how the walk-around works there.
class WalkAroundMenuAction : public MenuAction, public IStateful
{
public:
    static constexpr const char* WINDOW_TITLE = "Quorvane - WalkAround";
    static constexpr const char* VR_WARNED_KEY = "walkaround.vr_warned";

    WalkAroundMenuAction(AircraftConfiguration& configuration, ISimAdapter& adapter);
    ~WalkAroundMenuAction() override;
    WalkAroundMenuAction(const WalkAroundMenuAction&) = delete;
    WalkAroundMenuAction& operator=(const WalkAroundMenuAction&) = delete;

    bool execute() override;
    void unexecute() override;
    bool controls_camera() const override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    // Null until the first window was built.
    UI::TabWindow* get_window() const { return mWindow.get(); }

private:
    static void on_tab_change(UI::TabWindow& window, unsigned index, long action);
    static int on_previous(long action, long, long);
    static int on_next(long action, long, long);
    static int on_finish(long action, long, long);
    static int on_mode(long action, long mode, long);

    void create_window();
    void change_mode(WalkAroundMode mode);
    // Next or Finish, and Previous, as the current station allows.
    void update_buttons();
    UI::Button* add_button(const char* caption, int x, int y, int width);
    bool vr_enabled() const;

    AircraftConfiguration& mConfiguration;
    ISimAdapter& mSimAdapter;
    std::vector<unsigned> mCommandHandles;
    UI::Window::Handle<UI::TabWindow> mWindow;
    std::unique_ptr<MessageBox> mVrNotice;
    UI::Button* mNext = nullptr;
    UI::Button* mPrevious = nullptr;
    UI::Button* mFinish = nullptr;
    bool mVrWarned = false;
};

} // namespace ZYR
