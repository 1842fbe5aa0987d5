#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/RatioProvider.h"

namespace ZYR {

class ISimAdapter;
class MaintenanceAction;

// The wastegate kits one engine can carry, one of them in use: the hangar mounts the next
// kit through the switch action, and each kit brings its own power ratio.
class MultipleSuperChargerController : public IStateful, public ISystemVisitable, public IUpdate
{
public:
    MultipleSuperChargerController(ISimAdapter& adapter, unsigned engine_number);
    ~MultipleSuperChargerController() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;

    // The controller stays the engine model's.
    void add_controller(IUpdate& controller, const char* name, float price, float power_ratio);
    // The action that mounts the next kit, offered with the kit in use; null without kits.
    MaintenanceAction* get_switch_action() const;
    const IRatioProvider& get_power_ratioprovider() const;
    unsigned get_selected_index() const;
    unsigned get_engine_number() const;

private:
    std::string index_key() const;
    const std::string& kit_name(std::size_t index) const;

    ISimAdapter& mAdapter;
    unsigned mEngineNumber;
    std::vector<IUpdate*> mControllers;
    std::vector<std::string> mNames;
    std::vector<float> mPowerRatios;
    std::vector<std::unique_ptr<MaintenanceAction>> mSwitchActions;
    unsigned mSelectedIndex = 0;
    RatioProvider mPowerRatioProvider;
};

} // namespace ZYR
