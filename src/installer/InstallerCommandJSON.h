#pragma once
#include <memory>
#include <string>

#include "core/Json.h"

#include "installer/InstallerCommand.h"

namespace ZYR {

// "json": applies an RFC 6902 patch to a JSON file of the aircraft and writes
// it back pretty-printed.
class InstallerCommandJSON : public InstallerCommand
{
public:
    // Parses the patch at once; a patch that is not a JSON array throws the error text.
    InstallerCommandJSON(const std::string& patch, const std::string& destination, bool optional);

    bool execute() override;

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
                                                               const std::string& aircraft_folder);
    // Package side: records the RFC 6902 patch from the old to the new document.
    static void to_datareceiver(IDataReceiver& receiver, const std::string& old_path, const std::string& new_path,
                                const std::string& destination, unsigned int index);

private:
    bool optional;
    nlohmann::json patch_document;
};

} // namespace ZYR
