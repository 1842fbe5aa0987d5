#include "installer/InstallerCommandLineReplace.h"

#include <algorithm>

#include "core/IDataProvider.h"
#include "core/Log.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerPath.h"

namespace ZYR {

namespace {

// A line is one read of at most 4095 bytes, up to and including "\n".
const std::size_t mLineLimit = 4095;

class LineReader {
public:
    explicit LineReader(const std::string& text)
        : content(text)
    {
    }
    bool next(std::string& line)
    {
        if (position >= content.size()) {
            return false;
        }
        std::size_t end = content.find('\n', position);
        end = end == std::string::npos ? content.size() : end + 1;
        end = std::min(end, position + mLineLimit);
        line = content.substr(position, end - position);
        position = end;
        return true;
    }

private:
    const std::string& content;
    std::size_t position = 0;
};

} // namespace

InstallerCommandLineReplace::InstallerCommandLineReplace(const std::string& destination_path)
    : InstallerCommand(destination_path)
{
}

void InstallerCommandLineReplace::add_replace(std::uint32_t from, std::uint32_t to, const std::string& text)
{
    replaces.push_back(Replace { from, to, text });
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
    LineReader reader(content);
    std::string result;
    std::string line;
    std::uint32_t next = 1;
    for (const Replace& replace : replaces) {
        while (next < replace.from && reader.next(line)) {
            result += line;
            ++next;
        }
        std::string text = replace.text;
        str_replace(text, "\\n", "\n");
        result += text + "\n";
        while (next <= replace.to && reader.next(line)) {
            ++next;
        }
    }
    while (reader.next(line)) {
        result += line;
    }
    if (!InstallerFile::write_atomic(destination, result)) {
        throw "ZYR Installation: cannot open file" + destination;
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandLineReplace::from_dataprovider(const IDataProvider& store,
    unsigned int index, const std::string& aircraft_folder)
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
        command->add_replace(static_cast<std::uint32_t>(store.get_int(from_key.c_str())),
            static_cast<std::uint32_t>(store.get_int(to_key.c_str())), text);
    }
    return command;
}

} // namespace ZYR
