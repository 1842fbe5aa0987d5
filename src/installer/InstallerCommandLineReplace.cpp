#include "installer/InstallerCommandLineReplace.h"

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "helpers/Helpers.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerPath.h"
#include "installer/InstallerText.h"

namespace ZYR {

namespace {

// A line is one read of at most 4095 bytes, up to and including "\n".
const std::size_t mLineLimit = 4095;

} // namespace

InstallerCommandLineReplace::InstallerCommandLineReplace(const std::string& destination_path)
    : InstallerCommand(destination_path)
{
}

void InstallerCommandLineReplace::add_replace(std::uint32_t from, std::uint32_t to, const std::string& text)
{
    replaces.push_back(Replace{from, to, text});
}

void InstallerCommandLineReplace::str_replace(std::string& text, const std::string& find, const std::string& replace)
{
    if (find.empty()) {
        return;
    }
    for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find)) {
        text.replace(at, find.size(), replace);
    }
}

bool InstallerCommandLineReplace::execute()
{
    InstallerCommand::execute();
    Log::log() << "Replacing lines in " << destination << "\n";
    std::string content;
    if (!InstallerFile::read(destination, content)) {
        Log::log() << "Installation: cannot open file" << destination << "\n";
        return false;
    }
    const std::vector<std::string> lines = InstallerText::chunks(content, mLineLimit);
    std::size_t read = 0;
    std::string result;
    std::uint32_t next = 1;
    for (const Replace& replace : replaces) {
        for (; next < replace.from && read < lines.size(); ++next) {
            result += lines[read++];
        }
        std::string text = replace.text;
        str_replace(text, "\\n", "\n");
        result += text + "\n";
        for (; next <= replace.to && read < lines.size(); ++next) {
            ++read;
        }
    }
    for (; read < lines.size(); ++read) {
        result += lines[read];
    }
    if (!InstallerFile::write_atomic(destination, result)) {
        throw "ZYR Installation: cannot open file" + destination;
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandLineReplace::from_dataprovider(const IDataProvider& store,
                                                                                 unsigned int index,
                                                                                 const std::string& aircraft_folder)
{
    auto command = std::make_unique<InstallerCommandLineReplace>(required_path(store, index, "src", aircraft_folder));
    for (unsigned int m = 0;; ++m) {
        const std::string prefix = key_of(index, "rpl.") + std::to_string(m);
        const std::string from_key = prefix + ".from";
        const std::string to_key = prefix + ".to";
        if (!store.has_key(from_key.c_str()) || !store.has_key(to_key.c_str())) {
            break;
        }
        const std::string text_key = prefix + ".c";
        const std::string text = value_or_empty(store, text_key);
        InstallerPath::check_single_line(text, text_key);
        command->add_replace(InstallerPath::line_number(value_or_empty(store, from_key), from_key),
                             InstallerPath::line_number(value_or_empty(store, to_key), to_key), text);
    }
    return command;
}

} // namespace ZYR

namespace ZYR {

void InstallerCommandLineReplace::to_datareceiver(IDataReceiver& receiver, const std::string& old_path,
                                                  const std::string& new_path, const std::string& source,
                                                  unsigned int index)
{
    const std::string old_content = InstallerFile::read_or_throw(old_path);
    const std::string new_content = InstallerFile::read_or_throw(new_path);
    receiver.set_string(("act." + std::to_string(index)).c_str(), "replaceline");
    receiver.set_string(key_of(index, "src").c_str(), source.c_str());
    const std::vector<std::string> old_lines = InstallerText::chunks(old_content, mLineLimit);
    const std::vector<std::string> new_lines = InstallerText::chunks(new_content, mLineLimit);
    unsigned int m = 0;
    for (std::size_t i = 0; i < old_lines.size() && i < new_lines.size(); ++i) {
        if (old_lines[i] == new_lines[i]) {
            continue;
        }
        std::string text = new_lines[i];
        Helpers::rtrim(text);
        const std::string prefix = key_of(index, "rpl.") + std::to_string(m++);
        receiver.set_int((prefix + ".from").c_str(), static_cast<int>(i + 1));
        receiver.set_int((prefix + ".to").c_str(), static_cast<int>(i + 1));
        receiver.set_string((prefix + ".c").c_str(), text.c_str());
    }
}

} // namespace ZYR
