#pragma once

#include <memory>

#include "avionics/GTX330PageStrategy.h"

namespace ZYR {

class IRatioProvider;
class ISound;

// Page 3: START/STOP holds the current altitude; leaving it by more than 100 ft sounds an
// alert (at most every 5 s) and takes over the code screen, more than 1000 ft ends the watch.
class GTX330AltMonitorStrategy : public GTX330PageStrategy
{
public:
    GTX330AltMonitorStrategy(ISimAdapter& adapter, const IRatioProvider& power, const BitmapFont& font);
    ~GTX330AltMonitorStrategy() override;

    void update(float dt) override;
    void draw(int x, int y, int width, int height) override;
    void on_startstop_press() override;

    bool is_alert() const;
    bool is_active() const;

private:
    // The deviation from the held altitude, truncated to whole feet.
    int deviation_ft() const;

    const IRatioProvider& mPower;
    std::unique_ptr<ISound> mAlert;
    float mAltitudeFt = 0.0f;
    float mMonitoredAltitudeFt = 0.0f;
    float mBlink = 0.0f;
    double mLastAlertTime = 0.0;
    bool mActive = false;
};

} // namespace ZYR
