#pragma once
#include <memory>

#include "economy/Menu.h"

namespace ZYR {

class AircraftConfiguration;
class EconomySystem;
class ISetupAdapter;

// What the menu needs of the object that owns it, so that the menu does not
// depend on the plug-in's top.
class IMenuOwner
{
public:
    virtual AircraftConfiguration* get_configuration() const = 0;
    // The current configuration, or while none is assigned the created one.
    virtual AircraftConfiguration* get_pending_configuration() const = 0;
    virtual ISetupAdapter* get_setup_adapter() const = 0;
    // The current economy; null before one is chosen.
    virtual EconomySystem* get_economy_system() const = 0;
    // The host menu entries the menus of this owner share.
    virtual std::shared_ptr<Menu::HostEntries> get_menu_entries() const = 0;

    virtual ~IMenuOwner() = default;
};

} // namespace ZYR
