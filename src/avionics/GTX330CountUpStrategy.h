#pragma once

#include "avionics/GTX330PageStrategy.h"

namespace ZYR {

class IRatioProvider;

// Page 5: a stopwatch. START/STOP runs and stops it, CLR sets it to 0; power loss resets it.
class GTX330CountUpStrategy : public GTX330PageStrategy
{
public:
    GTX330CountUpStrategy(ISimAdapter& adapter, const IRatioProvider& power, const BitmapFont& font);
    ~GTX330CountUpStrategy() override;

    void update(float dt) override;
    void draw(int x, int y, int width, int height) override;
    void on_startstop_press() override;
    void on_clr_press() override;

    float get_time() const;
    bool is_running() const;

protected:
    // A stopwatch page of another number and title.
    GTX330CountUpStrategy(ISimAdapter& adapter, const IRatioProvider& power, const BitmapFont& font, int number,
                          const char* title, int title_offset);
    bool is_powered() const;
    void set_running(bool running);

private:
    const IRatioProvider& mPower;
    const char* mTitle;
    int mTitleOffset;
    float mTime = 0.0f;
    bool mRunning = false;
};

} // namespace ZYR
