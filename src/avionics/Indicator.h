#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/ISystemVisitor.h"
#include "core/IUpdate.h"

namespace ZYR {

class IHarmonicsProvider;
class ISimAdapter;
class ISound;
class MaintenanceAction;

// The base of every cockpit gauge: wear that grows while an engine runs, a reading error
// and a vibration that grow with it, a needle that sticks on a worn tapable gauge until
// the glass is tapped, and a calibration job. Subclasses show their needle through
// get_value_with_error.
class Indicator : public ISystemVisitable, public IUpdate, public IStateful, public ISystemVisitor
{
public:
    explicit Indicator(ISimAdapter& adapter);
    ~Indicator() override;

    Indicator(const Indicator&) = delete;
    Indicator& operator=(const Indicator&) = delete;

    void accept(ISystemVisitor& visitor) override = 0;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    using ISystemVisitor::visit;
    void visit(IHarmonicsProvider& source) override;

    void set_id(const std::string& id);
    const char* get_id() const;
    void set_name(const std::string& name);
    const char* get_name() const;
    void set_max_error(float error);
    void set_max_oscillation_amplitude(float amplitude);
    void set_tapable(bool tapable);
    bool is_tapable() const;
    // Every harmonics provider the source passes on shakes the needle.
    void add_vibration_source(ISystemVisitable& source);

    float get_value_with_error(float value) const;
    float get_error() const;
    float get_nominal_error() const;
    // Running time over the wear life, 0..1.
    float get_error_ratio() const;
    // 0 below half wear, 4 at full wear.
    float get_max_tap_error_ratio() const;
    float get_stuck_factor() const;
    float get_stuck_target() const;
    double get_phase() const;
    bool get_sign() const;

    void set_tap(bool tap);
    bool get_tap() const;
    void set_status(float status);
    void overhaul();
    float get_running_time() const;
    MaintenanceAction* get_overhaul_action() const;

protected:
    ISimAdapter& get_adapter() const;
    // The frame time limited to 0..1/30 s.
    static float limited_dt(float dt);

private:
    ISimAdapter& mAdapter;
    std::unique_ptr<ISound> mTapSound;
    std::unique_ptr<MaintenanceAction> mOverhaulAction;
    std::vector<IHarmonicsProvider*> mVibrationSources;
    std::string mId;
    std::string mName;
    int mEngineCount = -1;
    float mMaxOscillationAmplitude = 1.0f;
    float mRunningTime = 0.0f;
    float mMaxError = 0.0f;
    float mPhaseOffset;
    float mWearLife = 1440000.0f;
    double mPhase = 0.0;
    float mHarmonicsAmplitude = 0.0f;
    float mStuckTarget = 0.0f;
    float mStuckFactor = 0.0f;
    bool mSign;
    bool mTapable = false;
    bool mTap = false;
};

} // namespace ZYR
