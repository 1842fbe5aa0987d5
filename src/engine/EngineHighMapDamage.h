#pragma once

#include "core/IMessenger.h"
#include "engine/SteadyDamage.h"

namespace ZYR {

class IManifoldPressureProvider;

// Manifold pressure above the limit wears the engine; the pilot is told for 20 s after.
class EngineHighMapDamage : public SteadyDamage, public IMessenger
{
public:
    EngineHighMapDamage(const IManifoldPressureProvider& map, const ISimAdapter& adapter, float limit_inhg,
                        float time_constant_s);
    ~EngineHighMapDamage() override;

    int get_message(char* buffer) const override;
    int get_message_type() const override;

protected:
    bool is_harmful() const override;

private:
    const IManifoldPressureProvider& mMap;
    float mLimitInhg;
    mutable double mLastDamageTime = -1.0;
};

} // namespace ZYR
