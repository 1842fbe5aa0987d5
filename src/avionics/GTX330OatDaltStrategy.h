#pragma once

#include "avionics/GTX330PageStrategy.h"

namespace ZYR {

// Page 4: the outside air temperature and the density altitude.
class GTX330OatDaltStrategy : public GTX330PageStrategy
{
public:
    GTX330OatDaltStrategy(ISimAdapter& adapter, const BitmapFont& font);
    ~GTX330OatDaltStrategy() override;

    void update(float dt) override;
    void draw(int x, int y, int width, int height) override;

    float get_density_altitude_ft() const;

private:
    float mOutsideAirTemperatureC = 0.0f;
    float mDensityAltitudeFt = 0.0f;
};

} // namespace ZYR
