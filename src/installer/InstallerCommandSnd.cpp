#include "installer/InstallerCommandSnd.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "helpers/Helpers.h"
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
    if (!read_destination(content, optional, "Cannot open ")) {
        return true;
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

std::unique_ptr<InstallerCommand> InstallerCommandSnd::from_dataprovider(const IDataProvider& store, unsigned int index,
                                                                         const std::string& aircraft_folder)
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

namespace ZYR {

namespace {

// The rest of line after word and one more character, without its line end.
bool condition_after(const std::string& line, const char* word, std::string& condition)
{
    const std::size_t at = line.find(word);
    if (at == std::string::npos) {
        return false;
    }
    const std::size_t start = at + std::char_traits<char>::length(word) + 1;
    condition = start < line.size() ? line.substr(start) : std::string();
    Helpers::rtrim(condition);
    return true;
}

// The entries of from that to lacks.
std::vector<std::string> missing_from(const std::vector<std::string>& from, const std::vector<std::string>& to)
{
    std::vector<std::string> missing;
    for (const std::string& entry : from) {
        if (std::find(to.begin(), to.end(), entry) == to.end()) {
            missing.push_back(entry);
        }
    }
    return missing;
}

void set_list(IDataReceiver& receiver, const std::string& prefix, const std::vector<std::string>& values)
{
    for (std::size_t k = 0; k < values.size(); ++k) {
        receiver.set_string((prefix + std::to_string(k)).c_str(), values[k].c_str());
    }
}

} // namespace

void InstallerCommandSnd::fileToVector(const std::string& path, std::vector<SndData>& blocks)
{
    const std::vector<std::string> lines = InstallerText::file_lines(path, "Cannot open ");
    for (std::size_t b = 0; b < lines.size(); ++b) {
        if (!InstallerText::contains(lines[b], "BEGIN_SOUND_ATTACHMENT")) {
            continue;
        }
        std::size_t e = b + 1;
        while (e < lines.size() && !InstallerText::contains(lines[e], "END_SOUND_ATTACHMENT")) {
            ++e;
        }
        if (e >= lines.size()) {
            break;
        }
        SndData block;
        for (std::size_t i = b; i <= e; ++i) {
            std::string rest;
            if (rest_after(lines[i], "SNAPSHOT_NAME", rest) || rest_after(lines[i], "EVENT_NAME", rest)) {
                block.name = rest;
            }
            if (condition_after(lines[i], "EVENT_START_COND", rest)) {
                block.start_events.push_back(rest);
            } else if (condition_after(lines[i], "EVENT_END_COND", rest)) {
                block.end_events.push_back(rest);
            }
            block.commented = block.commented || InstallerText::starts_with(lines[i], "#");
        }
        blocks.push_back(block);
        b = e;
    }
}

bool InstallerCommandSnd::vectorsAreEqual(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    return a == b;
}

bool InstallerCommandSnd::to_datareceiver(IDataReceiver& receiver, const std::string& old_path,
                                          const std::string& new_path, const std::string& destination,
                                          unsigned int index)
{
    std::vector<SndData> old_blocks;
    std::vector<SndData> new_blocks;
    fileToVector(old_path, old_blocks);
    fileToVector(new_path, new_blocks);
    if (old_blocks.size() != new_blocks.size()) {
        std::cout << "Sound events count differs between the two files!" << std::endl;
        return false;
    }
    for (std::size_t i = 0; i < old_blocks.size(); ++i) {
        if (old_blocks[i].name != new_blocks[i].name) {
            std::cout << "The files do not match" << std::endl;
            return false;
        }
        // One edit serves every block of a name, so they must agree.
        for (const SndData& other : new_blocks) {
            if (other.name == new_blocks[i].name && other.commented != new_blocks[i].commented) {
                std::cout << new_blocks[i].name << " is commented only sometime..." << std::endl;
                return false;
            }
        }
    }
    receiver.set_string(("act." + std::to_string(index)).c_str(), "snd");
    receiver.set_string(key_of(index, "src").c_str(), destination.c_str());
    unsigned int m = 0;
    for (std::size_t i = 0; i < old_blocks.size(); ++i) {
        const SndData& before = old_blocks[i];
        const SndData& after = new_blocks[i];
        if (before.commented == after.commented && vectorsAreEqual(before.start_events, after.start_events) &&
            vectorsAreEqual(before.end_events, after.end_events)) {
            continue;
        }
        const std::string prefix = "act." + std::to_string(index) + "." + std::to_string(m++) + ".";
        receiver.set_string((prefix + "id").c_str(), after.name.c_str());
        if (after.commented) {
            receiver.set_string((prefix + "commented").c_str(), "1");
        }
        set_list(receiver, prefix + "startEvent.", missing_from(after.start_events, before.start_events));
        set_list(receiver, prefix + "endEvent.", missing_from(after.end_events, before.end_events));
        set_list(receiver, prefix + "removedStartEvent.", missing_from(before.start_events, after.start_events));
        set_list(receiver, prefix + "removedEndEvent.", missing_from(before.end_events, after.end_events));
    }
    std::cout << "--- Snd command can be used! :-)" << std::endl;
    return true;
}

} // namespace ZYR
