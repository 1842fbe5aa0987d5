#pragma once

#include "avionics/PoweredIndicator.h"
#include "avionics/PoweredMeanNeedle.h"

namespace ZYR {

// The loadmeter: the generator's current (type 0, never below 0) or the battery's (which
// can show a discharge), over the mean of the last 40 frames.
class Amperometer : public PoweredIndicator
{
public:
    enum Type : unsigned {
        GENERATOR = 0,
        BATTERY = 1
    };

    Amperometer(ISimAdapter& adapter, unsigned number);
    ~Amperometer() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;

    float get_value() const;
    unsigned get_number() const;
    void set_type(Type type);

private:
    unsigned mNumber;
    Type mType = GENERATOR;
    PoweredMeanNeedle mNeedle;
};

} // namespace ZYR
