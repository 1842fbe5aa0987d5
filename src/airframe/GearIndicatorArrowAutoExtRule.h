#pragma once

#include "airframe/GearIndicatorRule.h"

namespace ZYR {

class ArrowEmergencyLGExtension;

// Warns while the automatic extension lowers the gear.
class GearIndicatorArrowAutoExtRule : public GearIndicatorRule
{
public:
    explicit GearIndicatorArrowAutoExtRule(const ArrowEmergencyLGExtension& extension);
    ~GearIndicatorArrowAutoExtRule() override;

    bool is_active() const override;
    bool is_running() const override;

private:
    const ArrowEmergencyLGExtension& mExtension;
};

} // namespace ZYR
