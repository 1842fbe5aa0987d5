#pragma once

#include "engine_models/ScriptedAutomationConfiguration.h"
#include "host/CommandId.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;
class OneWayAutomaticAction;
class TurbineStarterAutomaticAction;

// What the turboprop start scripts share: every step works the host's items and
// commands; the turbine start moves the condition lever to ground idle on the way.
class TurbopropAutostartConfiguration : public ScriptedAutomationConfiguration
{
public:
    TurbopropAutostartConfiguration(ISimAdapter& adapter, int engine);
    ~TurbopropAutostartConfiguration() override;

protected:
    OneWayAutomaticAction& set_int(const char* message, float delay, DataId id, int value);
    OneWayAutomaticAction& set_int_element(const char* message, float delay, DataId id, int value, int index);
    OneWayAutomaticAction& set_float_element(const char* message, float delay, DataId id, float value, int index);
    OneWayAutomaticAction& command(const char* message, float delay, CommandId id);
    // The starter, the condition lever at ground idle after 13 % N1 and back to the
    // starter; returns the starter, whose after-start step the caller gives.
    TurbineStarterAutomaticAction& start_turbine();

    ISimAdapter& mSim;
    int mEngine;
};

} // namespace ZYR
