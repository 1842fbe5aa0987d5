#pragma once

#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// The host's plug-in force and moment items: every writer adds its share to
// what is there, so several parts can push in the same frame.
class PluginForces
{
public:
    PluginForces() = delete;

    static bool is_plugin_force(DataId id);
    static void add(ISimAdapter& adapter, DataId id, float value);
};

} // namespace ZYR
