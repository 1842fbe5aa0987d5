#pragma once

#include "core/IValueUpdater.h"

namespace ZYR {

class ISimAdapter;

// The frame time while any engine of the aircraft runs: what the hour meter counts.
class AnyEngineRunningTimeUpdater : public IValueUpdater
{
public:
    explicit AnyEngineRunningTimeUpdater(const ISimAdapter& adapter);
    ~AnyEngineRunningTimeUpdater() override;

    // dt when the host is not paused and one engine runs; 0 otherwise.
    double get_value_diff(float dt) const override;

private:
    const ISimAdapter& mSimAdapter;
    // Read again on every call while it is 0 or less.
    mutable int mEngineCount = -1;
};

} // namespace ZYR
