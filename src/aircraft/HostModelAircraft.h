#pragma once
#include "aircraft/AircraftConfiguration.h"

namespace ZYR {

class ISimFilesAdapter;

namespace XPlane {

// An aircraft that the host's own model flies: the plug-in keeps its hour
// meter, economies, state and kneeboard, and simulates none of its systems.
// Without values for its power sources, gear and loading, an engine or gear of
// ours would fly it worse than the host does.
class HostModelAircraft : public AircraftConfiguration
{
public:
    // Nothing is known of how this aircraft is towed.
    HostModelAircraft(ISimAdapter& adapter, const char* name, const char* friendly_id);
    ~HostModelAircraft() override;

    // There is no engine of ours to start; saying so beats a silent success.
    void autostart() override;

protected:
    void create_systems() override;
    void setup_walkaround(WalkAround& walkaround) override;
    void register_messengers(MessageQueue& queue) override;

    // Where the kneeboard's charts lie; null, with a log line, when the host gives no files.
    const ISimFilesAdapter* get_package_files() const;
};

} // namespace XPlane
} // namespace ZYR
