#pragma once
#include <functional>

namespace ZYR {

// Entries of the host's plug-ins menu. Parent 0 is that menu; other parents are
// ids returned by append_menu.
class IMenuAdapter
{
public:
    // The id of a new entry with a sub-menu; 0 when the parent is not found.
    virtual unsigned int append_menu(const char* name, unsigned int parent) = 0;
    // The id of a new item running action when chosen; 0 when the parent is not found.
    virtual unsigned int append_item(const char* name, std::function<void()> action, unsigned int parent) = 0;
    virtual void append_separator(unsigned int parent) = 0;
    virtual ~IMenuAdapter() = default;
};

} // namespace ZYR
