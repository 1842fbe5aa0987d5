#pragma once

#include "core/system/JoystickHelper.h"
#include "core/system/System.h"
#include "engine/IPropellerDataProvider.h"

namespace ZYR {

class OilSystem;

// The constant-speed governor of a piston engine: while enabled it owns the host's blade
// pitch and holds the propeller at the speed the lever selects, with an optional
// synchroniser to a master engine, a per-engine speed offset and oil-driven feathering.
class PropGovernor : public System, public IPropellerDataProvider
{
public:
    PropGovernor(ISimAdapter& adapter, const OilSystem& oil_system, unsigned engine_number, float max_rpm);
    ~PropGovernor() override;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    int get_message(char* buffer) const override;
    bool is_running() const override;

    float get_propellercommanded_speed_tacrad() const override;
    float get_current_pitch_ratio() const override;

    float get_current_radsec() const;
    void set_time_const(float time_const);
    void set_rpm_diff(float rpm);
    void set_feather_rpm_pitch(float rpm, float pitch);
    void slave_to(const PropGovernor& master);
    unsigned get_engine_number() const;

private:
    // The whole rad/s between this propeller and the master's, or -1 without a running master.
    float sync_difference() const;
    bool synchronising() const;
    // The lever speed, from the engine's axis when it moved, else from the host.
    float lever_radsec();
    void write_pitch(float pitch);

    const PropGovernor* mMaster = nullptr;
    const OilSystem& mOilSystem;
    float mSyncWindow;
    unsigned mEngineNumber;
    float mMinPitch = 0.0f;
    float mMaxPitch = 0.0f;
    float mMingovRadsec = 0.0f;
    float mRedlineRadsec = 0.0f;
    float mMinTargetRadsec;
    float mMaxTargetRadsec;
    float mRpmDiff = 0.0f;
    float mTimeConst = 1.0f;
    bool mHostParamsRead = false;
    bool mFeatherEnabled = false;
    float mFeatherPitch = 75.0f;
    float mFeatherRadsec = 0.0f;
    JoystickHelper mJoystick;
    float mLastAxisValue = 0.0f;
};

} // namespace ZYR
