/*
 * Reports harm while the manifold pressure is above a limit and remembers when that last happened,
 * so that the message can outlast the harm. The message therefore depends on is_harmful being
 * called.
 */
#include "engine/EngineHighMapDamage.h"

#include <cstdio>

#include "core/IManifoldPressureProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

EngineHighMapDamage::EngineHighMapDamage(const IManifoldPressureProvider& map, const ISimAdapter& adapter,
                                         float limit_inhg, float time_constant_s)
    : SteadyDamage(adapter, time_constant_s, "High manifold pressure Damage")
    , mMap(map)
    , mLimitInhg(limit_inhg)
{
}

EngineHighMapDamage::~EngineHighMapDamage() = default;

bool EngineHighMapDamage::is_harmful() const
{
    // The negated test also treats a NaN pressure as harmless.
    if (!(mMap.get_map() > mLimitInhg)) {
        return false;
    }
    mLastDamageTime = get_adapter().get_elapsed_time();
    return true;
}

int EngineHighMapDamage::get_message(char* buffer) const
{
    // A negative time means no harm has been seen yet. Harm last seen at 100 s keeps the message
    // up until just before 120 s.
    if (mLastDamageTime < 0.0 || !(get_adapter().get_elapsed_time() < mLastDamageTime + 20.0)) {
        return 0;
    }
    return std::sprintf(buffer,
                        "When increasing power, pay attention to not exceed the Manifold Pressure limit or you "
                        "may blow up the engine\n");
}

int EngineHighMapDamage::get_message_type() const
{
    return 3;
}

} // namespace ZYR
