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
    unsigned mEngine;
    float mNeedle = 0.0f;
    float mReference = 0.0f;
    unsigned mUpHandle = 0;
    unsigned mDownHandle = 0;
};

} // namespace ZYR
