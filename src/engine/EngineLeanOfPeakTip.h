#pragma once

#include "engine/LeanOfPeakWindow.h"
#include "engine/ViolationTip.h"

namespace ZYR {

// Warns after 5 s inside a harmful band of power and mixture, and only while inside.
class EngineLeanOfPeakTip : public ViolationTip
{
public:
    EngineLeanOfPeakTip(const IStoichiometricMonitor& monitor, const ISimAdapter& adapter, float min_hp, float max_hp,
                        float sfc_min, float sfc_max);
    ~EngineLeanOfPeakTip() override;

    void update(float dt) override;

private:
    LeanOfPeakWindow mWindow;
    float mTimeInsideS = 0.0f;
};

} // namespace ZYR
