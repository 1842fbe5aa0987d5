#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "installer/InstallerCommand.h"

namespace ZYR {

// "replaceline": replaces numbered line ranges with new text; every other
// line is copied byte for byte.
class InstallerCommandLineReplace : public InstallerCommand
{
public:
    struct Replace {
        std::uint32_t from;
        std::uint32_t to;
        std::string text;
    };

    explicit InstallerCommandLineReplace(const std::string& destination);

    bool execute() override;
    void add_replace(std::uint32_t from, std::uint32_t to, const std::string& text);

    // Replaces every occurrence of find, searching again from the start each time.
    static void str_replace(std::string& text, const std::string& find, const std::string& replace);
    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
                                                               const std::string& aircraft_folder);
    // Package side: one replacement per changed line.
    static void to_datareceiver(IDataReceiver& receiver, const std::string& old_path, const std::string& new_path,
                                const std::string& source, unsigned int index);

private:
    std::vector<Replace> replaces;
};

} // namespace ZYR
