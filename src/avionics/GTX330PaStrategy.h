#pragma once

#include "avionics/GTX330PageStrategy.h"

namespace ZYR {

// Page 1: the pressure altitude as a flight level.
class GTX330PaStrategy : public GTX330PageStrategy
{
public:
    GTX330PaStrategy(ISimAdapter& adapter, const BitmapFont& font);
    ~GTX330PaStrategy() override;

    void update(float dt) override;
    void draw(int x, int y, int width, int height) override;

    int get_flight_level() const;

private:
    int mFlightLevel = 0;
};

} // namespace ZYR
