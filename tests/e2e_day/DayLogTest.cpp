// What the Super Cub's whole day leaves in the host's log about its sounds and pictures: each
// cause once, and a file blamed only when it is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "SavedState.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    int has_sound;
    // OpenAL's drivers: "null" plays into nothing, an unknown one opens no device.
    const char* drivers;
    std::vector<std::string> once;
    std::vector<std::string> never;
    // Only a sound that could play tells of its missing file.
    bool recordings_blamed;
};

TEST(DayLogTest, ASuperCubDayTellsEachCauseOnceAndBlamesOnlyFilesThatAreMissing)
{
    const std::string sound_off = "The simulator has no sound (sim/operation/sound/has_sound is 0)";
    const std::string opening = "Opening OpenAL Device...";
    const std::string no_device = "Could not open the default OpenAL device.";
    const std::string not_loaded = " could not be loaded; it stays silent";
    const Case cases[] = {
        {"the host's sound off", 0, "null", {sound_off}, {opening}, false},
        {"no audio device", 1, "none-such", {opening, no_device}, {sound_off}, false},
        {"a device", 1, "null", {opening, "Creating OpenAL context..."}, {sound_off, no_device}, true},
    };
    ZYRTest::TempDir dir;
    const std::string aircraft = dir.path() + "/X-Plane/Aircraft/SuperCub/";
    ZYRTest::run_aircraft_script("install SuperCub '" + aircraft + "' '" + ZYR_PLUGIN_DIR + "'");
    const std::string day = ZYRTest::run_aircraft_script("day SuperCub");
    const std::regex file(R"((/[^ :]+\.(wav|png))\b)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prefs = dir.path() + "/prefs-" + c.drivers + std::to_string(c.has_sound);
        fs::create_directories(prefs);
        const std::string scenario = dir.path() + "/day.txt";
        ZYRTest::write_file(scenario, "set sim/operation/sound/has_sound " + std::to_string(c.has_sound) + "\n" + day);
        int status = 0;
        const std::string log = ZYRTest::run_zyr_host(aircraft, prefs, scenario, "0.25", 1000.0, status,
                                                      std::string("ALSOFT_DRIVERS=") + c.drivers);
        ASSERT_EQ(status, 0) << log;
        const std::map<std::string, int> counts = ZYRTest::log_line_counts(log);
        const auto count = [&counts](const std::string& text) {
            int found = 0;
            for (const auto& [line, n] : counts) {
                found += line.find(text) != std::string::npos ? n : 0;
            }
            return found;
        };
        for (const std::string& text : c.once) {
            EXPECT_EQ(count(text), 1) << text << "\n" << log;
        }
        for (const std::string& text : c.never) {
            EXPECT_EQ(count(text), 0) << text << "\n" << log;
        }
        EXPECT_EQ(count(not_loaded) > 0, c.recordings_blamed) << log;
        int blamed = 0;
        for (const auto& [line, n] : counts) {
            const bool sound = line.find(not_loaded) != std::string::npos;
            const bool picture = line.find("Cannot load image") != std::string::npos ||
                line.find("Error while loading") != std::string::npos;
            if (!sound && !picture) {
                continue;
            }
            // One line for each file, naming it, and only for a file that is not there.
            std::smatch named;
            ASSERT_TRUE(std::regex_search(line, named, file)) << line;
            EXPECT_FALSE(ZYRTest::exists(named[1])) << line;
            EXPECT_EQ(n, 1) << line;
            ++blamed;
        }
        // The makers' walk-around pictures, and with a device their recordings, are not shipped.
        EXPECT_GT(blamed, 0) << log;
    }
}

} // namespace
