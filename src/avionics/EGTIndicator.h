#pragma once

#include "avionics/PoweredIndicator.h"

namespace ZYR {

// The exhaust-gas temperature of one engine (degrees F, as the engine model writes it), with a
// reference needle set by two commands of its own. It keeps moving while paused.
class EGTIndicator : public PoweredIndicator
{
public:
    EGTIndicator(ISimAdapter& adapter, unsigned engine);
    ~EGTIndicator() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    float get_value_f() const;
    float get_value_c() const;
    void set_reference_needle_ratio(float ratio);
    float get_reference_needle_ratio() const;
    unsigned get_engine_number() const;

private:
    unsigned m_engine;
    float m_needle = 0.0f;
    float m_reference = 0.0f;
    unsigned m_up_handle = 0;
    unsigned m_down_handle = 0;
};

} // namespace ZYR
