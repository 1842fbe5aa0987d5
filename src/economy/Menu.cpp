#include "economy/Menu.h"

#include "core/AircraftConfiguration.h"
#include "core/SystemManager.h"
#include "economy/MenuAction.h"
#include "host/IMenuAdapter.h"
#include "host/ISimAdapter.h"
#include "installer/ISetupAdapter.h"

namespace ZYR {

namespace {

// "Enable package" and "Disable package": the package setup does the work.
class SetupMenuAction : public MenuAction
{
public:
    SetupMenuAction(SystemManager& manager, bool install)
        : mManager(manager)
        , mInstall(install)
    {
    }
    bool execute() override
    {
        ISetupAdapter* setup = mManager.get_setup_adapter();
        AircraftConfiguration* configuration = mManager.get_pending_configuration();
        if (setup == nullptr || configuration == nullptr) {
            return false;
        }
        if (mInstall) {
            setup->install(*configuration);
        } else {
            setup->uninstall(*configuration);
        }
        return true;
    }

private:
    SystemManager& mManager;
    bool mInstall;
};

} // namespace

Menu::Menu(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

Menu::~Menu()
{
    if (mHostEntries && mHostEntries->current == this) {
        mHostEntries->current = nullptr;
    }
    mEntries.clear();
}

void Menu::create(SystemManager& manager)
{
    mHostEntries = manager.get_menu_entries();
    mHostEntries->current = this;
    IMenuAdapter* menus = mSimAdapter.get_menu_adapter();
    if (menus != nullptr && mHostEntries->root == 0) {
        mHostEntries->root = menus->append_menu(TITLE, 0);
    }
    ISetupAdapter* setup = manager.get_setup_adapter();
    const bool installed = setup != nullptr && setup->is_product_installed();
    if (!installed) {
        add("Enable package", std::make_unique<SetupMenuAction>(manager, true));
        return;
    }
    AircraftConfiguration* configuration = manager.get_configuration();
    if (configuration != nullptr && configuration->is_system_uninstallable()) {
        add("Disable package", std::make_unique<SetupMenuAction>(manager, false));
    }
}

void Menu::add(const char* label, std::unique_ptr<MenuAction> action)
{
    mEntries.push_back(Entry{label, std::move(action)});
    IMenuAdapter* menus = mSimAdapter.get_menu_adapter();
    HostEntries& host = *mHostEntries;
    if (menus == nullptr || host.root == 0) {
        return;
    }
    // An entry an earlier menu made serves this one: the host shows it once.
    for (const std::string& item : host.items) {
        if (item == label) {
            return;
        }
    }
    std::weak_ptr<HostEntries> entries = mHostEntries;
    const std::string name = label;
    if (menus->append_item(label,
                           [entries, name] {
                               const std::shared_ptr<HostEntries> alive = entries.lock();
                               if (alive && alive->current != nullptr) {
                                   alive->current->execute(name);
                               }
                           },
                           host.root)
        != 0) {
        host.items.push_back(name);
    }
}

void Menu::run(std::size_t index)
{
    if (index < mEntries.size()) {
        mEntries[index].action->execute();
    }
}

void Menu::update(float) { }

void Menu::save_state(IDataReceiver&) const { }

void Menu::load_state(const IDataProvider&) { }

std::vector<std::string> Menu::get_labels() const
{
    std::vector<std::string> labels;
    for (const Entry& entry : mEntries) {
        labels.push_back(entry.label);
    }
    return labels;
}

bool Menu::execute(const std::string& label)
{
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].label == label) {
            run(i);
            return true;
        }
    }
    return false;
}

} // namespace ZYR
