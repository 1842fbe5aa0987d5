// Menus in the host's menu bar, kept as a tree under the plug-ins menu.
#include "State.h"

using namespace zyr_standin;

namespace {

// A handle is the Menu's own address, so it is looked up among the registered handles before the
// cast; a null or unknown one gives null and is not dereferenced.
Menu* menu_of(XPLMMenuID id)
{
    if (id == nullptr || state().menu_handles.count(id) == 0) {
        return nullptr;
    }
    return static_cast<Menu*>(id);
}

} // namespace

XPLMMenuID XPLMFindPluginsMenu(void)
{
    // Menus are only ever appended here, so the root menu keeps the first place.
    return state().menus.empty() ? nullptr : state().menus.front().get();
}

XPLMMenuID XPLMCreateMenu(const char* inName, XPLMMenuID inParentMenu, int inParentItem, XPLMMenuHandler_f inHandler,
                          void* inMenuRef)
{
    Menu* parent = menu_of(inParentMenu);
    // A null parent is accepted and gives a menu that hangs under nothing, with parent_item -1.
    // Any other parent must be a known menu, and the index one of its items that is no separator:
    // with three items, 0 to 2 can pass.
    if (inParentMenu != nullptr &&
        (parent == nullptr || inParentItem < 0 || inParentItem >= static_cast<int>(parent->items.size()) ||
         parent->items[static_cast<size_t>(inParentItem)].separator)) {
        return nullptr;
    }
    auto menu = std::make_unique<Menu>();
    menu->name = inName ? inName : "";
    menu->parent = parent;
    menu->parent_item = parent ? inParentItem : -1;
    menu->handler = inHandler;
    menu->menu_ref = inMenuRef;
    menu->owner = state().current_plugin;
    Menu* id = menu.get();
    if (parent != nullptr) {
        parent->items[static_cast<size_t>(inParentItem)].submenu = id;
    }
    // The address was taken before the move, which hands over ownership without moving the Menu,
    // so the handle stays valid.
    state().menu_handles.insert(id);
    state().menus.push_back(std::move(menu));
    return id;
}

int XPLMAppendMenuItem(XPLMMenuID inMenu, const char* inItemName, void* inItemRef, int)
{
    Menu* menu = menu_of(inMenu);
    if (menu == nullptr) {
        return -1;
    }
    MenuItem item;
    item.name = inItemName ? inItemName : "";
    item.item_ref = inItemRef;
    menu->items.push_back(item);
    return static_cast<int>(menu->items.size()) - 1;
}

void XPLMAppendMenuSeparator(XPLMMenuID inMenu)
{
    if (Menu* menu = menu_of(inMenu)) {
        MenuItem item;
        // A separator takes up an index like any item, so the items after it count it too.
        item.separator = true;
        menu->items.push_back(item);
    }
}

void XPLMRemoveMenuItem(XPLMMenuID inMenu, int inIndex)
{
    Menu* menu = menu_of(inMenu);
    if (menu == nullptr || inIndex < 0 || inIndex >= static_cast<int>(menu->items.size())) {
        return;
    }
    menu->items.erase(menu->items.begin() + inIndex);
    // Sub-menus below the removed item now hang one place higher.
    for (size_t i = static_cast<size_t>(inIndex); i < menu->items.size(); ++i) {
        // Removing item 1 of four puts the old item 3 at index 2, and its sub-menu's parent_item
        // must follow.
        if (Menu* sub = menu->items[i].submenu) {
            sub->parent_item = static_cast<int>(i);
        }
    }
}
