#pragma once

#include "avionics/Indicator.h"
#include "host/DataId.h"

namespace ZYR {

class IRatioProvider;
class IValueProvider;

// A radio magnetic indicator: a compass card and the ADF 1, ADF 2, NAV 1 and NAV 2 needles,
// each swinging the shorter way toward the host's values; without power the card stays and
// the needles fall to 90 degrees. All angles lie in -180..180.
class RMI : public Indicator
{
public:
    RMI(ISimAdapter& adapter, const IRatioProvider& power);
    ~RMI() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;

    void set_heading_dataref(DataId heading);
    void set_adf1_bearing_provider(const IValueProvider& bearing);
    float get_magnetic_heading() const;
    float get_adf1_relative_bearing() const;
    float get_adf2_relative_bearing() const;
    float get_nav1_relative_bearing() const;
    float get_nav2_relative_bearing() const;

    static float constrainAngle(float degrees);
    // From a to b the shorter way.
    static float angleDiff(float a, float b);
    static float reach_value(float current, float target, float fraction);

private:
    const IRatioProvider& mPower;
    const IValueProvider* mAdf1Bearing = nullptr;
    DataId mHeading = DataId::flightmodel_position_mag_psi;
    float mCard = 0.0f;
    float mAdf1 = 0.0f;
    float mAdf2 = 0.0f;
    float mNav1 = 0.0f;
    float mNav2 = 0.0f;
};

} // namespace ZYR
