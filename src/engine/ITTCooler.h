#pragma once

#include "core/IValueUpdater.h"

namespace ZYR {

class ISimAdapter;
class ITT;

// Natural cooling of a stopped turbine towards the outside air, time constant two hours.
class ITTCooler : public IValueUpdater
{
public:
    ITTCooler(const ISimAdapter& adapter, const ITT& itt);
    ~ITTCooler() override;

    double get_value_diff(float dt) const override;

private:
    const ISimAdapter& mAdapter;
    const ITT& mItt;
};

} // namespace ZYR
