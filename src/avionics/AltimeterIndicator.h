#pragma once

#include "avionics/Indicator.h"
#include "host/DataId.h"

namespace ZYR {

// The pilot's, the copilot's or the standby altimeter, with the alternate static error, in feet.
class AltimeterIndicator : public Indicator
{
public:
    enum Type : int {
        PILOT = 0,
        COPILOT = 1,
        STANDBY = 2
    };

    explicit AltimeterIndicator(ISimAdapter& adapter, Type type = PILOT);
    ~AltimeterIndicator() override;

    void accept(ISystemVisitor& visitor) override;

    float get_value() const;
    float calculate_value(float altitude_ft) const;
    Type get_type() const;

private:
    Type mType;
    float mAlternateStaticGain = 100.0f;
    DataId mAltitude;
};

} // namespace ZYR
