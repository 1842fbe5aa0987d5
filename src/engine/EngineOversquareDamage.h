#pragma once

#include <vector>

#include "core/IDamage.h"
#include "core/IUpdate.h"

namespace ZYR {

class IManifoldPressureProvider;
class IRpmProvider;
class ISimAdapter;

// Manifold pressure too high for the rpm ("oversquare") wears the engine once it has
// lasted a few seconds.
class EngineOversquareDamage : public IDamage, public IUpdate
{
public:
    EngineOversquareDamage(const ISimAdapter& adapter, const IManifoldPressureProvider& map, const IRpmProvider& rpm,
                           float time_constant_s);
    ~EngineOversquareDamage() override;

    double get_value_diff(float dt) const override;
    const char* get_description() const override;
    void update(float dt) override;

    // In rising rpm.
    void add_limit_pair(float rpm, float map_low_inhg, float map_high_inhg);
    bool would_provide_damage() const;

private:
    struct LimitPair {
        float rpm;
        float map_low_inhg;
        float map_high_inhg;
    };

    double get_damage(float dt) const;

    const ISimAdapter& mAdapter;
    const IManifoldPressureProvider& mMap;
    const IRpmProvider& mRpm;
    float mTimeConstantS;
    std::vector<LimitPair> mLimitPairs;
    float mTimeOversquareS = 0.0f;
    float mDamageDelayS = 5.0f;
};

} // namespace ZYR
