#pragma once
#include <memory>
#include <string>

#include "installer/InstallerCommand.h"

namespace ZYR {

// "applydiff": applies a scrambled text patch file of the package to a text
// file of the aircraft with fuzzy matching.
class InstallerCommandDiff : public InstallerCommand {
public:
    InstallerCommandDiff(const std::string& diff_path, const std::string& destination, bool optional);

    bool execute() override;

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
        const std::string& aircraft_folder);

private:
    bool optional;
    std::string diff_path;
};

} // namespace ZYR
