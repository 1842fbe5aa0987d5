#pragma once

#include "engine/LeanOfPeakWindow.h"
#include "engine/SteadyDamage.h"

namespace ZYR {

// Running lean of peak at a power that does not allow it wears the engine.
class EngineLeanOfPeakDamage : public SteadyDamage
{
public:
    EngineLeanOfPeakDamage(const ISimAdapter& adapter, const IStoichiometricMonitor& monitor, float min_hp,
                           float max_hp, float sfc_min, float sfc_max, float time_constant_s);
    ~EngineLeanOfPeakDamage() override;

protected:
    bool is_harmful() const override;

private:
    LeanOfPeakWindow mWindow;
};

} // namespace ZYR
