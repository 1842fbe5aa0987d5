#pragma once
#include <memory>
#include <string>

#include "installer/InstallerCommand.h"

namespace ZYR {

// "move": moves a package file into the aircraft; its undo moves it back and
// puts the aircraft's own file, kept as the backup, in its place again.
class InstallerCommandMove : public InstallerCommand
{
public:
    InstallerCommandMove(const std::string& source, const std::string& destination, bool optional);

    bool execute() override;
    bool unexecute() override;

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
                                                               const std::string& aircraft_folder);

private:
    std::string source;
    bool optional;
};

} // namespace ZYR
