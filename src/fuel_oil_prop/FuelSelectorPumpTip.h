/*
 * Declares a messenger that is also an engine visitor, keeping plain pointers to parts it does not
 * own.
 */
#pragma once

#include "core/IMessenger.h"
#include "core/ISystemVisitor.h"
#include "core/IUpdate.h"

namespace ZYR {

class EngineConfiguration;
class FuelSelector;
class ISimAdapter;

// Asks the pilot to run the fuel pump while switching tanks in flight.
class FuelSelectorPumpTip : public IUpdate, public IMessenger, public ISystemVisitor
{
public:
    FuelSelectorPumpTip(const ISimAdapter& adapter, EngineConfiguration& engine, const FuelSelector& selector);
    ~FuelSelectorPumpTip() override;

    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;
    using ISystemVisitor::visit;
    // Overriding visit() hides the base's other overloads, which the using line above brings back.
    void visit(Cylinders& cylinders) override;
    void visit(FuelPump& pump) override;

private:
    const ISimAdapter& mSim;
    const FuelSelector& mSelector;
    // Stays null if the engine has no such part; update() then starts no tip.
    const Cylinders* mCylinders = nullptr;
    const FuelPump* mFuelPump = nullptr;
    float mLastPosition = -100.0f;
    float mTipTimeLeft = 0.0f;
};

} // namespace ZYR
