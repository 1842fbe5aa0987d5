#pragma once

#include "avionics/Indicator.h"
#include "core/LowPassFilter.h"

namespace ZYR {

// The g-meter with its minimum and maximum memory needles, which the reset command brings
// back toward 1 g.
class GMeter : public Indicator
{
public:
    explicit GMeter(ISimAdapter& adapter);
    ~GMeter() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    float get_value() const;
    float get_min_value() const;
    float get_max_value() const;
    void reset();

private:
    LowPassFilter mMean;
    float mCurrent = 1.0f;
    float mMin = 1.0f;
    float mMax = 1.0f;
    float mResetTimer = 0.0f;
    unsigned mHandle = 0;
};

} // namespace ZYR
