#pragma once
#include <vector>

#include "walkaround/ActivationRules.h"

namespace ZYR {

// One point of an envelope outline, with its display units worked out once.
struct CGRef {
    float arm_m;
    float arm_inches;
    float weight_kg;
    float weight_lbs;
};

// A certified loading envelope: an outline of (arm, weight) points.
class CGEnvelope
{
public:
    virtual ~CGEnvelope() = default;

    void add_cg_ref(float arm_m, float weight_kg);
    const std::vector<CGRef>& cgrefs() const { return mPoints; }
    void add_activation_controller(const IActivationController& rule) { mRules.add(rule); }
    bool is_enabled() const { return mRules.all_active(); }
    float get_min_cg_arm_m() const;
    float get_max_cg_arm_m() const;
    float get_max_weight_kg() const;
    bool is_in_envelope(float arm_m, float weight_kg) const;
    CGEnvelope* clone() const;

private:
    ActivationRules mRules;
    std::vector<CGRef> mPoints;
};

} // namespace ZYR
