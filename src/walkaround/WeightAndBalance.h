/*
 * Offers the loading through one interface: set-up methods fill the lists, getters compute from
 * them, and apply_changes and update carry the results to the host. Through its bases the model
 * can also be saved, updated, visited and asked for a people count. A clone can be changed apart
 * from the original and its load brought back with copy_load_from.
 */
#pragma once
#include <memory>
#include <vector>

#include "airframe/IPeopleCountProvider.h"
#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/ExtraWeight.h"
#include "walkaround/FuelStation.h"
#include "walkaround/FuelUnit.h"
#include "walkaround/LoadStation.h"
#include "walkaround/WeightAndBalanceMonitor.h"

namespace ZYR {

class IRunnable;
class ISimAdapter;

// The loading model of the aircraft: seats, baggage, tanks, fitted equipment
// and the envelopes the loading must stay in. Computes in kg and metres and
// writes payload, tanks and CG into the host only while parked.
class WeightAndBalance : public IStateful, public IUpdate, public ISystemVisitable, public IPeopleCountProvider
{
public:
    explicit WeightAndBalance(ISimAdapter& adapter);
    ~WeightAndBalance() override;
    WeightAndBalance(const WeightAndBalance&) = delete;
    WeightAndBalance& operator=(const WeightAndBalance&) = delete;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void update(float dt) override;
    unsigned get_people_count() const override;
    void accept(ISystemVisitor& visitor) override;

    // Set-up; the model takes ownership of what it is handed (created with new).
    void add_limiting_runnable(const IRunnable& runnable);
    void add_load_station(LoadStation& station);
    void add_fuel_station(FuelStation& station);
    void add_cg_envelope(CGEnvelope& envelope);
    void add_extra_empty_weight(ExtraWeight& weight);
    // Arm of the base empty weight alone; fitted extras bring their own.
    void set_empty_weight_cg(float arm_m) { mEmptyWeightArm = arm_m; }
    // Selects the unit reported to callers and converts nothing; stored quantities stay as they
    // are.
    void set_fuel_unit(FuelUnit unit) { mFuelUnit = unit; }
    void set_fuel_density_kglt(float density);
    // For a burn given in Kg or Lbs, set the density first, since the conversion to litres happens
    // at once.
    void set_default_fuel_burn(float value, FuelUnit unit);

    const std::vector<std::unique_ptr<LoadStation>>& load_stations() const { return mLoadStations; }
    const std::vector<std::unique_ptr<FuelStation>>& fuel_stations() const { return mFuelStations; }
    const std::vector<std::unique_ptr<CGEnvelope>>& cg_envelopes() const { return mEnvelopes; }
    WeightAndBalanceMonitor& get_monitor() { return mMonitor; }

    float get_base_empty_kg() const;
    float get_real_empty_kg() const;
    float get_payload_kg() const;
    float get_fuel_kg() const;
    float get_fuel_lt() const;
    float get_tow_kg() const;
    float get_mtow_kg() const;
    float get_base_empty_lbs() const;
    float get_real_empty_lbs() const;
    float get_payload_lbs() const;
    float get_fuel_lbs() const;
    float get_tow_lbs() const;
    float get_mtow_lbs() const;
    float get_cg_arm_m() const;
    float get_cg_arm_inches() const;
    float get_min_cg_arm_m() const;
    float get_max_cg_arm_m() const;
    float get_min_cg_arm_inches() const;
    float get_max_cg_arm_inches() const;
    bool is_in_envelope() const;
    FuelUnit get_fuel_unit() const { return mFuelUnit; }
    const char* get_fuel_unit_string() const;
    float get_default_fuel_burn(FuelUnit unit) const;
    float get_fuel_density_kglt() const { return mFuelDensity; }
    bool can_be_edited() const;

    // False when nothing could be written (not editable) or a part of the loading could not.
    bool apply_changes() const;
    // Const because the model does not change, yet it writes to the host. It does not check
    // can_be_edited; its callers decide when it runs.
    void apply_cg() const;
    void fill_tanks();
    std::unique_ptr<WeightAndBalance> clone() const;
    void copy_load_from(const WeightAndBalance& other);
    // The unit applies to the burn and to the tank quantities alike. The tanks are changed in
    // place, so use a clone where the take-off loading is still needed.
    void transform_to_landing_wandb(float burn_per_hour, float minutes, FuelUnit unit);
    bool any_envelope_enabled() const;

private:
    bool any_runnable_running() const;

    ISimAdapter& mSimAdapter;
    float mEmptyWeightArm = 0.0f;
    // In litres, whatever unit it was set in.
    float mDefaultFuelBurnLt = 0.0f;
    // In kg per litre; it stays finite and above zero because the setter rejects anything else.
    float mFuelDensity = 0.72f;
    FuelUnit mFuelUnit = FuelUnit::Kg;
    // Not owned, unlike the lists below: each runnable must outlive this model, which asks it
    // again at each editing check.
    std::vector<const IRunnable*> mLimitingRunnables;
    // The order is part of the data: a station's index is its position here, and copy_load_from
    // pairs by it.
    std::vector<std::unique_ptr<LoadStation>> mLoadStations;
    std::vector<std::unique_ptr<CGEnvelope>> mEnvelopes;
    std::vector<std::unique_ptr<FuelStation>> mFuelStations;
    std::vector<std::unique_ptr<ExtraWeight>> mExtraWeights;
    // Declared last so that the members it can reach through the reference are built before it and
    // destroyed after it.
    WeightAndBalanceMonitor mMonitor{*this};
};

} // namespace ZYR
