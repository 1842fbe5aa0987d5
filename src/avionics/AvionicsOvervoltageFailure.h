#pragma once

#include "core/IFailure.h"
#include "core/IUpdate.h"

namespace ZYR {

class Alternator;
class ISimAdapter;

// Fails its system at random when the alternator starts or stops while the host's
// avionics power is on. The chance per event is percent in hundredths (0..100).
class AvionicsOvervoltageFailure : public IFailure, public IUpdate
{
public:
    AvionicsOvervoltageFailure(const ISimAdapter& adapter, const Alternator& alternator, float percent);
    ~AvionicsOvervoltageFailure() override;

    bool is_failing() const override;
    const char* get_message() const override;
    const char* get_description() const override;
    void update(float dt) override;

    // One draw: true when percent is above a random integer of 0..99.
    static bool draw(float percent);
    static float clamp_percent(float percent);

private:
    const ISimAdapter& mAdapter;
    const Alternator& mAlternator;
    bool mFailingNow = false;
    bool mAlternatorWasRunning = false;
    bool mAvionicsWereOn = false;
    float mPercent;
};

} // namespace ZYR
