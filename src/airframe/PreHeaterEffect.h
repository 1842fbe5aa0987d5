#pragma once

#include "core/IValueUpdater.h"

namespace ZYR {

class EnginePreHeater;
class ISimAdapter;
class NacellesCover;

// The warmth a running pre-heater brings one engine temperature (deg F): towards a target
// above the outside air, at a rate halved without the nacelle cover, at once during a fast
// warm-up; it never cools. The cylinder-head and oil effects differ in their numbers.
class PreHeaterEffect : public IValueUpdater
{
public:
    ~PreHeaterEffect() override;

    double get_value_diff(float dt) const override;

protected:
    PreHeaterEffect(float rate_f_per_s, float oat_diff_f, float lowest_target_f, const EnginePreHeater& preheater,
                    const ISimAdapter& adapter, const NacellesCover& cover);
    // The temperature it warms, deg F.
    virtual float served_temperature_f() const = 0;
    float get_oat_diff_f() const;

private:
    float mRateFPerS;
    float mOatDiffF;
    float mLowestTargetF;
    const EnginePreHeater& mPreHeater;
    const ISimAdapter& mAdapter;
    const NacellesCover& mCover;
};

} // namespace ZYR
