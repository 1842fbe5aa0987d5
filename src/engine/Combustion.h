#pragma once

#include <vector>

#include "core/IActivated.h"
#include "core/IRunnable.h"
#include "core/IUpdate.h"
#include "core/LowPassFilter.h"
#include "host/DataId.h"

namespace ZYR {

class Cylinders;
class IMaxRatioRequest;
class IMinRatioRequest;
class ISimAdapter;
class IValueProvider;
class Starter;

// Decides each frame whether one piston engine burns, and holds the host's engine
// model overridden while the plug-in runs. Fuel flow starts it; minimum requests
// may force it on, maximum requests forbid it; ignition and magnetos override both.
class Combustion : public IUpdate, public IActivated, public IRunnable
{
public:
    Combustion(ISimAdapter& adapter, const Cylinders& cylinders, const Starter& starter,
               const IValueProvider& fuel_flow);
    ~Combustion() override;

    void update(float dt) override;
    void on_enable() override;
    void on_disable() override;
    bool is_running() const override;

    void add_min_combustion_ratio_request(const IMinRatioRequest& request);
    void add_max_combustion_ratio_request(const IMaxRatioRequest& request);
    unsigned get_engine_number() const;

private:
    // The one-frame hand-backs of the engine to the host; false ends the frame.
    bool hand_back(float dt, bool cranking, float gen_amp, int gen_on);
    void set_override(int value);
    void clear_generator_failure();

    ISimAdapter& mSim;
    const Cylinders& mCylinders;
    const Starter& mStarter;
    const IValueProvider& mFuelFlow;
    std::vector<const IMinRatioRequest*> mMinRequests;
    std::vector<const IMaxRatioRequest*> mMaxRequests;
    DataId mGeneratorFailureId;
    LowPassFilter mRunningFilter;
    bool mRunning = false;
    bool mGeneratorFailed = false;
    float mStoppedTimeS = 0.0f;
    float mReleaseTimerS = 0.0f;
    float mCrankReleaseTimerS = 0.0f;
    float mForcedRunningTimeS = 0.0f;
    int mReleaseCount = 0;
    int mEngineCount = 0;
};

} // namespace ZYR
