#include "installer/InstallerCommandSnd.h"

#include <set>

#include "core/IDataProvider.h"
#include "core/Log.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerPath.h"
#include "installer/InstallerText.h"

namespace ZYR {

namespace {

// The trimmed rest of line after word, when the line holds it.
bool rest_after(const std::string& line, const char* word, std::string& rest)
{
    const std::size_t at = line.find(word);
    if (at == std::string::npos) {
        return false;
    }
    rest = InstallerText::trimmed(line.substr(at + std::char_traits<char>::length(word)));
    return true;
}

std::vector<std::string> read_list(const IDataProvider& store, const std::string& prefix)
{
    std::vector<std::string> values;
    for (unsigned int k = 0;; ++k) {
        const std::string key = prefix + std::to_string(k);
        if (!store.has_key(key.c_str())) {
            break;
        }
        values.push_back(InstallerCommand::value_or_empty(store, key));
        InstallerPath::check_single_line(values.back(), key);
    }
    return values;
}

} // namespace

InstallerCommandSnd::InstallerCommandSnd(const std::string& destination_path, bool is_optional)
    : InstallerCommand(destination_path)
    , optional(is_optional)
{
}

void InstallerCommandSnd::add_edit(const EditedSndData& edit)
{
    edits.push_back(edit);
}

const EditedSndData* InstallerCommandSnd::find_edit(const std::string& name, bool commented) const
{
    for (const EditedSndData& edit : edits) {
        if (edit.commented == commented && edit.id == name) {
            return &edit;
        }
    }
    return nullptr;
}

bool InstallerCommandSnd::execute()
{
    InstallerCommand::execute();
    Log::log() << "Installing snd mods in " << destination << "\n";
    std::string content;
    if (!InstallerFile::read(destination, content)) {
        if (optional) {
            return true;
        }
        throw "Cannot open " + destination;
    }
    std::vector<std::string> lines = InstallerText::lines_with_ends(content);

    std::size_t b = 0;
    while (b < lines.size()) {
        if (!InstallerText::contains(lines[b], "BEGIN_SOUND_ATTACHMENT")) {
            ++b;
            continue;
        }
        std::size_t e = b + 1;
        while (e < lines.size() && !InstallerText::contains(lines[e], "END_SOUND_ATTACHMENT")) {
            ++e;
        }
        if (e >= lines.size()) {
            ++b;
            continue;
        }
        std::string name;
        for (std::size_t i = b + 1; i < e; ++i) {
            std::string rest;
            if (rest_after(lines[i], "SNAPSHOT_NAME", rest) || rest_after(lines[i], "EVENT_NAME", rest)) {
                name = rest;
            }
        }
        if (find_edit(name, true) != nullptr) {
            for (std::size_t i = b; i <= e; ++i) {
                lines[i] = "#" + lines[i];
            }
            ++b;
            continue;
        }
        const EditedSndData* edit = find_edit(name, false);
        if (edit == nullptr) {
            ++b;
            continue;
        }
        std::vector<std::string> added;
        for (const std::string& condition : edit->start_events) {
            added.push_back("    EVENT_START_COND " + condition + "\n");
        }
        for (const std::string& condition : edit->end_events) {
            added.push_back("    EVENT_END_COND " + condition + "\n");
        }
        lines.insert(lines.begin() + static_cast<long>(e), added.begin(), added.end());
        e += added.size();

        std::set<std::size_t> removed;
        for (std::size_t i = b; i <= e; ++i) {
            const bool start = InstallerText::contains(lines[i], "EVENT_START_COND");
            const bool end = InstallerText::contains(lines[i], "EVENT_END_COND");
            for (const std::string& condition : edit->removed_start_events) {
                if (start && lines[i].find(condition) != std::string::npos) {
                    removed.insert(i);
                }
            }
            for (const std::string& condition : edit->removed_end_events) {
                if (end && lines[i].find(condition) != std::string::npos) {
                    removed.insert(i);
                }
            }
        }
        for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
            lines.erase(lines.begin() + static_cast<long>(*it));
        }
        b = e + 1 - removed.size();
    }

    std::string result;
    for (const std::string& line : lines) {
        result += line;
    }
    if (!InstallerFile::write_atomic(destination, result)) {
        throw "Cannot open " + destination;
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandSnd::from_dataprovider(const IDataProvider& store,
    unsigned int index, const std::string& aircraft_folder)
{
    auto command = std::make_unique<InstallerCommandSnd>(required_path(store, index, "src", aircraft_folder),
        optional_flag(store, index));
    for (unsigned int m = 0;; ++m) {
        const std::string prefix = "act." + std::to_string(index) + "." + std::to_string(m) + ".";
        const std::string id_key = prefix + "id";
        if (!store.has_key(id_key.c_str())) {
            break;
        }
        EditedSndData edit;
        edit.id = value_or_empty(store, id_key);
        const std::string commented_key = prefix + "commented";
        edit.commented = store.has_key(commented_key.c_str()) && value_or_empty(store, commented_key) == "1";
        edit.start_events = read_list(store, prefix + "startEvent.");
        edit.end_events = read_list(store, prefix + "endEvent.");
        edit.removed_start_events = read_list(store, prefix + "removedStartEvent.");
        edit.removed_end_events = read_list(store, prefix + "removedEndEvent.");
        command->add_edit(edit);
    }
    return command;
}

} // namespace ZYR
