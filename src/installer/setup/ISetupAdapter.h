#pragma once
#include "core/IActivated.h"
#include "installer/setup/ISetupConfiguration.h"
#include "installer/setup/ProductId.h"

namespace ZYR {

// The package setup as the manager, the menu and the host adapter reach it.
// The configuration passed in is the aircraft definition. The operations keep
// their table order: after those of IActivated and the destructor pair.
class ISetupAdapter : public IActivated
{
public:
    // False (after its own notice) when the experimental flight model is on and the
    // configuration does not support it.
    virtual bool on_airplane_configuration_ready(ISetupConfiguration& configuration) = 0;
    virtual bool is_product_installed() const = 0;
    // Called every frame: carries out a requested installation or removal.
    virtual void perform_current_action(ISetupConfiguration& configuration) = 0;
    // "Enable package": asks for an installation at the next frames.
    virtual void install(ISetupConfiguration& configuration) = 0;
    // "Disable package": asks the user, then removes the installation.
    virtual void uninstall(ISetupConfiguration& configuration) = 0;
    // Re-applies the package's installer command list when installed.
    virtual void update(ISetupConfiguration& configuration) = 0;
    // The package named by the package configuration file; 20 when none is recognised.
    virtual ProductId get_product_id() const = 0;
    ~ISetupAdapter() override = default;
};

} // namespace ZYR
