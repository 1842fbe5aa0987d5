#pragma once
#include <XPLMDefs.h>

#include <string>
#include <utility>

#include <StandinHost.h>

#include "HostMisuse.h"

#include "core/plugin/SystemManager.h"

PLUGIN_API int XPluginStart(char* name, char* signature, char* description);
PLUGIN_API void XPluginStop(void);
PLUGIN_API int XPluginEnable(void);
PLUGIN_API void XPluginDisable(void);
PLUGIN_API void XPluginReceiveMessage(XPLMPluginID from, int message, void* param);

namespace ZYRTest {

// Points the stand-in host at the plug-in's own entry points, linked into the
// test, whose managers make their configurations with factory.
inline void use_plugin_under_test(ZYR::SystemManager::ConfigurationFactory factory)
{
    ZYR::SystemManager::set_default_configuration_factory_for_test(std::move(factory));
    // The tests look at the files right after the frames that saved them.
    ZYR::SystemManager::set_frame_saves_wait_for_test(true);
    zyr_standin::Host::get().use_entry_points(
        {XPluginStart, XPluginStop, XPluginEnable, XPluginDisable, XPluginReceiveMessage});
}

// Disables and stops the plug-in, and gives later managers the aircraft definitions again.
// The run, stop included, must not have made a call a real host answers with 0 or ignores.
inline void stop_plugin_under_test()
{
    zyr_standin::Host& host = zyr_standin::Host::get();
    host.disable_plugin();
    host.stop_plugin();
    expect_no_host_misuse();
    ZYR::SystemManager::set_default_configuration_factory_for_test({});
    ZYR::SystemManager::set_frame_saves_wait_for_test(false);
}

// How often text appears in the host's log.
inline int host_log_count(const std::string& text)
{
    const std::string log = zyr_standin::Host::get().log();
    int n = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        ++n;
    }
    return n;
}

} // namespace ZYRTest
