#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/IStateful.h"
#include "core/IUpdate.h"
#include "ui/Window.h"

namespace ZYR {

class ISimAdapter;
class MenuAction;
class IMenuOwner;

namespace UI {
class SidebarWindow;
}

// The host menu "Tavermond - ZYR", its actions and the side menu with their
// icons.
class Menu : public IUpdate, public IStateful
{
public:
    static constexpr const char* TITLE = "Tavermond - ZYR";
    // Side of a side-menu icon, pixels; the icons are stacked from the top.
    static constexpr unsigned ICON_SIZE = 40;
    static constexpr const char* KNEEBOARD_LABEL = "Toggle kneeboard";
    static constexpr const char* KNEEBOARD_ICON = "menu/kneeboard.png";
    static constexpr const char* TOWING_LABEL = "Toggle tow mode";
    static constexpr const char* TOWING_ICON = "menu/towing.png";
    static constexpr const char* WEIGHTANDBALANCE_LABEL = "Show weight & balance";
    static constexpr const char* WEIGHTANDBALANCE_ICON = "menu/weightandbalance.png";
    static constexpr const char* FUEL_LABEL = "Show fuel management";
    static constexpr const char* FUEL_ICON = "menu/fuel.png";
    static constexpr const char* STATIC_ELEMENTS_LABEL = "Toggle static elements";
    static constexpr const char* WALKAROUND_LABEL = "Toggle walkaround mode";
    static constexpr const char* WALKAROUND_ICON = "menu/walkaround.png";
    static constexpr const char* AUTOSTART_LABEL = "Autostart";

    // The host keeps menu entries until the plug-in stops, while menus come
    // and go with each enable: the entries made so far, and the menu they
    // reach now. Kept by the manager for its whole life.
    struct HostEntries {
        unsigned int root = 0;
        std::vector<std::string> items;
        Menu* current = nullptr;
    };

    explicit Menu(ISimAdapter& adapter);
    ~Menu() override;
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Only the install entry while the package is not installed.
    void create(IMenuOwner& manager);
    // An entry running the action; with an icon (an image name of the package)
    // also a side-menu icon, once create has allowed the side menu.
    void add_action(const char* label, std::unique_ptr<MenuAction> action, const char* icon = nullptr,
                    const char* tooltip = "");
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    std::vector<std::string> get_labels() const;
    // Null until an icon has been added.
    UI::SidebarWindow* get_side_menu() const;
    // Runs the action of the entry with that label; false when there is none.
    bool execute(const std::string& label);

private:
    struct Entry {
        std::string label;
        std::unique_ptr<MenuAction> action;
    };

    void add(const char* label, std::unique_ptr<MenuAction> action);
    void add_icon(std::size_t index, const char* icon, const char* tooltip);
    void run(std::size_t index);

    ISimAdapter& mSimAdapter;
    std::vector<Entry> mEntries;
    std::shared_ptr<HostEntries> mHostEntries;
    // Set by create: the configuration shows a side menu at that offset.
    bool mSideMenuAllowed = false;
    int mSideMenuOffset = 0;
    UI::Window::Handle<UI::SidebarWindow> mSideMenu;
    unsigned mIcons = 0;
};

} // namespace ZYR
