/*
 * Declares a tip that watches cylinders it does not own, so they must outlive it. Until the
 * setters say otherwise, the text assumes cowl flaps and a CHT indicator.
 */
#pragma once

#include "engine/ViolationTip.h"

namespace ZYR {

class Cylinders;

// Warns against hot cylinder heads.
class EngineHighCHTTip : public ViolationTip
{
public:
    EngineHighCHTTip(const Cylinders& cylinders, const ISimAdapter& adapter, float limit_f);
    ~EngineHighCHTTip() override;

    void update(float dt) override;
    void has_cowl_flaps(bool has);
    void has_cht_indicator(bool has);

private:
    void build_text();

    const Cylinders& mCylinders;
    float mLimitF;
    bool mHasCowlFlaps = true;
    bool mHasChtIndicator = true;
};

} // namespace ZYR
