#pragma once
#include <memory>

#include "core/system/System.h"

namespace ZYR {

class ISound;

// Shakes the airframe near the stall with a sinusoidal normal force and a
// buffet sound, only in the cockpit view.
class StallBuffeting : public System
{
public:
    StallBuffeting(ISimAdapter& adapter, float aoa_threshold_deg, float amplitude_n, float frequency_rads);
    ~StallBuffeting() override;

    bool is_running() const override;
    void update(float dt) override;

private:
    float mThreshold;
    float mAmplitude;
    float mFrequency;
    std::unique_ptr<ISound> mSound;
};

} // namespace ZYR
