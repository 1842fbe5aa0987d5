/*
 * Builds the list of actions the aircraft offers and makes them reachable from the host's menu,
 * from sidebar icons and by label. All three ways end in run, which keeps camera actions apart.
 * The host's entries are shared by successive menus of one owner: their callbacks find the current
 * menu and look the action up by label. create has to come first, since it sets the shared entries
 * that add uses and adds the actions that load_state fills.
 */
#include "economy/Menu.h"

#include "aircraft/AircraftConfiguration.h"
#include "economy/AutostartMenuAction.h"
#include "economy/IMenuOwner.h"
#include "economy/MenuAction.h"
#include "economy/StaticElementsMenuAction.h"
#include "economy/TowingMenuAction.h"
#include "economy/WeightAndBalanceMenuAction.h"
#include "economy/WalkAroundMenuAction.h"
#include "core/IStateful.h"
#include "core/ISystemVisitor.h"
#include "host/IMenuAdapter.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "installer/setup/ISetupAdapter.h"
#include "ui/Image.h"
#include "ui/Kneeboard.h"
#include "economy/KneeboardMenuAction.h"
#include "ui/SidebarWindow.h"
#include "walkaround/ui/WalkAround.h"

namespace ZYR {

namespace {

// "Enable package" and "Disable package": the package setup does the work.
class SetupMenuAction : public MenuAction
{
public:
    SetupMenuAction(IMenuOwner& manager, bool install)
        : mManager(manager)
        , mInstall(install)
    {
    }
    bool execute() override
    {
        // Both are looked up at the click rather than kept, so the action works with what the
        // owner has at that moment.
        ISetupAdapter* setup = mManager.get_setup_adapter();
        // The pending configuration lets a package be enabled while no configuration is assigned
        // yet.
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
    IMenuOwner& mManager;
    bool mInstall;
};

// The configuration's parts that bring a menu entry of their own.
class MenuEntriesVisitor : public ISystemVisitor
{
public:
    using ISystemVisitor::visit;
    void visit(StaticElementsManager& statics) override
    {
        // The first manager visited wins, so the menu gets one entry for static elements at most.
        if (mStatics == nullptr) {
            mStatics = &statics;
        }
    }
    // Every engine model of ours has one.
    void visit(EngineDescription&) override { mEngineModels = true; }

    // Points into the visited configuration and is not owned.
    StaticElementsManager* mStatics = nullptr;
    bool mEngineModels = false;
};

} // namespace

Menu::Menu(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

Menu::~Menu()
{
    // A newer menu may already have registered itself; clearing the pointer then would cut the
    // host's entries off from it.
    if (mHostEntries && mHostEntries->current == this) {
        mHostEntries->current = nullptr;
    }
    if (mSideMenu) {
        // The icons call back into this menu by entry index, so the bar goes before the entries
        // do.
        mSideMenu->close();
        mSideMenu.reset();
    }
    // Each action unregisters the command handlers it holds.
    mEntries.clear();
}

void Menu::create(IMenuOwner& manager)
{
    // Must be set before the first add, which dereferences it.
    mHostEntries = manager.get_menu_entries();
    mHostEntries->current = this;
    IMenuAdapter* menus = mSimAdapter.get_menu_adapter();
    // The first menu makes the root and later ones reuse it; while it is still 0, each new menu
    // tries again.
    if (menus != nullptr && mHostEntries->root == 0) {
        mHostEntries->root = menus->append_menu(TITLE, 0);
    }
    ISetupAdapter* setup = manager.get_setup_adapter();
    // Without a setup adapter the package counts as not installed, and "Enable package" is the
    // only entry.
    const bool installed = setup != nullptr && setup->is_product_installed();
    if (!installed) {
        add("Enable package", std::make_unique<SetupMenuAction>(manager, true));
        return;
    }
    AircraftConfiguration* configuration = manager.get_configuration();
    if (configuration != nullptr && !configuration->hide_ui()) {
        // Set before any add_action, because add_icon checks the flag and uses the offset when it
        // creates the bar. A configuration that hides its UI gets no icons but keeps its host
        // entries.
        mSideMenuAllowed = true;
        mSideMenuOffset = configuration->get_side_menu_offset();
    }
    // The kneeboard is a window: without drawing there is nothing to toggle.
    if (configuration != nullptr && !configuration->get_kneeboard().is_empty() &&
        mSimAdapter.get_graphics_adapter() != nullptr) {
        add_action(KNEEBOARD_LABEL, std::make_unique<KneeboardMenuAction>(configuration->get_kneeboard(), mSimAdapter),
                   KNEEBOARD_ICON, "Kneeboard");
    }
    if (configuration != nullptr && !configuration->get_walkaround().is_empty()) {
        add_action(WALKAROUND_LABEL, std::make_unique<WalkAroundMenuAction>(*configuration, mSimAdapter),
                   WALKAROUND_ICON, "Walkaround");
    }
    if (configuration != nullptr && configuration->get_towing() != nullptr) {
        add_action(TOWING_LABEL, std::make_unique<TowingMenuAction>(mSimAdapter, *configuration->get_towing()),
                   TOWING_ICON, "Tow mode");
    }
    // A window too: it needs drawing.
    if (configuration != nullptr && mSimAdapter.get_graphics_adapter() != nullptr) {
        // The same action serves both cases; only the label, icon and tooltip change with the
        // extent of the support.
        const bool full = configuration->is_weightandbalance_window_fully_supported();
        add_action(full ? WEIGHTANDBALANCE_LABEL : FUEL_LABEL,
                   std::make_unique<WeightAndBalanceMenuAction>(manager, mSimAdapter),
                   full ? WEIGHTANDBALANCE_ICON : FUEL_ICON, full ? "Weight & balance" : "Fuel management");
    }
    if (configuration != nullptr) {
        MenuEntriesVisitor parts;
        // One walk over the parts fills both results, which are read only after it has finished.
        configuration->accept(parts);
        if (parts.mStatics != nullptr) {
            add_action(STATIC_ELEMENTS_LABEL, std::make_unique<StaticElementsMenuAction>(*parts.mStatics));
        }
        if (parts.mEngineModels) {
            add_action(AUTOSTART_LABEL, std::make_unique<AutostartMenuAction>(mSimAdapter, *configuration));
        }
    }
    if (configuration != nullptr && configuration->is_system_uninstallable()) {
        add("Disable package", std::make_unique<SetupMenuAction>(manager, false));
    }
}

void Menu::add(const char* label, std::unique_ptr<MenuAction> action)
{
    // Stored before the host is considered, so that execute and the icons work without a host
    // menu, and add_action can rely on the entry being last.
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
    // The host may keep the callback longer than any menu, so it holds the name and a weak pointer
    // instead of this. Once the shared entries are gone, a click does nothing.
    std::weak_ptr<HostEntries> entries = mHostEntries;
    const std::string name = label;
    if (menus->append_item(
            label,
            [entries, name] {
                const std::shared_ptr<HostEntries> alive = entries.lock();
                if (alive && alive->current != nullptr) {
                    // If the current menu has no action of that name, execute finds nothing and
                    // the click has no effect.
                    alive->current->execute(name);
                }
            },
            host.root) != 0) {
        // Remembered only when the host accepted it, so a refused label is offered again by the
        // next menu.
        host.items.push_back(name);
    }
}

void Menu::add_action(const char* label, std::unique_ptr<MenuAction> action, const char* icon, const char* tooltip)
{
    add(label, std::move(action));
    if (icon != nullptr) {
        add_icon(mEntries.size() - 1, icon, tooltip != nullptr ? tooltip : "");
    }
}

void Menu::add_icon(std::size_t index, const char* icon, const char* tooltip)
{
    IGraphicsAdapter* graphics = mSimAdapter.get_graphics_adapter();
    // Without drawing, or with the UI hidden, the action stays reachable by label and through the
    // host menu.
    if (!mSideMenuAllowed || graphics == nullptr) {
        return;
    }
    // Created with the first icon, so a menu without icons shows no empty bar.
    if (!mSideMenu) {
        mSideMenu.reset(new UI::SidebarWindow(*graphics, "ZYR", ICON_SIZE, ICON_SIZE, mSideMenuOffset));
    }
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    if (ISimFilesAdapter* files = mSimAdapter.get_files_adapter()) {
        files->get_image_path(path, sizeof path, icon);
    }
    // Icons are stacked downwards: with mIcons at 2, the new one starts at 2 * ICON_SIZE and the
    // bar then grows to 3 * ICON_SIZE.
    auto* image = new UI::Image(*graphics, path, tooltip, 0, mIcons * ICON_SIZE, ICON_SIZE, ICON_SIZE);
    // The index stays right because entries are only appended until the menu is destroyed, whereas
    // the address of an entry could change as the vector grows.
    image->on_click([this, index](int, int) {
        run(index);
        return IWindow::HANDLED;
    });
    mSideMenu->add_control(image);
    ++mIcons;
    mSideMenu->height(mIcons * ICON_SIZE);
    mSideMenu->show();
}

void Menu::run(std::size_t index)
{
    if (index >= mEntries.size()) {
        return;
    }
    MenuAction& action = *mEntries[index].action;
    // One action at a time drives the camera.
    if (action.controls_camera()) {
        // The others let go of the camera before this action starts. The action itself is left
        // out, so that a second click reaches its own execute in the state the first one left.
        for (Entry& other : mEntries) {
            if (other.action.get() != &action && other.action->controls_camera()) {
                other.action->unexecute();
            }
        }
    }
    action.execute();
}

void Menu::update(float dt)
{
    if (mSideMenu) {
        mSideMenu->update(dt);
    }
}

void Menu::save_state(IDataReceiver& receiver) const
{
    for (const Entry& entry : mEntries) {
        // Only actions that are also IStateful take part, such as the kneeboard's. All write to
        // the same receiver, so their keys must differ.
        if (const auto* stateful = dynamic_cast<const IStateful*>(entry.action.get())) {
            stateful->save_state(receiver);
        }
    }
}

void Menu::load_state(const IDataProvider& provider)
{
    for (Entry& entry : mEntries) {
        if (auto* stateful = dynamic_cast<IStateful*>(entry.action.get())) {
            stateful->load_state(provider);
        }
    }
}

std::vector<std::string> Menu::get_labels() const
{
    std::vector<std::string> labels;
    for (const Entry& entry : mEntries) {
        labels.push_back(entry.label);
    }
    return labels;
}

UI::SidebarWindow* Menu::get_side_menu() const
{
    // Null until an icon has been added; the menu keeps ownership.
    return mSideMenu.get();
}

bool Menu::execute(const std::string& label)
{
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        // Labels act as identifiers here: with two equal ones, only the first can be reached this
        // way.
        if (mEntries[i].label == label) {
            run(i);
            // True means that the label was found; the action's own result is not passed on.
            return true;
        }
    }
    return false;
}

} // namespace ZYR
