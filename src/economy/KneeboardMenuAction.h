#pragma once
#include <memory>

#include "core/IStateful.h"
#include "economy/MenuAction.h"
#include "ui/Window.h"

namespace ZYR {

class ISimAdapter;
class Kneeboard;

namespace UI {
class KneeboardWindow;
}

// Shows and hides the kneeboard window, from the menu and from the toggle
// command, and keeps the window's saved position.
class KneeboardMenuAction : public MenuAction, public IStateful
{
public:
    KneeboardMenuAction(Kneeboard& kneeboard, ISimAdapter& sim_adapter);
    KneeboardMenuAction(const KneeboardMenuAction&) = delete;
    KneeboardMenuAction& operator=(const KneeboardMenuAction&) = delete;
    bool execute() override;
    ~KneeboardMenuAction() override;
    void load_state(const IDataProvider& provider) override;
    void save_state(IDataReceiver& receiver) const override;

    const UI::KneeboardWindow* get_window() const { return window.get(); }

private:
    ISimAdapter& sim_adapter;
    Kneeboard& kneeboard;
    std::unique_ptr<IDataProvider> saved_state;
    UI::Window::Handle<UI::KneeboardWindow> window;
    unsigned command_handle = 0;
};

} // namespace ZYR
