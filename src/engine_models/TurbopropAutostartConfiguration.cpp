/*
 * Wraps host writes and commands as the shown steps that turboprop start scripts are made of. The
 * helpers give the delay twice, to make_shown and to the step itself. The turbine start links two
 * steps in a loop, which the caller completes with the step to follow a successful start.
 */
#include "engine_models/TurbopropAutostartConfiguration.h"

#include "engine_models/CommandAutomaticAction.h"
#include "engine_models/FloatvDrefAutomaticAction.h"
#include "engine_models/IntDrefAutomaticAction.h"
#include "engine_models/IntvDrefAutomaticAction.h"
#include "engine_models/TurbineStarterAutomaticAction.h"

namespace ZYR {

TurbopropAutostartConfiguration::TurbopropAutostartConfiguration(ISimAdapter& adapter, int engine)
    : mSim(adapter)
    , mEngine(engine)
{
}

TurbopropAutostartConfiguration::~TurbopropAutostartConfiguration() = default;

OneWayAutomaticAction& TurbopropAutostartConfiguration::set_int(const char* message, float delay, DataId id, int value)
{
    return make_shown<IntDrefAutomaticAction>(message, delay, mSim, id, value, delay);
}

OneWayAutomaticAction& TurbopropAutostartConfiguration::set_int_element(const char* message, float delay, DataId id,
                                                                        int value, int index)
{
    return make_shown<IntvDrefAutomaticAction>(message, delay, mSim, id, value, index, delay);
}

OneWayAutomaticAction& TurbopropAutostartConfiguration::set_float_element(const char* message, float delay, DataId id,
                                                                          float value, int index)
{
    return make_shown<FloatvDrefAutomaticAction>(message, delay, mSim, id, value, index, delay);
}

OneWayAutomaticAction& TurbopropAutostartConfiguration::command(const char* message, float delay, CommandId id)
{
    return make_shown<CommandAutomaticAction>(message, delay, mSim, id, delay);
}

TurbineStarterAutomaticAction& TurbopropAutostartConfiguration::start_turbine()
{
    // The starter step is told to take 13 % as the minimum N1, the point at which it hands over to
    // the lever step.
    auto& starter = make_shown<TurbineStarterAutomaticAction>("Starter: engage", 0.0f, mSim, mEngine, 13.0f);
    OneWayAutomaticAction& ground_idle = set_float_element(
        "Condition Lever: Groud Idle", 1.5f, DataId::cockpit2_engine_actuators_mixture_ratio, 0.3f, mEngine);
    // These two links form the loop: past the minimum the starter step leads to the lever step,
    // which leads back to the same starter step for its second pass.
    starter.set_afterminng_action(ground_idle);
    ground_idle.set_next(starter);
    return starter;
}

} // namespace ZYR
