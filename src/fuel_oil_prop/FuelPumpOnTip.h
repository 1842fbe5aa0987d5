#pragma once

#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class Cylinders;
class FuelPump;

// Warns that the electric pump floods a running engine.
class FuelPumpOnTip : public IUpdate, public IMessenger
{
public:
    FuelPumpOnTip(const Cylinders& cylinders, const FuelPump& pump);
    ~FuelPumpOnTip() override;

    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

private:
    const Cylinders& mCylinders;
    const FuelPump& mPump;
    bool mActive = false;
};

} // namespace ZYR
