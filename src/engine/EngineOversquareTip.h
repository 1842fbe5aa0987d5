#pragma once

#include "engine/ViolationTip.h"

namespace ZYR {

class EngineOversquareDamage;

// Warns while the oversquare damage acts.
class EngineOversquareTip : public ViolationTip
{
public:
    EngineOversquareTip(const ISimAdapter& adapter, const EngineOversquareDamage& damage);
    ~EngineOversquareTip() override;

    void update(float dt) override;

private:
    const EngineOversquareDamage& mDamage;
};

} // namespace ZYR
