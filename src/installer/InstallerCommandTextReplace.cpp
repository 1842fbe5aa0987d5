#include "installer/InstallerCommandTextReplace.h"

#include <algorithm>
#include <iostream>

#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "helpers/Helpers.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerText.h"

namespace ZYR {

InstallerCommandTextReplace::InstallerCommandTextReplace(const std::string& destination_path)
    : InstallerCommand(destination_path)
{
}

void InstallerCommandTextReplace::add_replace(const std::string& find, const std::string& replace)
{
    replaces.push_back(DataReplace{find, replace, false});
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
                                                                                 unsigned int index,
                                                                                 const std::string& aircraft_folder,
                                                                                 bool decode)
{
    auto command = std::make_unique<InstallerCommandTextReplace>(required_path(store, index, "src", aircraft_folder));
    for (const auto& pair : replacement_pairs(store, index, decode)) {
        command->add_replace(pair.first, pair.second);
    }
    return command;
}

} // namespace ZYR

namespace ZYR {

std::pair<std::string, std::string> InstallerCommandTextReplace::get_diffs(const std::string& old_line,
                                                                           const std::string& new_line)
{
    const long old_length = static_cast<long>(old_line.size());
    const long new_length = static_cast<long>(new_line.size());
    long prefix = 0;
    while (prefix < old_length && prefix < new_length && old_line[prefix] == new_line[prefix]) {
        ++prefix;
    }
    long suffix = 0;
    for (long i = 1; i < std::min(old_length, new_length); ++i) {
        if (old_line[old_length - i] != new_line[new_length - i]) {
            break;
        }
        suffix = i;
    }
    auto part = [&](const std::string& text, long length) {
        const long count = length - prefix - suffix;
        if (prefix >= length) {
            return std::string();
        }
        return count < 0 ? text.substr(prefix) : text.substr(prefix, count);
    };
    std::string old_part = part(old_line, old_length);
    std::string new_part = part(new_line, new_length);
    if (old_part.size() <= 9) {
        old_part = old_line;
        new_part = new_line;
    }
    return {new_part, old_part};
}

bool InstallerCommandTextReplace::can_use_text_replace_method(const std::string& old_path, const std::string& new_path)
{
    const std::vector<std::string> old_lines = InstallerText::file_lines(old_path, "--- Cannot open ");
    const std::vector<std::string> new_lines = InstallerText::file_lines(new_path, "--- Cannot open ");
    const std::size_t pairs = std::min(old_lines.size(), new_lines.size());
    std::vector<DataCount> counts;
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::string old_text = InstallerText::trimmed(old_lines[i]);
        const std::string new_text = InstallerText::trimmed(new_lines[i]);
        if (old_text == new_text) {
            continue;
        }
        const auto diff = get_diffs(old_text, new_text);
        for (const DataCount& count : counts) {
            if (count.find == diff.second && count.replace != diff.first) {
                std::cout << "--- Line " << old_text
                          << " is replace more times with different text. Text replace method cannot be used."
                          << std::endl;
                return false;
            }
        }
        counts.push_back(DataCount{diff.first, diff.second});
    }
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::string text = InstallerText::trimmed(old_lines[i]);
        if (text != InstallerText::trimmed(new_lines[i])) {
            continue;
        }
        for (const DataCount& count : counts) {
            if (text.find(count.find) != std::string::npos) {
                std::cout << "--- Line \"" << text << "\" (trigger: \"" << count.find
                          << "\") is present more times but is not always replaced. Text replace method cannot be used."
                          << std::endl;
                return false;
            }
        }
    }
    std::cout << "--- Diff integrity check using text replace done. Text replace method can be used! :-)\n";
    return true;
}

bool InstallerCommandTextReplace::align_file_pointer(const std::vector<std::string>& lines, std::size_t& position,
                                                     const std::string& line)
{
    const std::string wanted = InstallerText::trimmed(line);
    while (position < lines.size()) {
        if (InstallerText::trimmed(lines[position++]) == wanted) {
            return true;
        }
    }
    return false;
}

bool InstallerCommandTextReplace::files_has_diffs(const std::string& old_path, const std::string& new_path,
                                                  const std::string& alignment)
{
    const std::vector<std::string> old_lines = InstallerText::file_lines(old_path, "Cannot open ");
    const std::vector<std::string> new_lines = InstallerText::file_lines(new_path, "Cannot open ");
    std::size_t old_at = 0;
    std::size_t new_at = 0;
    if (!alignment.empty()) {
        align_file_pointer(old_lines, old_at, alignment);
        align_file_pointer(new_lines, new_at, alignment);
    }
    for (; old_at < old_lines.size() && new_at < new_lines.size(); ++old_at, ++new_at) {
        if (InstallerText::trimmed(old_lines[old_at]) != InstallerText::trimmed(new_lines[new_at])) {
            return true;
        }
    }
    return false;
}

bool InstallerCommandTextReplace::to_datareceiver(IDataReceiver& receiver, const std::string& old_path,
                                                  const std::string& new_path, const std::string& source,
                                                  unsigned int index, bool encode, bool check, bool backup,
                                                  const std::string& alignment)
{
    const std::vector<std::string> old_lines = InstallerText::file_lines(old_path, "Cannot open ");
    const std::vector<std::string> new_lines = InstallerText::file_lines(new_path, "Cannot open ");
    if (check && !can_use_text_replace_method(old_path, new_path)) {
        std::cout << "--- Text replace method failed" << std::endl;
        return false;
    }
    receiver.set_string(("act." + std::to_string(index)).c_str(), "replacetext");
    receiver.set_string(key_of(index, "src").c_str(), source.c_str());
    if (!backup) {
        receiver.set_bool(key_of(index, "backup").c_str(), false);
    }
    std::size_t old_at = 0;
    std::size_t new_at = 0;
    if (!alignment.empty()) {
        std::cout << "--- Aligning files...\n";
        if (align_file_pointer(old_lines, old_at, alignment)) {
            std::cout << "--- Old File Aligned\n";
        }
        if (align_file_pointer(new_lines, new_at, alignment)) {
            std::cout << "--- New File Aligned\n";
        }
    } else {
        std::cout << "--- No alignment required\n";
    }
    unsigned int m = 0;
    for (; old_at < old_lines.size() && new_at < new_lines.size(); ++old_at, ++new_at) {
        const std::string old_text = InstallerText::trimmed(old_lines[old_at]);
        const std::string new_text = InstallerText::trimmed(new_lines[new_at]);
        if (old_text == new_text) {
            continue;
        }
        auto diff = get_diffs(old_text, new_text);
        if (encode) {
            Helpers::encode_string(diff.first);
            Helpers::encode_string(diff.second);
        }
        const std::string prefix = key_of(index, "rpl.") + std::to_string(m++);
        receiver.set_string((prefix + ".f").c_str(), diff.second.c_str());
        receiver.set_string((prefix + ".c").c_str(), diff.first.c_str());
    }
    return true;
}

} // namespace ZYR
