/*
 * Declares one object that serves several narrow interfaces at once, so code that only logs, reads
 * the version or asks for a disable need not know the whole class. It works on the simulator
 * through an adapter held by reference, which therefore has to outlive it. Copying is ruled out,
 * as two managers would drive the same simulator.
 */
#pragma once
#include "core/IFSEconomyIdProvider.h"
#include "core/ILogger.h"
#include "core/IPluginDisabler.h"
#include "core/ISystemVisitable.h"
#include "core/IVersionProvider.h"

namespace ZYR {

class ISimAdapter;
class ISetupAdapter;

// The plug-in's core object: picks the aircraft configuration, drives it every
// frame, and reads and writes its settings and state.
class SystemManager : public ISystemVisitable,
                      public ILogger,
                      public IFSEconomyIdProvider,
                      public IVersionProvider,
                      public IPluginDisabler {
public:
    explicit SystemManager(ISimAdapter& adapter);
    ~SystemManager() override;
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;

    void accept(ISystemVisitor& visitor) override;
    const char* get_fseconomy_aircraft_id() const override;
    void trigger_plugin_disable() override;
    const char* get_version() const override;
    void log(const char* text) const override;

    void on_enable();
    void on_disable();
    void update(float dt);
    void reload_configuration();
    void load_state();
    void save_state();

    ISetupAdapter* get_setup_adapter() const { return mSetupAdapter; }

private:
    ISimAdapter& mSimAdapter;
    ISetupAdapter* mSetupAdapter;
    // Starts false, so no disable is pending until one is asked for.
    bool mDisableRequested = false;
};

} // namespace ZYR
