#pragma once
#include <XPLMMenus.h>

#include <functional>
#include <memory>
#include <vector>

#include "host/IMenuAdapter.h"

namespace ZYR {

// The plug-in's entries in the host's plug-ins menu, behind small ids of its own.
class XPlaneMenuAdapter : public IMenuAdapter
{
public:
    struct menu_item_t {
        unsigned int id;
        // Where the host put the entry: its menu and its index there.
        XPLMMenuID parent;
        int index;
        // Created under the entry; null for plain items.
        XPLMMenuID sub_menu;
        std::function<void()> action;
    };

    XPlaneMenuAdapter() = default;
    // Removes the entries from the host's menus, last first.
    ~XPlaneMenuAdapter() override;
    XPlaneMenuAdapter(const XPlaneMenuAdapter&) = delete;
    XPlaneMenuAdapter& operator=(const XPlaneMenuAdapter&) = delete;

    unsigned int append_menu(const char* name, unsigned int parent) override;
    unsigned int append_item(const char* name, std::function<void()> action, unsigned int parent) override;
    void append_separator(unsigned int parent) override;

    static void menu_handler(void* menu_reference, void* item_reference);

private:
    XPLMMenuID myid_to_xpmenuid(unsigned int id) const;

    // The host holds the records' addresses as item references. Separators have records
    // with id 0, so that they are removed too.
    std::vector<std::unique_ptr<menu_item_t>> items;
    unsigned int last_id = 0;
};

} // namespace ZYR
