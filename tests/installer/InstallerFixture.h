/*
 * Gives the installer tests a command list in memory, a temporary aircraft folder and a fixture
 * that runs the real XPlaneInstaller over both. A test writes files through TempAircraft,
 * describes commands with add(), and then calls install(), uninstall() or round_trip(). A new
 * installer is built for each run, so what a removal knows of the installation comes from the
 * folder, the store and the simulator, not from the installer object. The log is captured along
 * the way for checks of messages.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <list>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/IDataProvider.h"
#include "core/IHotSpotsProvider.h"
#include "core/Position3D.h"
#include "helpers/Helpers.h"
#include "core/Log.h"
#include "installer/XPlaneInstaller.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "TempDir.h"

namespace ZYR {
namespace InstallerTest {

// The command list as the package ships it, held in memory.
class MapStore : public IDataProvider
{
public:
    std::map<std::string, std::string> values;

    // Overwrites an earlier value of the same key and returns the store, so that calls can be
    // chained.
    MapStore& set(const std::string& key, const std::string& value)
    {
        values[key] = value;
        return *this;
    }
    std::size_t size() const override { return values.size(); }
    // A missing key reads as 0, and so does text that does not start with a number; has_key()
    // tells the first from a real 0.
    int get_int(const char* key) const override { return has_key(key) ? std::atoi(values.at(key).c_str()) : 0; }
    float get_float(const char* key) const override
    {
        return has_key(key) ? std::strtof(values.at(key).c_str(), nullptr) : 0;
    }
    double get_double(const char* key) const override
    {
        return has_key(key) ? std::strtod(values.at(key).c_str(), nullptr) : 0;
    }
    // The text must be exactly "1"; "true" reads as false here.
    bool get_bool(const char* key) const override { return has_key(key) && values.at(key) == "1"; }
    // A missing key gives an empty text, and one too long for the buffer is cut to size - 1
    // characters.
    void get_string(const char* key, char* buffer, std::size_t size) const override
    {
        const std::string value = has_key(key) ? values.at(key) : std::string();
        std::snprintf(buffer, size, "%s", value.c_str());
    }
    // Unlike the buffer form, this one leaves value as it was when the key is missing, so a
    // caller's default survives.
    void get_string(const char* key, std::string& value) const override
    {
        if (has_key(key)) {
            value = values.at(key);
        }
    }
    bool has_key(const char* key) const override { return values.count(key) != 0; }
    // Asks for the key alone and does not look at whether its text is a number.
    bool has_number(const char* key) const override { return has_key(key); }
};

// The hot spots given, in order; none by default.
class ListedHotSpots : public IHotSpotsProvider
{
public:
    ListedHotSpots() = default;
    explicit ListedHotSpots(std::vector<Position3D> spots)
        : spots(std::move(spots))
    {
    }
    // The pointers lead into spots, so they hold as long as this object lives and its vector is
    // not changed. The interface wants them non-const, hence the cast.
    std::list<Position3D*> get_hotspot_positions_list() const override
    {
        std::list<Position3D*> list;
        for (const Position3D& spot : spots) {
            list.push_back(const_cast<Position3D*>(&spot));
        }
        return list;
    }

    std::vector<Position3D> spots;
};

// A real aircraft folder in a fresh temporary folder, removed afterwards.
class TempAircraft
{
public:
    // inside: folders between the temporary folder and the aircraft's own.
    explicit TempAircraft(const std::string& inside = "")
        : base(dir.path())
        , folder(base + "/" + inside)
    {
        // The quotes let folder names hold spaces, as in "X-Plane 12"; a name with a single quote
        // in it would end them early. inside has to end in a slash, because path() joins the names
        // without adding one.
        std::system(("mkdir -p '" + folder + "'").c_str());
    }

    std::string path(const std::string& relative) const { return folder + relative; }

    void write(const std::string& relative, const std::string& content) const
    {
        // Makes the folders on the way first, since opening a stream creates none, then replaces
        // the whole content. Binary mode keeps \r\n and \n as given.
        const std::string full = path(relative);
        const std::size_t slash = full.find_last_of('/');
        std::system(("mkdir -p '" + full.substr(0, slash) + "'").c_str());
        std::ofstream out(full, std::ios::binary | std::ios::trunc);
        out << content;
    }
    // A missing file reads as empty text; exists() tells the two apart.
    std::string read(const std::string& relative) const
    {
        std::ifstream in(path(relative), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool exists(const std::string& relative) const
    {
        struct stat st;
        // lstat looks at the link itself, so a link counts as there even when its target is
        // missing.
        return ::lstat(path(relative).c_str(), &st) == 0;
    }
    // Every file below the folder with its content, for before/after comparisons.
    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> files;
        // Lists files and links but no folders, so an empty folder left behind does not show in a
        // comparison.
        FILE* list = ::popen(("cd '" + folder + "' && find . -type f -o -type l | sort").c_str(), "r");
        char line[4096];
        while (list != nullptr && std::fgets(line, sizeof(line), list) != nullptr) {
            std::string name(line);
            // Drops the leading "./" and the line break: "./panel.txt\n" has 12 characters, and 9
            // of them from position 2 give "panel.txt".
            name = name.substr(2, name.size() - 3);
            files[name] = read(name);
        }
        if (list != nullptr) {
            ::pclose(list);
        }
        return files;
    }

private:
    // Declared before base and folder, because members are initialised in this order and base is
    // taken from dir.path().
    ZYRTest::TempDir dir;

public:
    std::string base;
    std::string folder;
};

// Runs a command list over a fresh aircraft folder.
class InstallerRunTest : public ::testing::Test
{
protected:
    bool install() { return make().install(); }
    bool uninstall() { return make().uninstall(); }
    bool update() { return make().update(); }
    XPlaneInstaller make() { return XPlaneInstaller(*hotspots, store, sim, aircraft.folder); }

    // Writes one command under its number: add(0, "snd", {{"src", "B58.snd"}}) sets act.0 to snd
    // and act.0.src to B58.snd. Keys from an earlier add() stay, so a test with several cases
    // starts each one with an empty store.
    void add(unsigned index, const std::string& word, std::map<std::string, std::string> keys)
    {
        store.set("act." + std::to_string(index), word);
        for (const auto& key : keys) {
            store.set("act." + std::to_string(index) + "." + key.first, key.second);
        }
    }
    // Install, check the result, remove, check every file is back byte for byte.
    void round_trip(const std::string& file, const std::string& expected)
    {
        // Taken before the installation, so a file that the installer adds and does not remove
        // again fails the comparison too. A failed ASSERT leaves this function but not the test
        // that called it.
        const auto before = aircraft.snapshot();
        ASSERT_TRUE(install()) << log.text();
        EXPECT_EQ(aircraft.read(file), expected);
        ASSERT_TRUE(uninstall()) << log.text();
        EXPECT_EQ(aircraft.snapshot(), before);
    }

    TempAircraft aircraft;
    MapStore store;
    ListedHotSpots no_hotspots;
    // A pointer, so that a test can put its own list in place before the run; make() follows it
    // each time.
    const IHotSpotsProvider* hotspots = &no_hotspots;
    FakeSimAdapter sim;
    ZYRTest::LogCapture log;
};

// The text is taken by value because encode_string works in place; the caller's own stays
// readable.
static inline std::string scrambled(std::string text)
{
    Helpers::encode_string(text);
    return text;
}

} // namespace InstallerTest
} // namespace ZYR
