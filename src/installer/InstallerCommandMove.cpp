#include "installer/InstallerCommandMove.h"

#include "core/Log.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerPath.h"

namespace ZYR {

InstallerCommandMove::InstallerCommandMove(const std::string& source_path, const std::string& destination_path,
                                           bool is_optional)
    : InstallerCommand(destination_path)
    , source(source_path)
    , optional(is_optional)
{
}

bool InstallerCommandMove::execute()
{
    InstallerCommand::execute();
    Log::log() << "Moving " << destination << "\n";
    if (copy_file(source, destination)) {
        InstallerFile::remove(source);
    } else if (!optional) {
        throw "Cannot move file " + source + " to " + destination + "\n";
    } else if (!backup && file_exists(destination)) {
        // Left as it was: a backup, even with backups off, tells the removal
        // that this is the aircraft's own file and not ours to move away.
        create_backup(destination);
    }
    return true;
}

bool InstallerCommandMove::unexecute()
{
    // Only a destination whose package file is gone was moved by us, unless an
    // optional move found no package file: the destination then still holds
    // the bytes of its backup.
    const bool untouched =
        optional && backup_exists(destination) && InstallerFile::same_content(destination, backup_path(destination));
    if (!untouched && file_exists(destination) && !file_exists(source)) {
        if (!copy_file(destination, source)) {
            return false;
        }
        InstallerFile::remove(destination);
    }
    restore_backup(destination);
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandMove::from_dataprovider(const IDataProvider& store,
                                                                          unsigned int index,
                                                                          const std::string& aircraft_folder)
{
    const std::string source = required_path(store, index, "src", aircraft_folder);
    const std::string destination = required_path(store, index, "dest", aircraft_folder);
    InstallerPath::check_distinct(source, destination, key_of(index, "dest"));
    const bool optional = optional_flag(store, index);
    return std::make_unique<InstallerCommandMove>(source, destination, optional);
}

} // namespace ZYR
