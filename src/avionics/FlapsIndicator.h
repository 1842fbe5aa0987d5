#pragma once

#include "avionics/PoweredIndicator.h"

namespace ZYR {

// The flap position needle: the handle's deploy ratio times the scale while powered.
class FlapsIndicator : public PoweredIndicator
{
public:
    FlapsIndicator(ISimAdapter& adapter, float scale);
    ~FlapsIndicator() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;

    float get_value() const;
    // Where the needle rests without power (0 unless set).
    void set_value_when_off(float value);

private:
    float mScale;
    bool mOff = false;
    float mOffValue = 0.0f;
    float mNeedle = 0.0f;
};

} // namespace ZYR
