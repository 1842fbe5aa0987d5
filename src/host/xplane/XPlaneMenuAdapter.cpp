#include "host/xplane/XPlaneMenuAdapter.h"

#include <string>

#include "core/Log.h"

namespace ZYR {

XPlaneMenuAdapter::~XPlaneMenuAdapter()
{
    // Last first, so that the indexes of the entries still to go stay valid.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        XPLMRemoveMenuItem((*item)->parent, (*item)->index);
}

XPLMMenuID XPlaneMenuAdapter::myid_to_xpmenuid(unsigned int id) const
{
    if (id == 0)
        return XPLMFindPluginsMenu();
    for (const auto& item : items)
        if (item->id == id)
            return item->sub_menu;
    return nullptr;
}

unsigned int XPlaneMenuAdapter::append_menu(const char* name, unsigned int parent)
{
    XPLMMenuID parent_menu = myid_to_xpmenuid(parent);
    if (parent_menu == nullptr)
        return 0;
    auto item = std::make_unique<menu_item_t>(menu_item_t{last_id + 1, parent_menu, -1, nullptr, [] {}});
    item->index = XPLMAppendMenuItem(parent_menu, name, item.get(), 1);
    if (item->index < 0)
        return 0;
    item->sub_menu = XPLMCreateMenu(name, parent_menu, item->index, menu_handler, this);
    last_id = item->id;
    items.push_back(std::move(item));
    return last_id;
}

unsigned int XPlaneMenuAdapter::append_item(const char* name, std::function<void()> action, unsigned int parent)
{
    XPLMMenuID parent_menu = myid_to_xpmenuid(parent);
    if (parent_menu == nullptr) {
        Log::log((std::string("Cannot attach menu ") + (name != nullptr ? name : "") + "\n").c_str());
        return 0;
    }
    auto item = std::make_unique<menu_item_t>(menu_item_t{last_id + 1, parent_menu, -1, nullptr, std::move(action)});
    item->index = XPLMAppendMenuItem(parent_menu, name, item.get(), 1);
    if (item->index < 0)
        return 0;
    last_id = item->id;
    items.push_back(std::move(item));
    return last_id;
}

void XPlaneMenuAdapter::append_separator(unsigned int parent)
{
    XPLMMenuID menu = myid_to_xpmenuid(parent);
    if (menu == nullptr)
        return;
    // The host does not say where a separator goes: an entry appended and taken away
    // again tells, so that the separator can be removed with the rest.
    const int index = XPLMAppendMenuItem(menu, "", nullptr, 1);
    if (index >= 0)
        XPLMRemoveMenuItem(menu, index);
    XPLMAppendMenuSeparator(menu);
    // A record without id: never a parent, never run.
    if (index >= 0)
        items.push_back(std::make_unique<menu_item_t>(menu_item_t{0, menu, index, nullptr, nullptr}));
}

void XPlaneMenuAdapter::menu_handler(void* menu_reference, void* item_reference)
{
    if (menu_reference == nullptr || item_reference == nullptr)
        return;
    std::function<void()> action = static_cast<menu_item_t*>(item_reference)->action;
    if (action)
        action();
}

} // namespace ZYR
