#pragma once

#include <memory>
#include <vector>

#include "core/IActivated.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/Point.h"
#include "core/ValueProvider.h"
#include "engine/HeldOverride.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;
class IStoichiometricData;
class PowerManager;
class StoichiometricMonitor;
class XYFunction;

// The exhaust-gas temperature of every cylinder of one piston engine, from power,
// outside air, density and each cylinder's mixture; takes the host's EGT over and
// writes the reference cylinder's EGT to it, in deg F.
class Egt : public IUpdate, public IActivated, public ISystemVisitable
{
public:
    struct EgtData {
        unsigned cylinder_number;
        float egt_f;
        // Positive rich of peak, negative lean of peak.
        float diff_from_peak_f;
        const IStoichiometricData* data;
    };

    Egt(ISimAdapter& adapter, const StoichiometricMonitor& monitor, const PowerManager& power);
    ~Egt() override;

    void update(float dt) override;
    void on_enable() override;
    void on_disable() override;
    void accept(ISystemVisitor& visitor) override;

    void set_reference_cyl_number(unsigned cylinder);
    void add_egt_ratio_provider(const IRatioProvider& provider);
    void interpolate_egt_linear(const Points& points);
    void interpolate_egt_poly(const Points& points);
    void interpolate_egtdiff_vs_ffdiff_linear(const Points& points);
    void set_power_vs_ff_multiplier(const Points& points);

    const std::vector<EgtData>& get_egt_data() const;
    float get_reference_egt_f() const;
    float get_reference_diff_from_peak_f() const;
    float get_average_egt_f() const;
    float get_average_diff_from_peak_f() const;
    const ValueProvider& get_average_diff_from_peak_f_valueprovider() const;
    unsigned get_engine_number() const;

private:
    const EgtData* find_reference() const;

    ISimAdapter& mSimAdapter;
    const StoichiometricMonitor& mMonitor;
    const PowerManager& mPowerManager;
    std::unique_ptr<XYFunction> mEgtRiseCurve;
    std::unique_ptr<XYFunction> mEgtdiffVsFfdiffCurve;
    std::unique_ptr<XYFunction> mPowerVsFfMultiplierCurve;
    std::unique_ptr<XYFunction> mDiffWeightCurve;
    std::vector<const IRatioProvider*> mEgtRatioProviders;
    std::vector<EgtData> mEgtData;
    unsigned mReferenceCylNumber = 1;
    ValueProvider mAverageDiff;
    HeldOverride mOverride;
};

} // namespace ZYR
