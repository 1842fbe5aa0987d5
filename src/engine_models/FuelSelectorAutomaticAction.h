#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class ISimAdapter;

// Points the host's tank selectors at tanks that hold fuel, or at all tanks.
class FuelSelectorAutomaticAction : public OneWayAutomaticAction
{
public:
    explicit FuelSelectorAutomaticAction(ISimAdapter& adapter);
    FuelSelectorAutomaticAction(ISimAdapter& adapter, bool all_tanks);
    ~FuelSelectorAutomaticAction() override;

    void update_action(float dt) override;

private:
    ISimAdapter& mSim;
    bool mAllTanks = false;
};

} // namespace ZYR
