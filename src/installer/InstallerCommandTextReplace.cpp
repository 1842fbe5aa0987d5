#include "installer/InstallerCommandTextReplace.h"

#include "core/Log.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerText.h"

namespace ZYR {

InstallerCommandTextReplace::InstallerCommandTextReplace(const std::string& destination_path)
    : InstallerCommand(destination_path)
{
}

void InstallerCommandTextReplace::add_replace(const std::string& find, const std::string& replace)
{
    replaces.push_back(DataReplace { find, replace, false });
}

bool InstallerCommandTextReplace::execute()
{
    InstallerCommand::execute();
    Log::log() << "Replacing text in \"" << destination << "\"\n";
    std::string content;
    if (!InstallerFile::read(destination, content)) {
        Log::log() << "Installation: cannot open file \"" << destination << "\"\n";
        return false;
    }
    std::string result;
    for (const std::string& line : InstallerText::lines_without_ends(content)) {
        const std::string text = InstallerText::trimmed(line);
        std::string output = line;
        for (DataReplace& replace : replaces) {
            if (replace.found) {
                continue;
            }
            if (replace.find == text) {
                output = InstallerText::indentation(line) + replace.replace;
            } else if (replace.find.size() < text.size() && text.find(replace.find) != std::string::npos) {
                output = text;
                output.replace(text.find(replace.find), replace.find.size(), replace.replace);
            } else {
                continue;
            }
            replace.found = true;
            break;
        }
        result += output + "\n";
    }
    for (const DataReplace& replace : replaces) {
        if (!replace.found) {
            Log::log() << "Line not found: \"" << replace.find << "\"\n";
        }
    }
    if (!InstallerFile::write_atomic(destination, result)) {
        throw "Installation: cannot open file " + InstallerFile::temporary_path(destination);
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandTextReplace::from_dataprovider(const IDataProvider& store,
    unsigned int index, const std::string& aircraft_folder, bool decode)
{
    auto command = std::make_unique<InstallerCommandTextReplace>(required_path(store, index, "src", aircraft_folder));
    for (const auto& pair : replacement_pairs(store, index, decode)) {
        command->add_replace(pair.first, pair.second);
    }
    return command;
}

} // namespace ZYR
