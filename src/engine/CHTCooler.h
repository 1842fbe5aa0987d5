#pragma once

#include "core/IValueUpdater.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;

// Natural cooling of a stopped engine's heads towards the outside air, time constant 5 hours.
class CHTCooler : public IValueUpdater
{
public:
    CHTCooler(const ISimAdapter& adapter, const Cylinders& cylinders);
    ~CHTCooler() override;

    double get_value_diff(float dt) const override;

private:
    const ISimAdapter& mAdapter;
    const Cylinders& mCylinders;
};

} // namespace ZYR
