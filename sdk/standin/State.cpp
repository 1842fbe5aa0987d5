// The one host state, and the catalogue of the host's own datarefs and commands.
#include "State.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace zyr_standin {

State& state()
{
    static State mState;
    return mState;
}

std::string catalogue_folder()
{
    // A shipped zyr-host finds the catalogue through the environment.
    if (const char* folder = std::getenv("ZYR_CATALOGUE_DIR"); folder != nullptr && folder[0] != '\0') {
        return folder;
    }
#ifdef ZYR_CATALOGUE_DIR
    return ZYR_CATALOGUE_DIR;
#else
    return "catalogue";
#endif
}

std::vector<std::string> split_text(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

namespace {

bool parse_count(const std::string& text, int& out)
{
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 1000000) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

void complain(const std::string& file, int line, const std::string& what)
{
    append_log("stand-in: " + file + " line " + std::to_string(line) + ": " + what + ", skipped\n");
}

// Calls read_line with the number and tab-separated fields of each line that is
// neither blank nor a comment.
void read_catalogue(const std::string& path, const std::string& what,
                    const std::function<void(int, const std::vector<std::string>&)>& read_line)
{
    std::ifstream in(path);
    if (!in) {
        append_log("stand-in: no " + what + " catalogue at " + path + "\n");
        return;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        read_line(number, split_text(line, '\t'));
    }
}

void load_datarefs(const std::string& path)
{
    read_catalogue(path, "dataref", [](int number, const std::vector<std::string>& f) {
        int size = 0;
        if (f.size() != 4 || f[0].empty() || !parse_count(f[2], size) || (f[3] != "0" && f[3] != "1")) {
            complain("datarefs.tsv", number, "malformed line");
            return;
        }
        DataType type;
        if (f[1] == "int")
            type = DataType::Int;
        else if (f[1] == "float")
            type = DataType::Float;
        else if (f[1] == "double")
            type = DataType::Double;
        else if (f[1] == "int[]")
            type = DataType::IntArray;
        else if (f[1] == "float[]")
            type = DataType::FloatArray;
        else if (f[1] == "byte[]")
            type = DataType::Bytes;
        else {
            complain("datarefs.tsv", number, "unknown type \"" + f[1] + "\"");
            return;
        }
        define_dataref(f[0], type, size, f[3] == "1");
    });
}

void load_commands(const std::string& path)
{
    read_catalogue(path, "command", [](int number, const std::vector<std::string>& f) {
        if (f.size() != 2 || f[0].empty()) {
            complain("commands.tsv", number, "malformed line");
            return;
        }
        PluginScope host(0);
        XPLMCreateCommand(f[0].c_str(), f[1].c_str());
    });
}

} // namespace

void load_catalogue(const std::string& folder)
{
    load_datarefs(folder + "/datarefs.tsv");
    load_commands(folder + "/commands.tsv");
}

} // namespace zyr_standin
