#pragma once

#include <memory>

#include "core/Point.h"
#include "core/system/System.h"

namespace ZYR {

class GeneralSettings;
class ISound;
class LinearInterpolation;

// The rush of the airflow heard in the cockpit: gain and pitch follow airspeed and
// angle of attack, the volume follows the host's environment volume and the user's
// wind volume, and the source may swing sideways with the yaw string.
class StreamedWindSound : public System
{
public:
    explicit StreamedWindSound(ISimAdapter& adapter);
    ~StreamedWindSound() override;

    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

    // Acts only once the position is set.
    void set_yaw_effect(bool on);
    // Airspeed in knots, angle of attack in degrees.
    void set_gain_vs_ias_function(Points points);
    void set_gain_vs_aoa_function(Points points);
    void set_pitch_vs_ias_function(Points points);
    void set_pitch_vs_aoa_function(Points points);

private:
    float level() const;

    GeneralSettings* mSettings;
    std::unique_ptr<ISound> mSound;
    bool mYawEffect = true;
    std::unique_ptr<LinearInterpolation> mGainVsIas;
    std::unique_ptr<LinearInterpolation> mGainVsAoa;
    std::unique_ptr<LinearInterpolation> mPitchVsIas;
    std::unique_ptr<LinearInterpolation> mPitchVsAoa;
};

} // namespace ZYR
