#pragma once

#include "core/system/System.h"

namespace ZYR {

// The hours a turbine engine reports before its overhaul: its own, never more than those
// left on the part it follows. Overhauling that part alone does not give them back.
class TurbineTboReferenceSystem : public System
{
public:
    TurbineTboReferenceSystem(ISimAdapter& adapter, const System& reference, unsigned engine);
    ~TurbineTboReferenceSystem() override;

    void update(float dt) override;
    bool is_running() const override;

private:
    const System& mReference;
};

} // namespace ZYR
