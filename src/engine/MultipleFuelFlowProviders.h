#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/IValueProvider.h"

namespace ZYR {

class ISimAdapter;
class MaintenanceAction;

// The fuel metering types one engine may be fitted with; the one in use gives the base
// fuel flow, kg/s, and a hangar job switches to the next.
class MultipleFuelFlowProviders : public IUpdate, public IStateful, public ISystemVisitable, public IValueProvider
{
public:
    MultipleFuelFlowProviders(const ISimAdapter& sim, unsigned engine_number);
    ~MultipleFuelFlowProviders() override;

    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    // 0 while the index names no type.
    float get_valueprovider_value() const override;

    void add_ff_provider(const IValueProvider& provider, const char* name);
    MaintenanceAction* get_switch_action() const;
    int get_current_index() const;
    unsigned get_engine_number() const;

private:
    bool is_valid(int index) const;
    const char* name_of(int index) const;
    int next_index() const;

    const ISimAdapter& mSim;
    int mCurrentIndex = 0;
    unsigned mEngineNumber;
    std::vector<const IValueProvider*> mProviders;
    std::vector<std::string> mNames;
    std::unique_ptr<MaintenanceAction> mSwitchAction;
};

} // namespace ZYR
