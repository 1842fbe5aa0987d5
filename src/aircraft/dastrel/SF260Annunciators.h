#pragma once
#include <memory>

namespace ZYR {

class Alternator;
class Battery;
class Cylinders;
class DualPumpFuelPump;
class ElectricFuelFeed;
class FuelSystem;
class GeneralSettings;
class IRatioProvider;
class ISimAdapter;
class LambdaRatioProvider;
class PitotSystem;

namespace XPlane::Dastrel {

// The rules of the military SF260's eight annunciators. Each lamp reads its
// rule through the ratio of its index; a part the engine did not give keeps
// its term of a rule dark.
class SF260Annunciators
{
public:
    enum Index : unsigned {
        INV_OUT = 27,
        LOW_VOLT = 28,
        FUEL_PRESS = 29,
        FUEL_LOW = 30,
        MAIN_OFF = 31,
        AUX_OFF = 32,
        TIP_NO_TRANS = 33,
        PITOT_OFF = 34,
    };
    static constexpr unsigned FIRST = INV_OUT;
    static constexpr unsigned LAST = PITOT_OFF;

    // What the rules look at, read once per ask.
    struct Readings {
        bool test = false;
        float avionics_bus = 0.0f;
        float battery_ratio = 0.0f;
        bool battery_runs = false;
        bool alternator_runs = false;
        // Negative while the part is missing.
        float rpm = -1.0f;
        float fuel_psi = -1.0f;
        bool has_pump = false;
        bool main_pump_on = false;
        bool aux_pump_on = false;
        bool tip_switch_on = false;
        bool tip_feeding = false;
        bool pitot_heat_on = false;
        bool left_main_only = false;
        float left_main_kg = 0.0f;
        float all_tanks_kg = 0.0f;
    };

    static constexpr float MIN_FUEL_PSI = 14.0f;
    static constexpr float LOW_FUEL_LEFT_MAIN_KG = 17.28f;
    static constexpr float LOW_FUEL_ALL_TANKS_KG = 24.48f;

    // test: the annunciator test breaker; it is fed from the main battery.
    SF260Annunciators(const ISimAdapter& adapter, const GeneralSettings& settings, const IRatioProvider& test,
                      const IRatioProvider& avionics_bus, const Battery& battery, const Alternator& alternator,
                      const PitotSystem& pitot, const DualPumpFuelPump* pump, const ElectricFuelFeed* tip_pump);
    ~SF260Annunciators();
    SF260Annunciators(const SF260Annunciators&) = delete;
    SF260Annunciators& operator=(const SF260Annunciators&) = delete;

    // Null cylinders: the engine gave none.
    void set_cylinders(const Cylinders* cylinders, float low_voltage_rpm);
    void set_fuel_system(const FuelSystem* fuel_system);

    // 1 or 0 by the rule of the index; valid for FIRST to LAST.
    const IRatioProvider& get_ratioprovider(unsigned index) const;
    bool is_lit(unsigned index) const;
    Readings read() const;

    static bool lit(unsigned index, const Readings& readings, float low_voltage_rpm);

private:
    const ISimAdapter& mAdapter;
    const GeneralSettings& mSettings;
    const IRatioProvider& mTest;
    const IRatioProvider& mAvionicsBus;
    const Battery& mBattery;
    const Alternator& mAlternator;
    const PitotSystem& mPitot;
    const DualPumpFuelPump* mPump;
    const ElectricFuelFeed* mTipPump;
    const Cylinders* mCylinders = nullptr;
    const FuelSystem* mFuelSystem = nullptr;
    float mLowVoltageRpm = 0.0f;
    std::unique_ptr<LambdaRatioProvider> mRatios[LAST - FIRST + 1];
};

} // namespace XPlane::Dastrel
} // namespace ZYR
