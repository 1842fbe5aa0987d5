#pragma once
#include <memory>
#include <string>

#include "installer/InstallerCommand.h"

namespace ZYR {

class IHotSpotsProvider;

// "vrconfig": one seated teleport hot spot per hot-spot position of the
// aircraft definition, appended to the VR configuration file or a new one.
class InstallerCommandVrConfig : public InstallerCommand
{
public:
    InstallerCommandVrConfig(const IHotSpotsProvider& hotspots, const std::string& destination, bool optional);

    bool execute() override;

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IHotSpotsProvider& hotspots,
                                                               const IDataProvider& store, unsigned int index,
                                                               const std::string& aircraft_folder);

private:
    const IHotSpotsProvider& hotspots;
    bool optional;
};

} // namespace ZYR
