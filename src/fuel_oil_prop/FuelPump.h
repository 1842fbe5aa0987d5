#pragma once

#include <memory>
#include <vector>

#include "core/LinearInterpolation.h"
#include "core/RatioProvider.h"
#include "core/System.h"
#include "engine/IFuelPump.h"
#include "host/DataId.h"

namespace ZYR {

class IMixtureDataProvider;
class IRatioProvider;
class ISound;

// The electric boost pump (or electric primer) of one piston engine: on while switched,
// powered and not failed in the host; delivers its flow times the mixture lever and
// owns the host's fuel-pump commands of its engine.
class FuelPump : public System, public IFuelPump
{
public:
    enum Type { ELECTRIC_FUEL_PUMP = 0, PRIMER = 1 };

    FuelPump(unsigned engine, const IMixtureDataProvider& mixture, const IRatioProvider& power, ISimAdapter& adapter,
             Type type);
    ~FuelPump() override;

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void overhaul() override;

    bool is_on() const override;
    virtual void set_switch(bool on);
    virtual void set_max_fuel_flow(float kgs);
    unsigned number() const override;
    virtual float get_target_fuelflow() const;
    virtual float get_target_rpm_ratio() const;

    bool is_switch_on() const;
    float get_max_fuel_flow() const;
    Type get_type() const;
    float get_requested_fuelflow() const;
    float get_flow_ratio() const;
    float get_rpm_ratio() const;
    const IRatioProvider& get_rpm_ratioprovider() const;
    void set_sounds_gain(float gain);
    DataId get_pump_simvar() const;
    void load_sounds();
    void unload_sounds();
    void update_sounds(float dt);

private:
    void register_commands();

    unsigned m_number;
    const IMixtureDataProvider& m_mixture_provider;
    const IRatioProvider& m_power_provider;
    Type m_type;
    int m_engine_count;
    bool m_host_failure = false;
    bool m_powered = false;
    bool m_switch_on = false;
    float m_max_fuel_flow = 0.0f;
    float m_requested_fuelflow = 0.0f;
    float m_rpm_ratio = 0.0f;
    RatioProvider m_rpm_ratioprovider;
    float m_sounds_gain = 1.0f;
    unsigned m_sound_state = 0;
    bool m_sounds_loaded = false;
    std::unique_ptr<ISound> m_start_sound;
    std::unique_ptr<ISound> m_running_sound;
    std::unique_ptr<ISound> m_stop_sound;
    LinearInterpolation m_gain_curve;
    std::vector<unsigned> m_command_handles;
};

} // namespace ZYR
