#pragma once

#include "engine/ViolationTip.h"

namespace ZYR {

class EngineLowChtDamage;

// Warns while high power on cold heads wears the engine.
class EngineRpmLowCHTTip : public ViolationTip
{
public:
    EngineRpmLowCHTTip(const EngineLowChtDamage& damage, const ISimAdapter& adapter);
    ~EngineRpmLowCHTTip() override;

    void update(float dt) override;

private:
    const EngineLowChtDamage& mDamage;
};

} // namespace ZYR
