/*
 * Builds the whole VR configuration text in memory and writes it in one go. execute starts from
 * the existing destination or from a fresh header, adds one block for each hot-spot position and
 * hands the result to InstallerFile::write_atomic, so a failure before that point leaves the old
 * file as it was. With the optional flag set, a failed write still counts as success.
 * from_dataprovider makes the command from the entry's "dest" path and its optional flag.
 */
#include "installer/InstallerCommandVrConfig.h"

#include "core/IHotSpotsProvider.h"
#include "core/Log.h"
#include "core/Position3D.h"
#include "helpers/Helpers.h"
#include "installer/InstallerFile.h"

namespace ZYR {

InstallerCommandVrConfig::InstallerCommandVrConfig(const IHotSpotsProvider& provider,
                                                   const std::string& destination_path, bool is_optional)
    : InstallerCommand(destination_path)
    , hotspots(provider)
    , optional(is_optional)
{
}

bool InstallerCommandVrConfig::execute()
{
    InstallerCommand::execute();
    Log::log() << "Installing vr_config " << destination << "\n";
    std::string content;
    const bool existed = file_exists(destination);
    if (existed) {
        Log::log("File exists. Appending stations to it.\n");
        // A false result ends the command as a success before any text is built or written.
        if (!read_destination(content, optional, "Cannot append to existing file ")) {
            return true;
        }
        // Ends a last line that has no line end, so the first BEGIN_TELEPORT_HOTSPOT cannot run on
        // from the old text.
        content += "\n\n";
    } else {
        Log::log("File dose not exist. Creating a new one.\n");
        content = "A\n1100\nVRCONFIG\n";
    }
    for (const Position3D* position : hotspots.get_hotspot_positions_list()) {
        const double x = position->x();
        const double y = position->y();
        const double z = position->z();
        content += Helpers::format("BEGIN_TELEPORT_HOTSPOT SITTING %s\n", position->get_tag());
        // The box is a cube with sides of 0.5 centred on the position: x = 1 gives 0.75 to 1.25.
        content +=
            Helpers::format("\tAABB %g %g %g %g %g %g\n", x - 0.25, y - 0.25, z - 0.25, x + 0.25, y + 0.25, z + 0.25);
        content += Helpers::format("\tPRESET_XYZ %g %g %g\n", x, y, z);
        content += Helpers::format("\tPRESET_PSI %g\n", static_cast<double>(position->heading()));
        content += "\tPRESET_THE 0\n\tPRESET_PHI 0\nEND_TELEPORT_HOTSPOT\n\n";
    }
    if (!InstallerFile::write_atomic(destination, content)) {
        if (optional) {
            return true;
        }
        // Adding destination makes the thrown value a std::string, the type the installer's
        // handlers catch first.
        throw(existed ? "Cannot append to existing file " : "Cannot create file ") + destination;
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandVrConfig::from_dataprovider(const IHotSpotsProvider& hotspots,
                                                                              const IDataProvider& store,
                                                                              unsigned int index,
                                                                              const std::string& aircraft_folder)
{
    return std::make_unique<InstallerCommandVrConfig>(hotspots, required_path(store, index, "dest", aircraft_folder),
                                                      optional_flag(store, index));
}

} // namespace ZYR
