#pragma once

#include <memory>

#include "airframe/RandomSequence.h"
#include "core/system/System.h"

namespace ZYR {

class IRatioProvider;
class ISound;

// The buffeting of an open window or canopy in the cockpit: its gain follows the
// opening, the airspeed, the propeller and a random gust level.
class TurbulentWindSound : public System
{
public:
    // opening: 0 closed to 1 fully open, kept by reference.
    TurbulentWindSound(ISimAdapter& adapter, const IRatioProvider& opening);
    ~TurbulentWindSound() override;

    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

    void set_window_wind_multiplier(float multiplier);
    // The airspeed in knots at which the airspeed factor is 1.
    void set_window_wind_max_ias(float knots);

private:
    float airspeed_factor(float airspeed) const;
    void move_gust(float open, float dt);

    std::unique_ptr<ISound> mSound;
    const IRatioProvider& mOpening;
    float mGustTarget = 0.0f;
    float mGustLevel = 0.0f;
    float mMultiplier = 1.0f;
    float mReferenceIas = 50.0f;
    RandomSequence mRandom;
};

} // namespace ZYR
