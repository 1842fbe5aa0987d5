#pragma once
#include <memory>
#include <string>
#include <vector>

#include "installer/InstallerCommand.h"

namespace ZYR {

// "replacetext": each replacement changes the first line that matches it,
// wholly (same trimmed text) or in part (the text occurs in the line).
class InstallerCommandTextReplace : public InstallerCommand {
public:
    struct DataReplace {
        std::string find;
        std::string replace;
        bool found = false;
    };

    explicit InstallerCommandTextReplace(const std::string& destination);

    bool execute() override;
    void add_replace(const std::string& find, const std::string& replace);

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
        const std::string& aircraft_folder, bool decode);

private:
    std::vector<DataReplace> replaces;
};

} // namespace ZYR
