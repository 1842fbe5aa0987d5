#pragma once

#include <string>

#include "core/IDamage.h"

namespace ZYR {

class ISimAdapter;

// Wear in proportion to how far a reading lies above its start value: at the limit the
// whole status goes in the time constant, and further above the limit faster still.
class ProportionalDamage : public IDamage
{
public:
    ProportionalDamage(const ISimAdapter& adapter, float start, float limit, float time_constant_s,
                       std::string description);
    ~ProportionalDamage() override;

    double get_value_diff(float dt) const override;
    const char* get_description() const override;

protected:
    virtual float get_reading() const = 0;
    const ISimAdapter& get_adapter() const;

private:
    const ISimAdapter& mAdapter;
    float mStart;
    float mLimit;
    float mTimeConstantS;
    std::string mDescription;
};

} // namespace ZYR
