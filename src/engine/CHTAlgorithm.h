#pragma once

#include <memory>
#include <vector>

#include "engine/ChtTargets.h"

namespace ZYR {

class CowlFlapsSystem;
class Egt;
class IRatioProvider;
class ISimAdapter;
class LinearInterpolation;
class OilSystem;
class PowerManager;
class WinterizationKit;

// The target head temperature of each cylinder of a piston engine: a rise over the
// effective outside air that grows with power, shaped by cowl flaps, airspeed, the
// cylinder's mixture, air density, a mounted winterization kit, low oil and extra
// ratios, and never below the outside air. Its peers are held, not owned.
class CHTAlgorithm : public ChtTargets
{
public:
    CHTAlgorithm(const PowerManager& power_manager, const Egt& egt, const OilSystem& oil_system,
                 const ISimAdapter& adapter);
    CHTAlgorithm(const PowerManager& power_manager, const CowlFlapsSystem& cowl_flaps, const Egt& egt,
                 const OilSystem& oil_system, const ISimAdapter& adapter);
    ~CHTAlgorithm() override;

    void update(float dt) override;

    void set_cht_limits(float low_f, float high_f);
    void set_oil_params(float a_f, float b_f);
    void set_cowl_params(float closed_factor, float open_factor);
    void set_ias_params(float ias_ref_kt, float factor_0, float factor_ref);
    void set_sigma_diff_per_dec(float diff_f);
    void set_winterization_kit_diff(const WinterizationKit& kit, float diff_f);
    void add_cht_ratio_provider(const IRatioProvider& provider);

    // Computed now; cylinder 0 is the engine as a whole (the average offset from peak).
    float get_target_cht(unsigned cylinder = 0) const;

private:
    // What every cylinder's target shares in one frame, in the order the target uses it.
    struct Shared {
        float oat_f;
        // Up to the cylinder's own exhaust factor.
        float before_egt;
        float sigma_term;
        bool kit_running;
        float oil_term;
    };
    Shared shared_terms() const;
    // The target from the shared terms, times the cylinder's exhaust factor when it has one.
    float target_of(const Shared& shared, const float* egt_factor) const;
    // The exhaust factor of a cylinder (0: the average); false when the cylinder has no record.
    bool egt_factor_of(unsigned cylinder, float& factor) const;
    // Whether the targets hold the exhaust records' cylinders in their order, none twice.
    bool in_step_with_records() const;

    const PowerManager& mPowerManager;
    const CowlFlapsSystem* mCowlFlaps;
    const Egt& mEgt;
    bool mTargetsUnique = false;
    const OilSystem& mOilSystem;
    const ISimAdapter& mAdapter;
    const WinterizationKit* mWinterizationKit = nullptr;
    float mChtLowF = 100.0f;
    float mChtHighF = 100.0f;
    float mOilAF = 50.0f;
    float mOilBF = 20.0f;
    float mCowlClosedFactor = 0.0f;
    float mCowlOpenFactor = 0.0f;
    float mIasRefKt = 100.0f;
    float mIasFactor0 = 0.0f;
    float mIasFactorRef = 0.0f;
    float mSigmaDiffPerDec = 0.0f;
    float mWinterizationKitDiffF = 0.0f;
    std::vector<const IRatioProvider*> mChtRatioProviders;
    // The providers' ratios of the frame, read once for every cylinder.
    mutable std::vector<float> mChtRatios;
    std::unique_ptr<LinearInterpolation> mEffectiveOatCurve;
    std::unique_ptr<LinearInterpolation> mEgtFactorCurve;
};

} // namespace ZYR
