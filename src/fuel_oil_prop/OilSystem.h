#pragma once

#include <memory>
#include <vector>

#include "core/system/System.h"
#include "engine/HeldOverride.h"
#include "fuel_oil_prop/OilCooler.h"
#include "fuel_oil_prop/OilFilter.h"
#include "fuel_oil_prop/OilPump.h"
#include "helpers/OilGrades.h"
#include "host/Color.h"

namespace ZYR {

class IMessageQueue;
class IPropellerDataProvider;
class IValueUpdater;
class MaintenanceAction;

// The oil of one piston engine: quantity, quality, grade, temperature and pressure,
// with the refill and oil-change jobs. Owns the engine's oil pump, filter and cooler.
class OilSystem : public System
{
public:
    OilSystem(unsigned engine, ISimAdapter& adapter, float base_press_psi, float max_press_psi);
    ~OilSystem() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void on_enable() override;
    void on_disable() override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void set_tbo_h(double hours) override;
    void set_status(float status) override;
    void set_tbo_counter_ratioprovider(const IRatioProvider& provider) override;
    void overhaul() override;

    void set_max_quantity_usg(float usg);
    void set_min_quantity_usg(float usg);
    void set_allowed_grades_number(unsigned count);
    void set_allowed_grade(unsigned index, OilGrades grade);
    void set_pressure_multiplier(float multiplier);
    void set_prop_governor(const IPropellerDataProvider& governor);
    void add_oil_quality_reducer(const IValueUpdater& reducer);
    void add_oil_quantity_reducer(const IValueUpdater& reducer);
    void add_runtime_temperature_updater(const IValueUpdater& updater);
    void add_state_temperature_updater(const IValueUpdater& updater);

    OilPump& get_pump();
    OilFilter& get_filter();
    const std::vector<std::unique_ptr<MaintenanceAction>>& get_oil_change_actions() const;

    double get_quantity_usg() const;
    float get_min_quantity_usg() const;
    float get_max_quantity_usg() const;
    float get_quantity_ratio() const;
    void set_quantity_ratio(float ratio);
    void refill();

    float get_quality() const;
    void set_quality(float quality);

    OilGrades get_grade() const;
    void set_grade(OilGrades grade);
    void set_grade_index(unsigned index);
    unsigned get_grade_index() const;

    float get_temp_f() const;
    float get_temp_c() const;
    void reset_oil_temperature();

    float get_press_psi() const;
    float get_viscosity_cst() const;
    float get_viscosity_cst(float temperature_c) const;

    const Color& get_oil_color() const;
    const char* get_oil_color_name() const;
    unsigned get_engine_number() const;
    // The host's outside air in deg F, finite and within +-150 deg C.
    float get_outside_air_f() const;
    void register_messenger(IMessageQueue& queue) const;

private:
    bool is_grade_allowed(OilGrades grade) const;
    // Of the updaters, the largest change that is not zero; answers whether there was one.
    static bool strongest_diff(const std::vector<const IValueUpdater*>& updaters, float dt, double& diff);

    unsigned mEngineNumber;
    float mBasePressPsi;
    float mMaxPressPsi;
    double mQuantityUsg = 1.0;
    float mMinQuantityUsg = 0.0f;
    float mMaxQuantityUsg = 1.0f;
    float mQuality = 1.0f;
    OilGrades mGrade = SAE_30;
    std::vector<OilGrades> mAllowedGrades;
    float mTempF;
    // The last viscosity worked out, with the grade and temperature it was for.
    mutable int mViscosityGrade = -1;
    mutable float mViscosityTempC = 0.0f;
    mutable float mViscosityCst = 1.0f;
    // The pressure's root of the log of the last viscosity above 1 cSt, with that viscosity.
    mutable float mRootOfViscosity = 0.0f;
    mutable float mViscosityRoot = 0.0f;
    float mPressPsi = 0.0f;
    float mPressureMultiplier = 0.769f;
    const IPropellerDataProvider* mPropGovernor = nullptr;
    unsigned mUpdateCount = 0;
    unsigned mWarmupUpdates = 2;
    Color mOilColor;
    std::vector<const IValueUpdater*> mQualityReducers;
    std::vector<const IValueUpdater*> mQuantityReducers;
    std::vector<const IValueUpdater*> mRuntimeTemperatureUpdaters;
    std::vector<const IValueUpdater*> mStateTemperatureUpdaters;
    std::vector<std::unique_ptr<MaintenanceAction>> mOilChangeActions;
    OilPump mPump;
    OilFilter mFilter;
    OilCooler mCooler;
    // Held while enabled: the host takes the oil temperature only under it.
    HeldOverride mTempOverride;
};

} // namespace ZYR
