#pragma once

#include "airframe/EnginePartsVisitor.h"
#include "core/IRunnable.h"
#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/IValueUpdater.h"

namespace ZYR {

class ISystemVisitable;
class ISimAdapter;
class RetractableLandingGear;

// The Arrow's automatic gear extension with its three-position lever: 0
// lowers the gear while the handle is down, 1 lowers it by itself when slow
// and throttled back with the handle up, 2 switches it off.
class ArrowEmergencyLGExtension : public IStateful,
                                  public IUpdate,
                                  public ISystemVisitable,
                                  public EnginePartsVisitor,
                                  public IValueUpdater,
                                  public IRunnable
{
public:
    ArrowEmergencyLGExtension(ISimAdapter& adapter, ISystemVisitable& engine, const RetractableLandingGear& gear);
    ~ArrowEmergencyLGExtension() override;

    void set_emergency_lever_handle(int position);
    int get_emergency_lever_handle() const;
    void set_limit_ias(float kias);
    void set_limit_map(float inhg);
    bool is_automatic_extension_running() const;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;
    double get_value_diff(float dt) const override;
    bool is_running() const override;

private:
    ISimAdapter& mSimAdapter;
    const RetractableLandingGear& mGear;
    int mLever = 2;
    float mValueDiff = 0.0f;
    float mLimitIas = 87.0f;
    float mLimitMap = 14.0f;
    bool mRunning = false;
    bool mAutomaticRunning = false;
    bool mMissingLogged = false;
};

} // namespace ZYR
