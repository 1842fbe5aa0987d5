#pragma once
#include <map>
#include <memory>
#include <string>

#include "installer/InstallerCommand.h"

namespace ZYR {

// "acf": merges the package's property changes into the aircraft file's
// properties block and marks the aircraft's name as changed.
class InstallerCommandAcf : public InstallerCommand
{
public:
    using Properties = std::map<std::string, std::string>;

    InstallerCommandAcf(const std::string& source, const std::string& destination, bool optional);

    bool execute() override;

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
                                                               const std::string& aircraft_folder);

    // Reads "P key value" lines from position up to "PROPERTIES_END" (consumed)
    // or the end; the first line of a key counts, a key without a value has an
    // empty one. lines, when given, receives each key's line as read. Returns the
    // position after.
    static std::size_t load_properties_map(const std::string& content, std::size_t position, Properties& properties,
                                           Properties* lines = nullptr);
    // Skips to "PROPERTIES_BEGIN", then load_properties_map.
    static void load_properties_map_with_boundaries(const std::string& content, Properties& properties);

    // Package side: writes the changes from old_path to new_path as "N.stx" in
    // the current folder and records the entry. Throws when a file cannot be read.
    static void to_datareceiver(IDataReceiver& receiver, const std::string& old_path, const std::string& new_path,
                                const std::string& destination, const std::string& source_prefix, unsigned int index);

private:
    std::string source;
    bool optional;
};

} // namespace ZYR
