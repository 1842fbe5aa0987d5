#pragma once

#include "walkaround/ActivationRules.h"

namespace ZYR {

// Fitted equipment that adds to the empty weight only while fitted.
class ExtraWeight
{
public:
    ExtraWeight(float kg, float arm_m);
    virtual ~ExtraWeight() = default;

    void add_activation_controller(const IActivationController& rule) { mRules.add(rule); }
    bool is_enabled() const { return mRules.all_active(); }
    float get_weight_kg() const;
    float get_moment_kgm() const;
    ExtraWeight* clone() const;

private:
    ActivationRules mRules;
    float mWeight;
    float mArm;
};

} // namespace ZYR
