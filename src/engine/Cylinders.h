#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/system/System.h"
#include "engine/CHTCooler.h"
#include "engine/HeldOverride.h"
#include "engine/IRpmProvider.h"
#include "host/DataId.h"

namespace ZYR {

class ChtTargets;
class OilSystem;
class IValueUpdater;
class IntDatarefBasedDamage;
class IntDatarefBasedFailure;

// The cylinder set of one piston engine: its speed, compression per cylinder and
// head temperatures, with the engine's wear, host failure and overhaul.
class Cylinders : public System, public IRpmProvider
{
public:
    struct ChtData {
        unsigned cylinder_number;
        float cht_f;
        float target_cht_f;
    };

    static constexpr unsigned MAX_CYLINDERS = 70;

    Cylinders(unsigned engine_number, ISimAdapter& adapter, float max_rpm, float overhaul_price, bool host_failures);
    ~Cylinders() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void on_enable() override;
    void on_disable() override;
    bool is_running() const override;
    void overhaul() override;
    float get_rpm() const override;
    float get_max_rpm() const override;
    // The engine's speed in rad/s as the host gives it, not guarded. Held (see
    // EngineSpeedHold), the value read as the hold began: the host moves it only between
    // frames, and no part writes it.
    float get_host_rads() const { return mRadsHolds > 0 ? mHeldRads : read_host_rads(); }
    void hold_host_rads();
    void release_host_rads();

    // At most MAX_CYLINDERS; draws the compression floors.
    void set_cylinders_count(unsigned count);
    void set_cht_algorithm(const ChtTargets& algorithm);
    // Not owned; an overhaul resets its oil temperature.
    void set_oil_system(OilSystem& oil);
    void set_cht_t_constant(float k);
    void add_cht_engineoff_updater(const IValueUpdater& updater);
    void add_cht_state_updater(const IValueUpdater& updater);

    float get_cht_f() const;
    float get_cht_c() const;
    const std::vector<ChtData>& get_chts_f() const;
    double get_cylinder_compression_ratio(unsigned cylinder) const;
    // 1 without cylinders.
    float get_cylinders_average_compression_ratio() const;
    unsigned get_cylinders_count() const;
    unsigned get_engine_number() const;
    DataId get_engine_failure_id() const;
    DataId get_engine_fire_id() const;

    // The outside air temperature in F, always finite.
    static float outside_air_f(const ISimAdapter& adapter);
    // The 32-bit clock value that seeds the floors' draw; an empty function restores the
    // microseconds of the wall clock. For tests.
    static void set_seed_source(std::function<std::uint32_t()> source);

private:
    std::string key(const char* suffix) const;
    std::string cylinder_key(unsigned cylinder, const char* suffix) const;
    void draw_compression_floors();
    void write_cht(float cht_f);
    float read_host_rads() const;

    static std::function<std::uint32_t()> mSeedSource;

    unsigned mEngineNumber;
    float mMaxRpm;
    float mOverhaulPrice;
    const ChtTargets* mChtAlgorithm = nullptr;
    OilSystem* mOilSystem = nullptr;
    std::unique_ptr<IntDatarefBasedFailure> mEngineFailure;
    std::unique_ptr<IntDatarefBasedDamage> mEngineFireDamage;
    CHTCooler mChtCooler;
    // Held while enabled: the host takes the head temperature only under it.
    HeldOverride mChtOverride;
    std::vector<const IValueUpdater*> mChtEngineoffUpdaters;
    std::vector<const IValueUpdater*> mChtStateUpdaters;
    std::vector<ChtData> mChts;
    bool mChtsUnique = false;
    unsigned mRadsHolds = 0;
    float mHeldRads = 0.0f;
    unsigned mCylindersCount = 0;
    std::vector<double> mCompressions;
    std::vector<double> mCompressionFloors;
    float mChtTConstant = 0.00556f;
    float mDefaultChtF = 59.0f;
    unsigned mUpdateCount = 0;
    unsigned mWarmupUpdates = 1;
    bool mStartedHot = false;
};

} // namespace ZYR
