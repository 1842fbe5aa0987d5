#pragma once

#include <memory>

#include "core/system/System.h"
#include "engine/HeldOverride.h"

namespace ZYR {

class ITTCooler;
class LinearInterpolation;
class TurbineMixtureSystem;

// The inter-turbine temperature of a turboprop: written to the host from light-off
// until the gas generator is well spooled up, raised for a light-off at low N1 with
// the igniters on, a high-idle start on a warm day or a hot restart, and restored
// and cooled towards the outside air after a load with the host's engine stopped, until
// that engine runs. The host takes those writes only under its ITT override, which
// the part holds from the starter's first turn (or its first write) until the host's
// turbine takes over.
class ITT : public System
{
public:
    enum StartState {
        IDLE = 0,
        CRANKING = 1,
        STARTING = 2,
        HANDED_OVER = 3
    };

    ITT(ISimAdapter& adapter, const TurbineMixtureSystem& mixture_system);
    ~ITT() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

    float get_itt_c() const;
    float get_itt_f() const;
    unsigned get_engine_number() const;
    float get_peak_mult(float x) const;
    StartState get_start_state() const;
    float get_start_multiplier() const;

private:
    void write_itt_f(float itt_f);
    void update_starting();

    static constexpr float UNSET_F = -1000.0f;

    const TurbineMixtureSystem& mMixtureSystem;
    std::unique_ptr<LinearInterpolation> mStartCurve;
    std::unique_ptr<ITTCooler> mCooler;
    HeldOverride mOverride;
    StartState mStartState = IDLE;
    float mIttF = UNSET_F;
    float mPeakFullN1 = 9.0f;
    float mPeakNoneN1 = 12.0f;
    float mHandoverN1 = 62.0f;
    float mPeakMultiplier = 1.76f;
    float mStartMultiplier = 1.0f;
    float mIttAtLightoffC = 0.0f;
    bool mRunning = false;
};

} // namespace ZYR
