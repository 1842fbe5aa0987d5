#pragma once
#include <memory>

#include "core/system/System.h"

namespace ZYR {

class ISound;

// The Cessna singles' reed stall horn: a low horn fading in from a first
// angle of attack, a high horn from a second; both thresholds move with the flaps.
class CessnaPneumaticStallWarning : public System
{
public:
    CessnaPneumaticStallWarning(ISimAdapter& adapter, float low_clean, float high_clean, float low_full_flaps,
                                float high_full_flaps);
    ~CessnaPneumaticStallWarning() override;

    // 0 silent (or no sounds yet), 1 low horn, 2 high horn.
    int get_level() const;

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

private:
    float mLowClean;
    float mHighClean;
    float mLowFlaps;
    float mHighFlaps;
    float mMinIas = 35.0f;
    float mLowGain = 0.0f;
    std::unique_ptr<ISound> mLow;
    std::unique_ptr<ISound> mHigh;
};

} // namespace ZYR
