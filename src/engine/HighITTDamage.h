#pragma once

#include "engine/ProportionalDamage.h"

namespace ZYR {

class ITT;

// A hot turbine wears the engine.
class HighITTDamage : public ProportionalDamage
{
public:
    HighITTDamage(const ISimAdapter& adapter, const ITT& itt, float start_c, float limit_c, float time_constant_s);
    ~HighITTDamage() override;

protected:
    float get_reading() const override;

private:
    const ITT& mItt;
};

} // namespace ZYR
