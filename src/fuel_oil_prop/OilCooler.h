#pragma once

#include "core/IValueUpdater.h"

namespace ZYR {

class ISimAdapter;
class OilSystem;

// The oil of a stopped engine cooling towards the outside air: all the way in 6 hours.
class OilCooler : public IValueUpdater
{
public:
    OilCooler(const ISimAdapter& adapter, const OilSystem& oil);
    ~OilCooler() override;

    double get_value_diff(float dt) const override;

private:
    const ISimAdapter& mSimAdapter;
    const OilSystem& mOilSystem;
};

} // namespace ZYR
