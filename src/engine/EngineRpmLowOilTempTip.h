#pragma once

#include "engine/ViolationTip.h"

namespace ZYR {

class Cylinders;
class OilSystem;

// Warns against high rpm on cold oil in the first minutes after a start.
class EngineRpmLowOilTempTip : public ViolationTip
{
public:
    EngineRpmLowOilTempTip(const OilSystem& oil, const Cylinders& cylinders, const ISimAdapter& adapter,
                           float oil_temp_limit_f, float rpm_limit);
    ~EngineRpmLowOilTempTip() override;

    void update(float dt) override;
    void set_has_turbo(bool has);

private:
    void build_text();

    const OilSystem& mOil;
    const Cylinders& mCylinders;
    float mOilTempLimitF;
    float mRpmLimit;
    float mRunningTimeS = 0.0f;
    bool mHasTurbo = false;
};

} // namespace ZYR
