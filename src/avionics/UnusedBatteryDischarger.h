#pragma once

#include "core/IValueUpdater.h"

namespace ZYR {

class Battery;
class ISimAdapter;

// The self-discharge of a battery that is not running: its whole charge in the given time
// while connected, ten times more slowly while disconnected.
class UnusedBatteryDischarger : public IValueUpdater
{
public:
    UnusedBatteryDischarger(const Battery& battery, const ISimAdapter& adapter, float seconds);
    ~UnusedBatteryDischarger() override;

    // The change of the charge ratio over dt seconds; 0 for a discharge time of 0 or less.
    double get_value_diff(float dt) const override;

private:
    const ISimAdapter& mAdapter;
    const Battery& mBattery;
    float mSeconds;
};

} // namespace ZYR
