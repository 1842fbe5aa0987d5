#pragma once
#include <memory>
#include <string>
#include <vector>

#include "installer/InstallerCommand.h"

namespace ZYR {

// "lua": replaces whole trimmed lines of a script; when a replacement turns an
// if head into a comment ("--if "), that block's else and end lines follow.
class InstallerCommandLua : public InstallerCommand
{
public:
    struct DataReplace {
        std::string find;
        std::string replace;
        bool found = false;
    };

    explicit InstallerCommandLua(const std::string& destination);

    bool execute() override;
    // Both texts are kept trimmed.
    void add_replace(const std::string& find, const std::string& replace);

    static bool hasEnding(const std::string& text, const std::string& ending);
    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
                                                               const std::string& aircraft_folder, bool decode);
    // Package side: one replacement per changed line other than else and end.
    static void to_datareceiver(IDataReceiver& receiver, const std::string& old_path, const std::string& new_path,
                                const std::string& source, unsigned int index, bool encode);

private:
    std::vector<DataReplace> replaces;
};

} // namespace ZYR
