#pragma once

#include <memory>
#include <vector>

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"
#include "core/Point.h"
#include "engine/IStoichiometricMonitor.h"

namespace ZYR {

class IFuelFlowSpread;
struct FuelFlowSpreadData;
class ISimAdapter;
class IStoichiometricData;
class IValueProvider;
class PowerManager;
class SfcManager;
class StartingBehavior;
class StoichiometricData;

// How much fuel one piston engine burns against the ideal flow for the power it makes
// (best power times specific consumption): the ratio of the two, lambda from it, and
// their difference, for the engine and, with an injector kit, for every cylinder.
class StoichiometricMonitor : public IUpdate, public ISystemVisitable, public IStoichiometricMonitor
{
public:
    StoichiometricMonitor(const ISimAdapter& adapter, const SfcManager& sfc_manager, const PowerManager& power_manager,
                          const IValueProvider& fuel_flow);
    ~StoichiometricMonitor() override;

    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;

    void set_ff_spreads(const IFuelFlowSpread& spreads);
    void set_starting_behavor(const StartingBehavior& behavior);
    void set_carburettor_air_power_reduction(float reduction);
    void interpolate_sfc_vs_lambda_linear(Points points);

    // For the engine's fuel flow shifted by offset_kgs.
    float get_sfc_ratio(float offset_kgs) const;
    float get_lambda(float offset_kgs) const;
    double get_offset_from_peak(float offset_kgs) const;

    float get_average_lambda() const;
    float get_average_sfc_ratio() const override;
    double get_average_offset_from_sfc_kgs() const;
    const std::vector<IStoichiometricData*>& get_data() const;
    bool has_valid_data() const override;
    unsigned get_engine_number() const override;

private:
    // What a frame's ratios and offsets start from; the same for every cylinder of the frame.
    struct Flows {
        double ideal_kgs;
        // The ideal flow as the carburettor heat leaves it, for the offset from peak.
        double peak_ideal_kgs;
        double fuel_kgs;
    };

    double ideal_flow_kgs() const;
    double fuel_flow_kgs() const;
    double peak_ideal_kgs(double ideal_kgs) const;
    Flows flows() const;
    static float sfc_ratio_of(const Flows& flows, float offset_kgs);
    static double offset_from_peak_of(const Flows& flows, float offset_kgs);
    void rebuild_records();
    void refresh(StoichiometricData& record, const Flows& flows, float offset_kgs) const;
    // Whether the records hold the spreads' cylinders in their order, none twice.
    bool in_step_with(const std::vector<FuelFlowSpreadData>& spreads) const;

    const ISimAdapter& mAdapter;
    const SfcManager& mSfcManager;
    const PowerManager& mPowerManager;
    const IValueProvider& mFuelFlow;
    std::unique_ptr<LinearInterpolation> mLambdaVsSfcRatio;
    std::vector<std::unique_ptr<StoichiometricData>> mRecords;
    bool mRecordsUnique = false;
    std::vector<IStoichiometricData*> mData;
    double mAverageLambda = 1.0;
    double mAverageSfcRatio = 1.0;
    double mAverageOffsetKgs = 0.0;
    float mCarburettorAirPowerReduction = 0.0f;
    const StartingBehavior* mStartingBehavior = nullptr;
    const IFuelFlowSpread* mFfSpreads = nullptr;
};

} // namespace ZYR
