// The one host state, and the catalogue of the host's own datarefs and commands.
#include "State.h"

#include "StandinHost.h"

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

// "1" writable, "0" read-only, "<N" writable by plug-ins on hosts before version N (e.g. "<12"),
// or the host's override item a plug-in must set before the host takes its writes
// ("sim/operation/override/override_oxygen_system").
bool parse_writable(const std::string& text, int& writable_until, std::string& override_item)
{
    writable_until = 0;
    override_item.clear();
    if (text == "0" || text == "1") {
        return true;
    }
    if (text.rfind("sim/", 0) == 0 && text.size() > 4 && text.find_first_of(" \t") == std::string::npos) {
        override_item = text;
        return true;
    }
    int major = 0;
    if (text.size() < 2 || text[0] != '<' || !parse_count(text.substr(1), major) || major == 0 || major > 99) {
        return false;
    }
    writable_until = major * 1000;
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

// A line's type word, false for an unknown one.
bool parse_type(const std::string& word, DataType& type)
{
    static const std::pair<const char*, DataType> mTypes[] = {
        {"int", DataType::Int},        {"float", DataType::Float},        {"double", DataType::Double},
        {"int[]", DataType::IntArray}, {"float[]", DataType::FloatArray}, {"byte[]", DataType::Bytes},
    };
    for (const auto& [name, value] : mTypes) {
        if (word == name) {
            type = value;
            return true;
        }
    }
    return false;
}

// The starting value of a package's own dataref: blank-separated numbers, or a text for byte[].
bool set_start_value(const std::string& name, DataType type, const std::string& value)
{
    Host& host = Host::get();
    if (type == DataType::Bytes) {
        host.set_bytes(name, value);
        return true;
    }
    std::vector<double> numbers;
    std::istringstream words(value);
    std::string word;
    while (words >> word) {
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        if (*end != '\0') {
            return false;
        }
        numbers.push_back(number);
    }
    if (numbers.empty()) {
        return false;
    }
    if (type == DataType::IntArray) {
        host.set_int_array(name, std::vector<int>(numbers.begin(), numbers.end()));
    } else if (type == DataType::FloatArray) {
        host.set_float_array(name, std::vector<float>(numbers.begin(), numbers.end()));
    } else if (numbers.size() == 1) {
        host.set_number(name, numbers[0]);
    } else {
        return false;
    }
    return true;
}

// The host's catalogue has four fields a line; an aircraft's own list may add a fifth, the starting value.
void load_datarefs(const std::string& path, const std::string& file, bool with_values)
{
    read_catalogue(path, "dataref", [&file, with_values](int number, const std::vector<std::string>& f) {
        int size = 0;
        int writable_until = 0;
        std::string override_item;
        // The host's own catalogue's fifth field: how a host before 11 has the item otherwise.
        const bool older = !with_values && f.size() == 5;
        const bool fields_ok = f.size() == 4 || f.size() == 5;
        if (!fields_ok || f[0].empty() || !parse_count(f[2], size) ||
            !parse_writable(f[3], writable_until, override_item) ||
            (older && f[4] != "-" && f[4] != "0" && f[4] != "1")) {
            complain(file, number, "malformed line");
            return;
        }
        DataType type;
        if (!parse_type(f[1], type)) {
            complain(file, number, "unknown type \"" + f[1] + "\"");
            return;
        }
        define_dataref(f[0], type, size, f[3] != "0", writable_until, override_item);
        if (older) {
            DataRef& d = *state().datarefs.at(f[0]);
            d.older_lacks = f[4] == "-";
            d.older_rule = true;
            d.older_writable = f[4] == "1";
            return;
        }
        if (f.size() == 5 && !set_start_value(f[0], type, f[4])) {
            complain(file, number, "bad starting value \"" + f[4] + "\" (the dataref stays at 0)");
        }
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

// What a real host's items hold at rest where that is not 0: name, then the value.
// Written straight into the tables: this runs while the host itself is being set up.
void load_resting_values(const std::string& path)
{
    read_catalogue(path, "resting value", [](int number, const std::vector<std::string>& f) {
        DataRef* d = f.size() == 2 ? find_active_dataref(f[0]) : nullptr;
        if (d == nullptr) {
            complain("resting.tsv", number, f.size() == 2 ? "no dataref " + f[0] : "malformed line");
            return;
        }
        std::vector<double> numbers;
        std::istringstream words(f[1]);
        std::string word;
        while (words >> word) {
            char* end = nullptr;
            numbers.push_back(std::strtod(word.c_str(), &end));
            if (*end != '\0') {
                numbers.clear();
                break;
            }
        }
        const bool array = (d->types & (xplmType_IntArray | xplmType_FloatArray)) != 0;
        if (numbers.empty() || (d->types & xplmType_Data) || (!array && numbers.size() != 1)) {
            complain("resting.tsv", number, "bad value \"" + f[1] + "\"");
            return;
        }
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (i < d->ivalues.size())
                d->ivalues[i] = static_cast<int>(numbers[i]);
            if (i < d->fvalues.size())
                d->fvalues[i] = static_cast<float>(numbers[i]);
        }
        d->ivalue = static_cast<int>(numbers[0]);
        d->fvalue = static_cast<float>(numbers[0]);
        d->dvalue = numbers[0];
    });
}

} // namespace

void load_catalogue(const std::string& folder)
{
    load_datarefs(folder + "/datarefs.tsv", "datarefs.tsv", false);
    load_commands(folder + "/commands.tsv");
    if (std::ifstream(folder + "/resting.tsv")) {
        load_resting_values(folder + "/resting.tsv");
    }
}

void load_aircraft_datarefs(const std::string& aircraft_folder)
{
    const std::string path = aircraft_folder + "standin/datarefs.tsv";
    if (std::ifstream(path)) {
        load_datarefs(path, "standin/datarefs.tsv", true);
    }
}

} // namespace zyr_standin
