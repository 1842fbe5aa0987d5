#pragma once

#include <string>

#include "core/IDamage.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class PowerManager;

// Power above the maximum continuous rating for longer than allowed wears the engine,
// the more the further above it.
class EngineHighPowerDamage : public IDamage, public IUpdate
{
public:
    EngineHighPowerDamage(const ISimAdapter& adapter, const PowerManager& power, float ratio_limit, float time_limit_s,
                          float time_constant_s);
    ~EngineHighPowerDamage() override;

    double get_value_diff(float dt) const override;
    const char* get_description() const override;
    void update(float dt) override;

    float get_time_above_s() const;

private:
    const ISimAdapter& mAdapter;
    const PowerManager& mPower;
    float mRatioLimit;
    float mTimeLimitS;
    float mTimeConstantS;
    float mTimeAboveS = 0.0f;
    std::string mDescription;
};

} // namespace ZYR
