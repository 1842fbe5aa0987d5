/*
 * Opens and closes one window, from the menu or the toggle command, both through execute. The
 * window is created on first use; until then a loaded position waits in saved_state and is handed
 * over right after creation.
 */
#include "economy/KneeboardMenuAction.h"

#include <string>

#include "core/DataContainer.h"
#include "host/ISimAdapter.h"
#include "ui/KneeboardWindow.h"

namespace ZYR {

namespace {
const char* const mPositionKey = "kneeboard";
// Only these keys are copied on loading, so a further position value must be added here to reach
// the window.
const char* const mPositionKeys[] = {"kneeboard.x", "kneeboard.y", "kneeboard.monitorindex", "kneeboard.monitorscount"};
} // namespace

KneeboardMenuAction::KneeboardMenuAction(Kneeboard& kneeboard, ISimAdapter& sim_adapter)
    : sim_adapter(sim_adapter)
    , kneeboard(kneeboard)
{
    // Only the beginning of a press toggles, otherwise holding or releasing the key would toggle
    // again; the other phases are still reported as handled.
    command_handle = sim_adapter.on_command(CommandId::kneeboard_toggle, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            execute();
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

KneeboardMenuAction::~KneeboardMenuAction()
{
    // The handler captures this, so it must be gone before the object is.
    sim_adapter.unregister_command(command_handle);
}

bool KneeboardMenuAction::execute()
{
    if (!window) {
        window.reset(new UI::KneeboardWindow(kneeboard, sim_adapter));
        window->enable_position_saving(mPositionKey);
        if (saved_state) {
            window->load_state(*saved_state);
        }
    }
    if (window->is_visible()) {
        window->close();
        return true;
    }
    // Read at each opening, so a change of the VR setting counts from the next one.
    window->set_support_vr(sim_adapter.get_int(DataId::graphics_vr_enabled) == 1);
    window->show();
    return true;
}

void KneeboardMenuAction::load_state(const IDataProvider& provider)
{
    // The window reads only its position keys: keep those.
    auto copy = std::make_unique<DataContainer>();
    std::string value;
    for (const char* key : mPositionKeys) {
        // A key the provider lacks stays missing in the copy instead of turning into an empty
        // text.
        if (provider.has_key(key)) {
            value.clear();
            provider.get_string(key, value);
            copy->set_string(key, value.c_str());
        }
    }
    saved_state = std::move(copy);
}

void KneeboardMenuAction::save_state(IDataReceiver& receiver) const
{
    if (window) {
        window->save_state(receiver);
    }
}

} // namespace ZYR
