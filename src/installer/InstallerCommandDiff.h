#pragma once
#include <memory>
#include <string>

#include "installer/InstallerCommand.h"

namespace ZYR {

// "applydiff": applies a scrambled text patch file of the package to a text
// file of the aircraft with fuzzy matching.
class InstallerCommandDiff : public InstallerCommand
{
public:
    InstallerCommandDiff(const std::string& diff_path, const std::string& destination, bool optional);

    bool execute() override;

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
                                                               const std::string& aircraft_folder);
    // Package side: writes the scrambled patch from old to new as "N.stx" in the
    // current folder and records the entry; time_limit_s bounds the diff (0: none).
    static void to_datareceiver(IDataReceiver& receiver, const std::string& old_path, const std::string& new_path,
                                const std::string& destination, const std::string& folder, unsigned int index,
                                float time_limit_s);

private:
    bool optional;
    std::string diff_path;
};

} // namespace ZYR
