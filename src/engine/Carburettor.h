#pragma once

#include "core/IMessenger.h"
#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;
class IThrottleDataProvider;

// The carburettor of a carburetted piston engine: the throat temperature (outside
// air, venturi cooling, carburettor heat), the icing probability it gives with the
// air's humidity and the throttle, and the ice that builds and melts over minutes.
// Owns the carburettor-heat commands and warns the pilot.
class Carburettor : public ISystemVisitable, public IUpdate, public IMessenger, public IStateful
{
public:
    Carburettor(ISimAdapter& adapter, const Cylinders& cylinders, const IThrottleDataProvider& throttle);
    ~Carburettor() override;

    Carburettor(const Carburettor&) = delete;
    Carburettor& operator=(const Carburettor&) = delete;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void load_state(const IDataProvider& provider) override;
    void save_state(IDataReceiver& receiver) const override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

    float get_carburettor_temp_c() const;
    float get_icing_prob() const;
    float get_icing_ratio() const;
    float get_relative_humidity() const;
    float get_heat_ratio() const;
    float get_temp_rise_c() const;
    unsigned get_engine_number() const;

private:
    void move_heat(float step, bool up);

    ISimAdapter& mSim;
    const Cylinders& mCylinders;
    const IThrottleDataProvider& mThrottle;
    LinearInterpolation mHeatRiseCurve;
    LinearInterpolation mThrottleDropCurve;
    LinearInterpolation mIcingTempFactorCurve;
    LinearInterpolation mIcingThrottleFactorCurve;
    float mRelativeHumidity = 0.0f;
    float mIcingRatio = 0.0f;
    float mIcingProb = 0.0f;
    float mCarburettorTempC = -1000.0f;
    float mTempRiseC = 0.0f;
    unsigned mIncreaseHeatHandle = 0;
    unsigned mDecreaseHeatHandle = 0;
};

} // namespace ZYR
