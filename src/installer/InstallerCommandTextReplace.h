#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "installer/InstallerCommand.h"

namespace ZYR {

// "replacetext": each replacement changes the first line that matches it,
// wholly (same trimmed text) or in part (the text occurs in the line).
class InstallerCommandTextReplace : public InstallerCommand
{
public:
    struct DataReplace {
        std::string find;
        std::string replace;
        bool found = false;
    };

    // One changed line as the package side's check records it.
    struct DataCount {
        std::string replace;
        std::string find;
    };

    explicit InstallerCommandTextReplace(const std::string& destination);

    bool execute() override;
    void add_replace(const std::string& find, const std::string& replace);

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
                                                               const std::string& aircraft_folder, bool decode);

    // Package side. True when the entry was written.
    static bool to_datareceiver(IDataReceiver& receiver, const std::string& old_path, const std::string& new_path,
                                const std::string& source, unsigned int index, bool encode, bool check, bool backup,
                                const std::string& alignment);
    // True when replacing line by line turns the old file into the new one.
    static bool can_use_text_replace_method(const std::string& old_path, const std::string& new_path);
    // The changed part of a line pair: (new part, old part); short changes take the whole lines.
    static std::pair<std::string, std::string> get_diffs(const std::string& old_line, const std::string& new_line);
    // Moves position just past the first line whose trimmed text is the trimmed line.
    static bool align_file_pointer(const std::vector<std::string>& lines, std::size_t& position,
                                   const std::string& line);
    static bool files_has_diffs(const std::string& old_path, const std::string& new_path, const std::string& alignment);

private:
    std::vector<DataReplace> replaces;
};

} // namespace ZYR
