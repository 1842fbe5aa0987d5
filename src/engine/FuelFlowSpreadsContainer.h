#pragma once

#include <memory>
#include <vector>

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/RatioProvider.h"
#include "engine/IFuelFlowSpread.h"

namespace ZYR {

class FuelFlowSpread;
class ISimAdapter;
class MaintenanceAction;

// The injector sets one engine may be fitted with, the one in use, and a hangar job per
// set that fits the next one.
class FuelFlowSpreadsContainer : public IUpdate, public IStateful, public IFuelFlowSpread, public ISystemVisitable
{
public:
    FuelFlowSpreadsContainer(const ISimAdapter& sim, unsigned engine_number);
    ~FuelFlowSpreadsContainer() override;

    void update(float dt) override;
    void load_state(const IDataProvider& provider) override;
    void save_state(IDataReceiver& receiver) const override;
    // The set in use; empty while there is none.
    const std::vector<FuelFlowSpreadData>& get_ff_spread_data() const override;
    void accept(ISystemVisitor& visitor) override;

    // The new set, for the caller to fill.
    FuelFlowSpread& add_ff_spread_usg(const char* name, float price);
    // The job of the set in use; none while there is no set.
    MaintenanceAction* get_switch_action() const;
    const RatioProvider& get_vibrations_ratioprovider() const;
    unsigned get_engine_number() const;
    int get_current_index() const;

private:
    bool is_valid(int index) const;
    const char* name_of(int index) const;
    int next_index() const;

    const ISimAdapter& mSim;
    RatioProvider mVibrationsRatio;
    std::vector<std::unique_ptr<FuelFlowSpread>> mSpreads;
    std::vector<std::unique_ptr<MaintenanceAction>> mSwitchActions;
    int mCurrentIndex = 0;
    unsigned mEngineNumber;
};

} // namespace ZYR
