#pragma once
#include <vector>

#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class IValueProvider;

// Lights the host's low-vacuum annunciators while the best suction is below the threshold.
class LowVacuumWarning : public IUpdate
{
public:
    LowVacuumWarning(ISimAdapter& adapter, float threshold_inhg);
    ~LowVacuumWarning() override;

    // Kept by reference, not owned.
    void add_vacuum_source(const IValueProvider& source);
    void update(float dt) override;

private:
    ISimAdapter& mSimAdapter;
    float mThreshold;
    std::vector<const IValueProvider*> mSources;
};

} // namespace ZYR
