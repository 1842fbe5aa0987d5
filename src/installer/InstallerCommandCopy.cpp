#include "installer/InstallerCommandCopy.h"

#include "core/Log.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerPath.h"

namespace ZYR {

InstallerCommandCopy::InstallerCommandCopy(const std::string& source_path, const std::string& destination_path)
    : InstallerCommand(destination_path)
    , source(source_path)
{
}

bool InstallerCommandCopy::execute()
{
    InstallerCommand::execute();
    Log::log() << "Copying " << destination << "\n";
    if (!copy_file(source, destination)) {
        throw "Cannot copy file " + source + " to " + destination + "\n";
    }
    return true;
}

bool InstallerCommandCopy::unexecute()
{
    if (backup_exists(destination)) {
        restore_backup(destination);
    } else if (InstallerFile::same_content(source, destination)) {
        InstallerFile::remove(destination);
    } else if (file_exists(destination)) {
        Log::log() << "Kept " << destination << ": it is not the package's copy\n";
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandCopy::from_dataprovider(const IDataProvider& store,
                                                                          unsigned int index,
                                                                          const std::string& aircraft_folder)
{
    const std::string source = required_path(store, index, "src", aircraft_folder);
    const std::string destination = required_path(store, index, "dest", aircraft_folder);
    InstallerPath::check_distinct(source, destination, key_of(index, "dest"));
    return std::make_unique<InstallerCommandCopy>(source, destination);
}

} // namespace ZYR
