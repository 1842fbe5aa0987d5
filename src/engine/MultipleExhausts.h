#pragma once

#include <memory>
#include <vector>

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/RatioProvider.h"
#include "engine/ExhaustType.h"

namespace ZYR {

class ISimAdapter;
class MaintenanceAction;

// The exhaust systems one engine may be fitted with, a hangar job to switch to the
// next, and the mounted one's ratios for power, vibration, CHT and EGT.
class MultipleExhausts : public IStateful, public ISystemVisitable, public IUpdate
{
public:
    MultipleExhausts(const ISimAdapter& adapter, unsigned engine_number);
    ~MultipleExhausts() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;

    // The new type, for the caller to set its ratios.
    ExhaustType& add_exhaust_type(const char* name, float price);
    // None while no type is selected.
    MaintenanceAction* get_switch_action() const;
    const RatioProvider& get_power_ratioprovider() const;
    const RatioProvider& get_vibrations_ratioprovider() const;
    const RatioProvider& get_cht_ratioprovider() const;
    const RatioProvider& get_egt_ratioprovider() const;
    int get_selected() const;
    unsigned get_engine_number() const;
    const std::vector<std::unique_ptr<MaintenanceAction>>& get_switch_actions() const;

private:
    bool is_valid(int index) const;
    const char* name_of(int index) const;
    int next_index() const;

    const ISimAdapter& mSimAdapter;
    unsigned mEngineNumber;
    std::vector<std::unique_ptr<ExhaustType>> mExhaustTypes;
    std::vector<std::unique_ptr<MaintenanceAction>> mSwitchActions;
    int mSelected = 0;
    RatioProvider mPowerRatioprovider;
    RatioProvider mVibrationsRatioprovider;
    RatioProvider mChtRatioprovider;
    RatioProvider mEgtRatioprovider;
};

} // namespace ZYR
