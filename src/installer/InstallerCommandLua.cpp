#include "installer/InstallerCommandLua.h"

#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "helpers/Helpers.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerText.h"

namespace ZYR {

namespace {

// An if head that is not a one-line statement opens a block we follow.
bool opens_block(const std::string& text)
{
    return InstallerText::starts_with(text, "if ") && !InstallerCommandLua::hasEnding(text, "end");
}

} // namespace

InstallerCommandLua::InstallerCommandLua(const std::string& destination_path)
    : InstallerCommand(destination_path)
{
}

void InstallerCommandLua::add_replace(const std::string& find, const std::string& replace)
{
    replaces.push_back(DataReplace{InstallerText::trimmed(find), InstallerText::trimmed(replace), false});
}

bool InstallerCommandLua::hasEnding(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool InstallerCommandLua::execute()
{
    InstallerCommand::execute();
    Log::log() << "Replacing text in " << destination << "\n";
    std::string content;
    if (!InstallerFile::read(destination, content)) {
        Log::log() << "Installation: cannot open file" << destination << "\n";
        return false;
    }
    std::vector<bool> blocks;
    std::string result;
    for (const std::string& line : InstallerText::lines_without_ends(content)) {
        const std::string text = InstallerText::trimmed(line);
        std::string output = line;
        if ((text == "end" || text == "else") && !blocks.empty()) {
            const bool commented = blocks.back();
            if (text == "end") {
                blocks.pop_back();
            }
            if (commented) {
                output = "--" + line;
            }
        } else {
            bool matched = false;
            for (DataReplace& replace : replaces) {
                if (replace.found || replace.find != text) {
                    continue;
                }
                if (opens_block(text)) {
                    blocks.push_back(InstallerText::starts_with(replace.replace, "--if "));
                }
                output = InstallerText::indentation(line) + replace.replace;
                replace.found = true;
                matched = true;
                break;
            }
            if (!matched && opens_block(text)) {
                blocks.push_back(false);
            }
        }
        result += output + "\n";
    }
    for (const DataReplace& replace : replaces) {
        if (!replace.found) {
            Log::log() << "Line not found: " << replace.find << "\n";
        }
    }
    if (!InstallerFile::write_atomic(destination, result)) {
        throw "ZYR Installation: cannot open file " + InstallerFile::temporary_path(destination);
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandLua::from_dataprovider(const IDataProvider& store, unsigned int index,
                                                                         const std::string& aircraft_folder,
                                                                         bool decode)
{
    auto command = std::make_unique<InstallerCommandLua>(required_path(store, index, "src", aircraft_folder));
    for (const auto& pair : replacement_pairs(store, index, decode)) {
        command->add_replace(pair.first, pair.second);
    }
    return command;
}

} // namespace ZYR

namespace ZYR {

void InstallerCommandLua::to_datareceiver(IDataReceiver& receiver, const std::string& old_path,
                                          const std::string& new_path, const std::string& source, unsigned int index,
                                          bool encode)
{
    const std::string old_content = InstallerFile::read_or_throw(old_path);
    const std::string new_content = InstallerFile::read_or_throw(new_path);
    receiver.set_string(("act." + std::to_string(index)).c_str(), "lua");
    receiver.set_string(key_of(index, "src").c_str(), source.c_str());
    const std::vector<std::string> old_lines = InstallerText::chunks(old_content, 4095);
    const std::vector<std::string> new_lines = InstallerText::chunks(new_content, 4095);
    unsigned int m = 0;
    for (std::size_t i = 0; i < old_lines.size() && i < new_lines.size(); ++i) {
        const std::string old_text = InstallerText::trimmed(old_lines[i]);
        if (old_lines[i] == new_lines[i] || old_text == "end" || old_text == "else") {
            continue;
        }
        std::string find = old_lines[i];
        std::string replace = new_lines[i];
        Helpers::rtrim(find);
        Helpers::rtrim(replace);
        if (encode) {
            Helpers::encode_string(find);
            Helpers::encode_string(replace);
        }
        const std::string prefix = key_of(index, "rpl.") + std::to_string(m++);
        receiver.set_string((prefix + ".f").c_str(), find.c_str());
        receiver.set_string((prefix + ".c").c_str(), replace.c_str());
    }
}

} // namespace ZYR
