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

    ISimAdapter& m_sim;
    const Cylinders& m_cylinders;
    const IThrottleDataProvider& m_throttle;
    LinearInterpolation m_heat_rise_curve;
    LinearInterpolation m_throttle_drop_curve;
    LinearInterpolation m_icing_temp_factor_curve;
    LinearInterpolation m_icing_throttle_factor_curve;
    float m_relative_humidity = 0.0f;
    float m_icing_ratio = 0.0f;
    float m_icing_prob = 0.0f;
    float m_carburettor_temp_c = -1000.0f;
    float m_temp_rise_c = 0.0f;
    unsigned m_increase_heat_handle = 0;
    unsigned m_decrease_heat_handle = 0;
};

} // namespace ZYR
