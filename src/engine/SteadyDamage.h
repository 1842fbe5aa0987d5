#pragma once

#include <string>

#include "core/IDamage.h"

namespace ZYR {

class ISimAdapter;

// Wear at a fixed rate, the whole status in the time constant, while a harmful
// condition holds.
class SteadyDamage : public IDamage
{
public:
    SteadyDamage(const ISimAdapter& adapter, float time_constant_s, std::string description);
    ~SteadyDamage() override;

    double get_value_diff(float dt) const override;
    const char* get_description() const override;

protected:
    // Asked only while damages act.
    virtual bool is_harmful() const = 0;
    const ISimAdapter& get_adapter() const;

private:
    const ISimAdapter& mAdapter;
    float mTimeConstantS;
    std::string mDescription;
};

} // namespace ZYR
