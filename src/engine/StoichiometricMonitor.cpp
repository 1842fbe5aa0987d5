/*
 * Each update compares the measured fuel flow with the flow that the current power calls for, and
 * stores ratio, lambda and offset for the engine and for its records. The flows are gathered once
 * per update into a Flows value, from which static helpers derive the results. Getters that take
 * an offset gather their flows afresh at each call, while the average getters and the records give
 * what the last update stored. The records are made in update, so get_data is empty before the
 * first one and again between set_ff_spreads and the next.
 */
#include "engine/StoichiometricMonitor.h"

#include <algorithm>

#include "core/ISystemVisitor.h"
#include "core/IValueProvider.h"
#include "engine/CylinderOrder.h"
#include "engine/FiniteValues.h"
#include "engine/HeldAir.h"
#include "engine/IFuelFlowSpread.h"
#include "engine/PowerManager.h"
#include "engine/SfcManager.h"
#include "engine/StartingBehavior.h"
#include "engine/StoichiometricData.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// The default table falls from lean to rich as the flow ratio grows. A ratio of 1.0 gives about
// 0.88, so the ideal flow is itself richer than lambda 1, which lies near a ratio of 0.91.
StoichiometricMonitor::StoichiometricMonitor(const ISimAdapter& adapter, const SfcManager& sfc_manager,
                                             const PowerManager& power_manager, const IValueProvider& fuel_flow)
    : mAdapter(adapter)
    , mSfcManager(sfc_manager)
    , mPowerManager(power_manager)
    , mFuelFlow(fuel_flow)
    , mLambdaVsSfcRatio(new LinearInterpolation({{0.0f, 10.0f},
                                                 {0.86f, 1.133787f},
                                                 {0.87f, 1.062925f},
                                                 {0.93f, 0.9718173f},
                                                 {1.0f, 0.8834703f},
                                                 {1.05f, 0.8503401f},
                                                 {1.18f, 0.7558579f},
                                                 {1.35f, 0.6802721f},
                                                 {1.52f, 0.6184292f},
                                                 {20.0f, 0.0f}}))
{
}

StoichiometricMonitor::~StoichiometricMonitor() = default;

void StoichiometricMonitor::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

// Only the address is kept, so spreads must outlive the monitor's updates.
void StoichiometricMonitor::set_ff_spreads(const IFuelFlowSpread& spreads)
{
    mFfSpreads = &spreads;
    // The records follow the kit's cylinders from now on.
    mRecords.clear();
    // mData points at the records just destroyed, so it has to be emptied with them.
    mData.clear();
}

void StoichiometricMonitor::set_starting_behavor(const StartingBehavior& behavior)
{
    mStartingBehavior = &behavior;
}

void StoichiometricMonitor::set_carburettor_air_power_reduction(float reduction)
{
    mCarburettorAirPowerReduction = reduction;
}

// Despite the name, x is the flow ratio and y is lambda, because lookups pass the ratio.
void StoichiometricMonitor::interpolate_sfc_vs_lambda_linear(Points points)
{
    mLambdaVsSfcRatio.reset(new LinearInterpolation(std::move(points)));
}

double StoichiometricMonitor::ideal_flow_kgs() const
{
    // The geometric elevation, not the pressure altitude.
    const float altitude_ft = static_cast<float>(FiniteValues::or_fallback(
                                  HeldAir::elevation_m(mAdapter), 0.0)) /
        0.3048f;
    const float sfc = mSfcManager.get_real_sfc(mPowerManager.get_current_best_power_ratio(), altitude_ft);
    // 745.7 turns horsepower into watts, so for a result in kg/s the consumption must be in kg per
    // joule: 200 hp at 7e-8 gives about 0.0104 kg/s.
    const double ideal = static_cast<double>(mPowerManager.get_current_best_power_hp()) * 745.7 * sfc;
    return FiniteValues::or_fallback(ideal, 0.0);
}

double StoichiometricMonitor::fuel_flow_kgs() const
{
    return FiniteValues::or_fallback(mFuelFlow.get_valueprovider_value(), 0.0f);
}

// Only the offset from peak uses this corrected flow; the ratio and lambda keep the uncorrected
// one.
double StoichiometricMonitor::peak_ideal_kgs(double ideal_kgs) const
{
    if (mCarburettorAirPowerReduction > 0.0f) {
        // Carburettor heat thins the air: the same flow is richer.
        const int engine = static_cast<int>(mPowerManager.get_engine_number());
        const float heat = std::min(
            1.0f, std::max(0.0f, FiniteValues::host_float(mAdapter, DataId::flightmodel_engine_engn_heat, engine)));
        // Full heat with a reduction of 0.1 turns 0.010 kg/s into 0.009, so an unchanged fuel flow
        // ends up 0.001 further to the rich side.
        ideal_kgs *= 1.0 - heat * mCarburettorAirPowerReduction;
    }
    return ideal_kgs;
}

StoichiometricMonitor::Flows StoichiometricMonitor::flows() const
{
    const double ideal = ideal_flow_kgs();
    return {ideal, peak_ideal_kgs(ideal), fuel_flow_kgs()};
}

float StoichiometricMonitor::sfc_ratio_of(const Flows& flows, float offset_kgs)
{
    const double flow = flows.fuel_kgs + offset_kgs;
    // A negative offset can take the flow to zero or below, and a stopped engine may have no ideal
    // flow. Both give ratio 0, which the default table reads as lambda 10, its leanest end.
    // Otherwise 0.009 kg/s plus an offset of 0.0005 against an ideal of 0.010 gives 0.95.
    if (flows.ideal_kgs <= 0.0 || flow <= 0.0) {
        return 0.0f;
    }
    return FiniteValues::or_fallback(static_cast<float>(flow / flows.ideal_kgs), 0.0f);
}

// Positive means richer than the peak flow. Zero flow is not special here: without fuel the result
// is minus the peak flow.
double StoichiometricMonitor::offset_from_peak_of(const Flows& flows, float offset_kgs)
{
    return FiniteValues::or_fallback(flows.fuel_kgs + offset_kgs - flows.peak_ideal_kgs, 0.0);
}

float StoichiometricMonitor::get_sfc_ratio(float offset_kgs) const
{
    const double ideal = ideal_flow_kgs();
    // The ideal flow fills the peak slot too, since the ratio does not read it and the host's heat
    // value need not be fetched.
    return sfc_ratio_of({ideal, ideal, fuel_flow_kgs()}, offset_kgs);
}

float StoichiometricMonitor::get_lambda(float offset_kgs) const
{
    return mLambdaVsSfcRatio->get_y_value(get_sfc_ratio(offset_kgs));
}

double StoichiometricMonitor::get_offset_from_peak(float offset_kgs) const
{
    const double ideal = ideal_flow_kgs();
    return offset_from_peak_of({ideal, peak_ideal_kgs(ideal), fuel_flow_kgs()}, offset_kgs);
}

void StoichiometricMonitor::rebuild_records()
{
    if (mFfSpreads) {
        const std::vector<FuelFlowSpreadData>& spreads = mFfSpreads->get_ff_spread_data();
        // Only a change in the number of cylinders rebuilds the records. If the same cylinders
        // merely change order, the records stay and update finds them by number.
        if (spreads.size() == mRecords.size()) {
            return;
        }
        mRecords.clear();
        for (const FuelFlowSpreadData& spread : spreads) {
            mRecords.emplace_back(new StoichiometricData(spread.cylinder));
        }
        // Checked once per rebuild, because a record's cylinder number cannot change afterwards.
        mRecordsUnique = CylinderOrder::is_unique(
            mRecords, [](const std::unique_ptr<StoichiometricData>& record) { return record->get_cylinder_number(); });
    } else if (mRecords.empty()) {
        // Without an injector kit a single record, numbered 1, stands for the whole engine.
        mRecords.emplace_back(new StoichiometricData(1));
    } else {
        return;
    }
    // Reached only after the records have changed, so the plain pointers are collected again from
    // the new ones.
    mData.clear();
    for (const std::unique_ptr<StoichiometricData>& record : mRecords) {
        mData.push_back(record.get());
    }
}

bool StoichiometricMonitor::in_step_with(const std::vector<FuelFlowSpreadData>& spreads) const
{
    // Repeated numbers rule out pairing by place: the search in update writes each spread to every
    // record of that number, so the last spread wins, while pairing would give each record its
    // own.
    if (!mRecordsUnique || mRecords.size() != spreads.size()) {
        return false;
    }
    for (std::size_t place = 0; place < spreads.size(); ++place) {
        if (mRecords[place]->get_cylinder_number() != spreads[place].cylinder) {
            return false;
        }
    }
    return true;
}

void StoichiometricMonitor::refresh(StoichiometricData& record, const Flows& flows, float offset_kgs) const
{
    const float ratio = sfc_ratio_of(flows, offset_kgs);
    record.set_sfc_ratio(ratio);
    record.set_lambda(mLambdaVsSfcRatio->get_y_value(ratio));
    record.set_offset_from_sfc_kgs(offset_from_peak_of(flows, offset_kgs));
}

void StoichiometricMonitor::update(float)
{
    // Runs before the pause check so that get_data has its records even when the simulation starts
    // paused.
    rebuild_records();
    if (mAdapter.is_sim_paused()) {
        return;
    }
    // The parts the flows come from do not change within this frame's update.
    const Flows now = flows();
    if (has_valid_data()) {
        if (mStartingBehavior && mStartingBehavior->get_min_allowed_ratio() > 0.0f) {
            // Still starting: the start logic holds the combustion, the mixture says nothing yet.
            mAverageLambda = 1.0;
            mAverageSfcRatio = 1.0;
        } else {
            mAverageSfcRatio = sfc_ratio_of(now, 0.0f);
            mAverageLambda = mLambdaVsSfcRatio->get_y_value(static_cast<float>(mAverageSfcRatio));
            // Only this branch moves the average offset; while the engine is starting or stopped
            // it keeps its last value.
            mAverageOffsetKgs = offset_from_peak_of(now, 0.0f);
        }
    } else {
        // Zero marks a stopped engine, as distinct from the neutral 1 reported during a start.
        mAverageSfcRatio = 0.0;
        mAverageLambda = 0.0;
    }
    // From here on the records are refreshed whether or not the engine runs, unlike the averages.
    // Without spreads, rebuild_records has left at least one record, so front() is valid.
    if (!mFfSpreads) {
        refresh(*mRecords.front(), now, 0.0f);
        return;
    }
    const std::vector<FuelFlowSpreadData>& spreads = mFfSpreads->get_ff_spread_data();
    if (in_step_with(spreads)) {
        // Each spread's record is the one at its place.
        for (std::size_t place = 0; place < spreads.size(); ++place) {
            refresh(*mRecords[place], now, FiniteValues::or_fallback(spreads[place].ff_spread_kgs, 0.0f));
        }
        return;
    }
    // The slower path: each spread looks for its cylinder among all the records.
    for (const FuelFlowSpreadData& spread : spreads) {
        const float offset = FiniteValues::or_fallback(spread.ff_spread_kgs, 0.0f);
        for (const std::unique_ptr<StoichiometricData>& record : mRecords) {
            if (record->get_cylinder_number() == spread.cylinder) {
                refresh(*record, now, offset);
            }
        }
    }
}

float StoichiometricMonitor::get_average_lambda() const
{
    return static_cast<float>(mAverageLambda);
}

float StoichiometricMonitor::get_average_sfc_ratio() const
{
    return static_cast<float>(mAverageSfcRatio);
}

double StoichiometricMonitor::get_average_offset_from_sfc_kgs() const
{
    return mAverageOffsetKgs;
}

const std::vector<IStoichiometricData*>& StoichiometricMonitor::get_data() const
{
    return mData;
}

bool StoichiometricMonitor::has_valid_data() const
{
    return mAdapter.get_int(DataId::flightmodel_engine_engn_running,
                            static_cast<int>(mPowerManager.get_engine_number())) > 0;
}

unsigned StoichiometricMonitor::get_engine_number() const
{
    return mPowerManager.get_engine_number();
}

} // namespace ZYR
