#pragma once
#include <memory>
#include <string>

#include "installer/InstallerCommand.h"

namespace ZYR {

// "copy": puts a package file into the aircraft and leaves the package's file in place.
class InstallerCommandCopy : public InstallerCommand
{
public:
    InstallerCommandCopy(const std::string& source, const std::string& destination);

    bool execute() override;
    // Restores the backup, or removes the destination when it is still our copy.
    bool unexecute() override;

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
                                                               const std::string& aircraft_folder);

private:
    std::string source;
};

} // namespace ZYR
