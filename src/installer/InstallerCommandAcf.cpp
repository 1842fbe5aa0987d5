#include "installer/InstallerCommandAcf.h"

#include <cstdlib>

#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerPath.h"
#include "installer/InstallerText.h"

namespace ZYR {

namespace {

const char* const mNewObjectPrefix = "_newobja/";

// The next line of content from position, with its end; position moves past it.
bool next_line(const std::string& content, std::size_t& position, std::string& line)
{
    if (position >= content.size()) {
        return false;
    }
    std::size_t end = content.find('\n', position);
    end = end == std::string::npos ? content.size() : end + 1;
    line = content.substr(position, end - position);
    position = end;
    return true;
}

// "_newobja/%d/%s": the package's object number and the property below it.
bool parse_new_object(const std::string& key, long& number, std::string& rest)
{
    if (!InstallerText::starts_with(key, mNewObjectPrefix)) {
        return false;
    }
    const char* digits = key.c_str() + std::char_traits<char>::length(mNewObjectPrefix);
    char* end = nullptr;
    number = std::strtol(digits, &end, 10);
    if (end == digits || *end != '/' || end[1] == '\0') {
        return false;
    }
    rest = end + 1;
    return true;
}

void split_pair(const std::string& text, InstallerCommandAcf::Properties& properties)
{
    const std::size_t blank = text.find(' ');
    if (blank != std::string::npos) {
        properties.emplace(text.substr(0, blank), text.substr(blank + 1));
    }
}

} // namespace

InstallerCommandAcf::InstallerCommandAcf(const std::string& source_path, const std::string& destination_path,
                                         bool is_optional)
    : InstallerCommand(destination_path)
    , source(source_path)
    , optional(is_optional)
{
}

std::size_t InstallerCommandAcf::load_properties_map(const std::string& content, std::size_t position,
                                                     Properties& properties, Properties* lines)
{
    std::string line;
    while (next_line(content, position, line)) {
        const std::string text = InstallerText::trimmed(line);
        if (text == "PROPERTIES_END") {
            break;
        }
        if (text.size() <= 2) {
            continue;
        }
        // A property without a value ("P acf/_descrip ") is the aircraft's data too.
        const std::string remainder = text.substr(2);
        const std::size_t blank = remainder.find(' ');
        const std::string key = remainder.substr(0, blank);
        const bool first =
            properties.emplace(key, blank == std::string::npos ? "" : remainder.substr(blank + 1)).second;
        if (first && lines != nullptr) {
            lines->emplace(key, line);
        }
    }
    return position;
}

bool InstallerCommandAcf::execute()
{
    InstallerCommand::execute();
    Log::log() << "Installing acf " << destination << "\n";

    std::string installation;
    if (!InstallerFile::read(source, installation)) {
        throw "Unable to open installation file " + source;
    }
    Properties changes;
    for (const std::string& line : InstallerText::lines_without_ends(installation)) {
        split_pair(InstallerText::trimmed(line), changes);
    }
    for (const auto& change : changes) {
        InstallerPath::check_single_line(change.first + change.second, source);
    }

    std::string content;
    if (!read_destination(content, optional, "Unable to open destination file ")) {
        return true;
    }

    std::string head;
    std::size_t position = 0;
    std::string line;
    while (next_line(content, position, line)) {
        head += line;
        if (InstallerText::trimmed(line) == "PROPERTIES_BEGIN") {
            break;
        }
    }
    Properties properties;
    Properties lines;
    position = load_properties_map(content, position, properties, &lines);
    const Properties read_values = properties;
    const std::string tail = "PROPERTIES_END\n" + content.substr(position);

    auto count = properties.find("_obja/count");
    long last_object = (count == properties.end() ? 0 : std::strtol(count->second.c_str(), nullptr, 10)) - 1;
    auto name = properties.find("acf/_name");
    const std::string aircraft_name = name == properties.end() ? std::string() : name->second;

    long previous_object = -1;
    bool new_objects = false;
    for (const auto& change : changes) {
        const bool deletion = !change.first.empty() && change.first[0] == '-';
        const std::string key = deletion ? change.first.substr(1) : change.first;
        properties.erase(key);
        if (deletion) {
            continue;
        }
        long number = 0;
        std::string rest;
        if (parse_new_object(key, number, rest)) {
            if (number != previous_object) {
                ++last_object;
            }
            previous_object = number;
            new_objects = true;
            properties["_obja/" + std::to_string(last_object) + "/" + rest] = change.second;
        } else {
            properties[key] = change.second;
        }
    }
    if (new_objects) {
        properties["_obja/count"] = std::to_string(last_object + 1);
    }
    if (!aircraft_name.empty()) {
        properties["acf/_name"] = aircraft_name + " + ZYR";
    }

    std::string result = head;
    for (const auto& property : properties) {
        // A property the merge left alone is written as it was read.
        const auto read = lines.find(property.first);
        if (read != lines.end() && read_values.at(property.first) == property.second) {
            result += read->second;
            if (result.back() != '\n') {
                result += '\n';
            }
        } else {
            result += "P " + property.first + " " + property.second + "\n";
        }
    }
    result += tail;
    if (!InstallerFile::write_atomic(destination, result)) {
        throw "Unable to re-open destination file " + destination;
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandAcf::from_dataprovider(const IDataProvider& store, unsigned int index,
                                                                         const std::string& aircraft_folder)
{
    const std::string source = required_path(store, index, "src", aircraft_folder);
    const std::string destination = required_path(store, index, "dest", aircraft_folder);
    InstallerPath::check_distinct(source, destination, key_of(index, "dest"));
    return std::make_unique<InstallerCommandAcf>(source, destination, optional_flag(store, index));
}

} // namespace ZYR

namespace ZYR {

void InstallerCommandAcf::load_properties_map_with_boundaries(const std::string& content, Properties& properties)
{
    std::size_t position = 0;
    std::string line;
    while (next_line(content, position, line)) {
        if (InstallerText::trimmed(line) == "PROPERTIES_BEGIN") {
            load_properties_map(content, position, properties);
            return;
        }
    }
}

void InstallerCommandAcf::to_datareceiver(IDataReceiver& receiver, const std::string& old_path,
                                          const std::string& new_path, const std::string& destination,
                                          const std::string& source_prefix, unsigned int index)
{
    Properties before;
    Properties after;
    for (const auto& file : {std::make_pair(&old_path, &before), std::make_pair(&new_path, &after)}) {
        std::string content;
        if (!InstallerFile::read(*file.first, content)) {
            throw "Unable to open " + *file.first;
        }
        load_properties_map_with_boundaries(content, *file.second);
    }
    Properties changes;
    for (const auto& property : before) {
        auto now = after.find(property.first);
        if (now == after.end()) {
            // A value is needed: a line without a blank is not read back.
            changes["-" + property.first] = "-";
        } else if (now->second != property.second) {
            changes[property.first] = now->second;
        }
    }
    for (const auto& property : after) {
        if (before.count(property.first) != 0) {
            continue;
        }
        std::string key = property.first;
        if (InstallerText::starts_with(key, "_obja/")) {
            key = "_newobja/" + key.substr(6);
        }
        changes[key] = property.second;
    }
    std::string content;
    for (const auto& change : changes) {
        content += change.first + " " + change.second + "\n";
    }
    const std::string file = std::to_string(index) + ".stx";
    if (!InstallerFile::write_atomic(file, content)) {
        throw "Unable to write " + file;
    }
    receiver.set_string(("act." + std::to_string(index)).c_str(), "acf");
    receiver.set_string(key_of(index, "src").c_str(), (source_prefix + file).c_str());
    receiver.set_string(key_of(index, "dest").c_str(), destination.c_str());
}

} // namespace ZYR
