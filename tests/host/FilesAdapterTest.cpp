/*
 * Checks the paths XPlaneFilesAdapter builds from the host's texts and the library's place, and
 * the moves of older files that asking for a path sets off. The fixture lays out an aircraft and a
 * preferences folder in a temporary directory and sets them in the host. Package files are found
 * below the aircraft, while state and settings go below ZYR/ in the preferences, by aircraft and,
 * for state files, by livery. Asking for a state file path is no plain lookup: it creates folders
 * and may bring in an older file, so the order of writing files and asking matters throughout.
 */
#include "host/xplane/XPlaneFilesAdapter.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "LogCapture.h"
#include "StandinHost.h"
#include "TempDir.h"
#include "core/CyphredFileDataContainer.h"
#include "core/FileBackup.h"
#include "core/system/ScrambleKeys.h"

namespace ZYR {
namespace {

using zyr_standin::DataType;
using zyr_standin::Host;
using ZYRTest::exists;
using ZYRTest::read_file;
using ZYRTest::write_file;

// The host's texts from which folder and file names are made; tests overwrite them with set_bytes.
const char* const mAuthor = "sim/aircraft/view/acf_author";
const char* const mDescription = "sim/aircraft/view/acf_descrip";
const char* const mLivery = "sim/aircraft/view/acf_livery_path";

// Gives each test folders of its own and a reset host. The adapter is left to the test, which can
// set texts or write older files first.
class FilesAdapterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        const struct {
            const char* name;
            int size;
        } texts[] = {{mAuthor, 500}, {mDescription, 260}, {mLivery, 1024}};
        for (const auto& t : texts) {
            // Defined just once: a text the host already has is left as it is.
            if (!host.has_dataref(t.name)) {
                host.define(t.name, DataType::Bytes, t.size, false);
            }
        }
        // Both folders end in a slash, since the expected paths are made by plain joining.
        aircraft = dir.path() + "/X-Plane/Aircraft/C172/";
        prefs = dir.path() + "/X-Plane/Output/preferences/";
        host.set_aircraft(aircraft);
        host.set_prefs_folder(prefs);
        // The preferences folder is made here, but ZYR/ below it is not: creating that is the
        // adapter's part.
        std::filesystem::create_directories(prefs);
        settings = prefs + "ZYR/";
    }

    // The adapter reads the host's texts at each call, so a test may change them after creating it.
    std::unique_ptr<XPlaneFilesAdapter> adapter() const { return std::make_unique<XPlaneFilesAdapter>(); }

    // Returns the path as a string, empty if it did not fit. The call has the adapter's side
    // effects: it creates the folders of the path and moves an older state file in.
    static std::string statefile(const XPlaneFilesAdapter& files, const char* name, const char* suffix)
    {
        char out[ISimFilesAdapter::PATH_SIZE];
        files.get_statefile_path(out, sizeof out, name, suffix);
        return out;
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string prefs;
    std::string settings;
};

TEST_F(FilesAdapterTest, PackagePaths)
{
    const auto files = adapter();
    char out[ISimFilesAdapter::PATH_SIZE];
    files->get_plane_path(out, sizeof out);
    EXPECT_EQ(std::string(out), aircraft);
    files->get_configfile_path(out, sizeof out);
    EXPECT_EQ(std::string(out), aircraft + "plugins/ZYR/data/configuration.cfg");
    files->get_image_path(out, sizeof out, "walkaround/1.png");
    EXPECT_EQ(std::string(out), aircraft + "plugins/ZYR/data/images/walkaround/1.png");
    files->get_sound_path(out, sizeof out, "garmin/click_1.wav");
    EXPECT_EQ(std::string(out), aircraft + "plugins/ZYR/data/sounds/garmin/click_1.wav");
    files->get_plugin_path(out, sizeof out);
    // Tests the beginning alone, because the library's file name after 64/ depends on the
    // platform.
    EXPECT_EQ(std::string(out).rfind(aircraft + "plugins/ZYR/64/", 0), 0u) << out;
    files->get_settings_folder_path(out, sizeof out);
    EXPECT_EQ(std::string(out), settings);
    files->get_directory_separator(out, sizeof out);
    EXPECT_STREQ(out, "/");
}

// An aircraft folder of its own: the one the library's folder gives.
class LibraryAt : public XPlaneFilesAdapter
{
public:
    explicit LibraryAt(std::string library)
        : mLibrary(std::move(library))
    {
    }
    // The inherited methods get the library's place through this virtual call, so a case can
    // choose it without touching the host.
    void get_plugin_path(char* out, std::size_t size) const override
    {
        std::snprintf(out, size, "%s", mLibrary.c_str());
    }

private:
    std::string mLibrary;
};

TEST_F(FilesAdapterTest, PlanePathComesFromTheLibraryFile)
{
    struct Case {
        const char* library;
        const char* plane;
        const char* config;
    };
    // The plane folder is what remains after dropping the file and the three folders 64, ZYR and
    // plugins: /a/C172/plugins/ZYR/64/lin.xpl gives /a/C172/. The second row stops at the root
    // without doubling the slash. The third has too few folders, so the plane path is empty, yet
    // the configuration path still starts with a slash.
    const Case cases[] = {
        {"/a/C172/plugins/ZYR/64/lin.xpl", "/a/C172/", "/a/C172/plugins/ZYR/data/configuration.cfg"},
        {"/plugins/ZYR/64/lin.xpl", "/", "/plugins/ZYR/data/configuration.cfg"},
        {"ZYR/64/lin.xpl", "", "/plugins/ZYR/data/configuration.cfg"},
    };
    for (const Case& c : cases) {
        const LibraryAt files(c.library);
        char out[ISimFilesAdapter::PATH_SIZE];
        files.get_plane_path(out, sizeof out);
        EXPECT_STREQ(out, c.plane) << c.library;
        files.get_configfile_path(out, sizeof out);
        EXPECT_STREQ(out, c.config) << c.library;
    }
}

TEST_F(FilesAdapterTest, LiveryFolders)
{
    struct Case {
        std::string livery;
        std::string folder;
    };
    // The folder is the last name in the livery path, with one ending slash taken off first.
    // "Blue//" therefore keeps a slash, after which the name is empty, and the result is "/". The
    // last row starts with a zero byte, which ends the text there, so it counts as no livery.
    const Case cases[] = {
        {"", "default/"},
        {"Aircraft/C172/liveries/Blue/", "Blue/"},
        {"Aircraft/C172/liveries/Blue", "Blue/"},
        {"Red Stripe/", "Red Stripe/"},
        {"Red Stripe", "Red Stripe/"},
        {"Aircraft/C172/liveries/Blue//", "/"},
        {std::string("\0Blue/", 6), "default/"},
    };
    const auto files = adapter();
    for (const Case& c : cases) {
        Host::get().set_bytes(mLivery, c.livery);
        EXPECT_EQ(files->get_state_folder_path("C172", true), settings + "C172/" + c.folder) << c.livery;
    }
    // Without the livery flag the folder ends at the aircraft, whatever livery is still set.
    EXPECT_EQ(files->get_state_folder_path("C172", false), settings + "C172/");
}

TEST_F(FilesAdapterTest, StateFilesAreNamedBySuffixInAPrivateFolder)
{
    Host::get().set_bytes(mLivery, "liveries/Blue/");
    const auto files = adapter();
    struct Case {
        const char* suffix;
        const char* file;
    };
    const Case cases[] = {
        {"", "status.prf"},
        {"_manager", "status_manager.prf"},
        {"_defaulteconomy", "status_defaulteconomy.prf"},
        {"_fseconomy", "status_fseconomy.prf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(statefile(*files, "C172", c.suffix), settings + "C172/Blue/" + c.file);
    }
    // The calls above created these levels one below the other, and each must be open to its owner
    // alone, not just the innermost.
    for (const std::string& folder : {settings, settings + "C172", settings + "C172/Blue"}) {
        EXPECT_EQ(ZYRTest::mode_of(folder), 0700u) << folder;
    }
    char out[ISimFilesAdapter::PATH_SIZE];
    // Settings and menu data belong to the aircraft and lie beside the livery folders, not in
    // them.
    files->get_settingsfile_path(out, sizeof out, "C172");
    EXPECT_EQ(std::string(out), settings + "C172/settings.prf");
    files->get_menufile_path(out, sizeof out, "C172");
    EXPECT_EQ(std::string(out), settings + "C172/menudata.prf");

    // An empty livery name: the state lies beside a doubled separator.
    Host::get().set_bytes(mLivery, "liveries/Blue//");
    const std::string doubled = statefile(*files, "C172", "");
    // To the file system this is the same as the aircraft's own folder.
    EXPECT_EQ(doubled, settings + "C172//status.prf");
}

TEST_F(FilesAdapterTest, OlderFileNames)
{
    struct Case {
        std::string author;
        std::string description;
        std::string livery;
        std::string state; // with the suffix _manager
        std::string settings;
    };
    // The names are ZYR_, author and description run together, then the livery for a state file.
    // Author and description are each cut to 20 characters and a slash becomes a dash: "A/Very
    // Long Maker Name Ltd" gives "A-Very Long Maker Na". An empty text leaves its place empty, so
    // the second row has three underscores in a row; no "default" is put in for the livery here.
    const Case cases[] = {
        {"Maker", "Skyhawk", "liveries/Blue/", "ZYR_MakerSkyhawk_Blue_status_manager.prf",
         "ZYR_MakerSkyhawk_settings.prf"},
        {"", "", "", "ZYR___status_manager.prf", "ZYR__settings.prf"},
        {"A/Very Long Maker Name Ltd", "C-172/SP Skyhawk Edition", "x/",
         "ZYR_A-Very Long Maker NaC-172-SP Skyhawk Edi_x_status_manager.prf",
         "ZYR_A-Very Long Maker NaC-172-SP Skyhawk Edi_settings.prf"},
    };
    const auto files = adapter();
    for (const Case& c : cases) {
        Host::get().set_bytes(mAuthor, c.author);
        Host::get().set_bytes(mDescription, c.description);
        Host::get().set_bytes(mLivery, c.livery);
        // The older files lie directly in the preferences folder, not below ZYR/.
        const std::string folder = prefs.substr(0, prefs.size() - 1) + "/";
        EXPECT_EQ(files->get_old_statefile_path("_manager"), folder + c.state);
        EXPECT_EQ(files->get_old_settingsfile_path(), folder + c.settings);
    }
}

TEST_F(FilesAdapterTest, OlderSettingsMoveIntoTheFirstFileAskedFor)
{
    Host::get().set_bytes(mAuthor, "Maker");
    Host::get().set_bytes(mDescription, "Skyhawk");
    const std::string old_settings = prefs + "ZYR_MakerSkyhawk_settings.prf";
    write_file(old_settings, "generalsettings.windvolume=50\n");
    const auto files = adapter();
    ZYRTest::LogCapture log;
    char out[ISimFilesAdapter::PATH_SIZE];
    // Asking for the path is what starts the move, so the older file has to be written before
    // this.
    files->get_settingsfile_path(out, sizeof out, "C172");
    EXPECT_EQ(read_file(out), "generalsettings.windvolume=50\n");
    // The new file is readable by its owner alone, however the older one was created.
    EXPECT_EQ(ZYRTest::mode_of(out), 0600u);
    EXPECT_FALSE(exists(old_settings));
    // The older file went to the first path asked for, so nothing is left that could turn up as
    // menu data.
    files->get_menufile_path(out, sizeof out, "C172");
    EXPECT_FALSE(exists(out));
}

// A scrambled state file of the online economy, as its saves write it, holding key=1.
std::string fseconomy_state(const std::string& key)
{
    const ZYRTest::TempDir scratch;
    const std::string file = scratch.path() + "/state.prf";
    CyphredFileDataContainer state(ScrambleKeys::get_key(ScrambleKeyId::fseconomy).c_str());
    state.set_int(key.c_str(), 1);
    // An EXPECT, since the ASSERT macros return without a value and cannot be used in a function
    // that returns a string.
    EXPECT_TRUE(state.save(file.c_str()));
    // The text is read into the result before scratch is destroyed.
    return read_file(file);
}

// An older flat state file alone moves in; beside a per-livery one, the one written last
// is the state file and the other its newest backup copy, the older copies shifted on. A
// file that holds no state, by the loader's reading, never replaces one that does.
TEST_F(FilesAdapterTest, AnOlderStateFileMovesInAndBesideANewOneNeitherIsLost)
{
    Host::get().set_bytes(mAuthor, "Maker");
    Host::get().set_bytes(mDescription, "Skyhawk");
    const std::string old_state_text = fseconomy_state("old");
    const std::string new_state_text = fseconomy_state("new");
    // Three texts without any state: an empty file, one of comment lines alone, where even x=1
    // stands behind a '#', and a block of zero bytes.
    const std::string nothing[] = {"", "# File saved on Tue Dec 29 10:00:00 2026\n#x=1\n", std::string(512, '\0')};
    enum Winner {
        OLD,
        NEW
    };
    // winner tells whose text must end up at the new path. Where new_file is false there is no
    // contest, and new_text and old_written_last are not used.
    struct Case {
        std::string livery;
        bool new_file;
        bool old_written_last;
        std::string old_text;
        std::string new_text;
        Winner winner;
    };
    std::vector<Case> cases = {
        {"liveries/Alone/", false, false, old_state_text, "", OLD},
        {"liveries/Later/", true, true, old_state_text, new_state_text, OLD},
        {"liveries/Earlier/", true, false, old_state_text, new_state_text, NEW},
    };
    // In both rows the file without state is the one written last. Going by time alone would pick
    // it, so these rows prove that the content is looked at first.
    for (std::size_t i = 0; i < std::size(nothing); ++i) {
        const std::string n = std::to_string(i);
        cases.push_back({"liveries/OldEmpty" + n + "/", true, true, nothing[i], new_state_text, NEW});
        cases.push_back({"liveries/NewEmpty" + n + "/", true, false, old_state_text, nothing[i], OLD});
    }
    for (const auto& c : cases) {
        Host::get().set_bytes(mLivery, c.livery);
        const auto files = adapter();
        // The per-livery path, asked for before the older file is there.
        const std::string path = statefile(*files, "C172", "_fseconomy");
        // "liveries/" has 9 characters, and one more goes for the ending slash: "liveries/Alone/"
        // has 15, which leaves 5 from position 9, "Alone".
        const std::string name = c.livery.substr(9, c.livery.size() - 10);
        const std::string old_state = prefs + "ZYR_MakerSkyhawk_" + name + "_status_fseconomy.prf";
        const std::string copy1 = FileBackup::get_backup_name(path.c_str(), 1);
        const std::string copy2 = FileBackup::get_backup_name(path.c_str(), 2);
        write_file(old_state, c.old_text);
        if (c.new_file) {
            write_file(path, c.new_text);
            // A backup that exists beforehand, so that its shift from copy 1 to copy 2 can be
            // seen.
            write_file(copy1, "copy=1\n");
            // Modification times a second apart, in the order of the case.
            const timespec earlier[2] = {{1000000000, 0}, {1000000000, 0}};
            const timespec later[2] = {{1000000001, 0}, {1000000001, 0}};
            // The times are set outright, because two files written one right after the other
            // might not differ enough in time. An ASSERT, as the case means nothing if the times
            // are wrong.
            ASSERT_EQ(::utimensat(AT_FDCWD, old_state.c_str(), c.old_written_last ? later : earlier, 0), 0);
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), c.old_written_last ? earlier : later, 0), 0);
        }
        // Starts after the setup, so that the counts below cover the messages of the move and the
        // later calls alone.
        ZYRTest::LogCapture log;
        // This second request finds the older file and moves it; the path it returns stays the
        // same.
        EXPECT_EQ(statefile(*files, "C172", "_fseconomy"), path);
        EXPECT_FALSE(exists(old_state)) << c.livery;
        if (!c.new_file) {
            EXPECT_EQ(read_file(path), c.old_text);
            EXPECT_EQ(log.count("Moved " + old_state + " to " + path), 1) << log.lines();
            // With nothing at the new path there was nothing to back up.
            EXPECT_FALSE(exists(copy1));
            continue;
        }
        const std::string& stays = c.winner == OLD ? c.old_text : c.new_text;
        EXPECT_EQ(read_file(path), stays) << c.livery;
        // The loser is kept even if it holds no state, so neither text is lost.
        EXPECT_EQ(read_file(copy1), c.winner == OLD ? c.new_text : c.old_text) << c.livery;
        EXPECT_EQ(read_file(copy2), "copy=1\n") << c.livery;
        EXPECT_EQ(log.count("Both " + old_state + " and " + path + " exist: "), 1) << log.lines();
        EXPECT_EQ(log.count(" is kept as " + copy1), 1) << log.lines();
        // Nothing is left to move.
        EXPECT_EQ(statefile(*files, "C172", "_fseconomy"), path);
        EXPECT_EQ(read_file(path), stays);
        // A third copy would mean that asking again had shifted the backups once more.
        EXPECT_FALSE(exists(FileBackup::get_backup_name(path.c_str(), 3)));
    }
}

TEST_F(FilesAdapterTest, FailedCopyKeepsTheOlderFile)
{
    Host::get().set_bytes(mAuthor, "Maker");
    Host::get().set_bytes(mDescription, "Skyhawk");
    Host::get().set_bytes(mLivery, "");
    const auto files = adapter();
    // Asked for first, so that the folder around the state file exists before mkdir below.
    const std::string path = statefile(*files, "C172", "");
    // A folder where the new file should go: the copy cannot replace it.
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    // Lets the last check see whether the folder in the way was emptied or removed.
    write_file(path + "/inside", "x");
    // The empty livery leaves two underscores here, while the new path uses the folder default.
    const std::string old_state = prefs + "ZYR_MakerSkyhawk__status.prf";
    write_file(old_state, "thousand hours\n");
    ZYRTest::LogCapture log;
    // The path is returned even though the move failed.
    EXPECT_EQ(statefile(*files, "C172", ""), path);
    EXPECT_EQ(read_file(old_state), "thousand hours\n");
    // The message must name the older file, so that a user can find what was left behind.
    EXPECT_NE(log.text().find(old_state), std::string::npos) << log.text();
    EXPECT_EQ(read_file(path + "/inside"), "x");
}

TEST_F(FilesAdapterTest, PathThatDoesNotFitIsEmptyAndCreatesNothing)
{
    const auto files = adapter();
    // Creates C172/default, the one folder the listings below may show.
    const std::string full = statefile(*files, "C172", "_manager");
    ASSERT_FALSE(full.empty());
    // As long as the whole buffer by itself, so it cannot fit with a folder in front of it.
    const std::string long_name(ISimFilesAdapter::PATH_SIZE, 'n');
    // The 16 extra bytes lie beyond the size given to the adapter and show a write past it.
    char out[ISimFilesAdapter::PATH_SIZE + 16];
    std::memset(out, 'X', sizeof out);
    files->get_statefile_path(out, ISimFilesAdapter::PATH_SIZE, long_name.c_str(), "");
    EXPECT_STREQ(out, "");
    EXPECT_EQ(ZYRTest::list_folder(settings + "C172"), std::vector<std::string>{"default"});
    EXPECT_EQ(ZYRTest::list_folder(settings), std::vector<std::string>{"C172"});

    // A buffer one short of the path: empty, nothing written past it.
    std::memset(out, 'X', sizeof out);
    // As many bytes as the path has characters, which leaves none for the ending zero. One more,
    // as in the call further down, is just enough.
    files->get_statefile_path(out, full.size(), "C172", "_manager");
    EXPECT_STREQ(out, "");
    // Just the first byte was set, so no part of the path was written before it was given up.
    EXPECT_EQ(out[1], 'X');
    files->get_statefile_path(out, full.size() + 1, "C172", "_manager");
    EXPECT_EQ(std::string(out), full);
    EXPECT_EQ(out[full.size() + 1], 'X');

    struct Call {
        const char* what;
        // The lambdas capture nothing and so convert to this plain pointer, which lets getters
        // with different arguments share one loop.
        void (*call)(const XPlaneFilesAdapter&, char*, std::size_t);
    };
    const Call calls[] = {
        {"plane", [](const XPlaneFilesAdapter& f, char* o, std::size_t s) { f.get_plane_path(o, s); }},
        {"config", [](const XPlaneFilesAdapter& f, char* o, std::size_t s) { f.get_configfile_path(o, s); }},
        {"image", [](const XPlaneFilesAdapter& f, char* o, std::size_t s) { f.get_image_path(o, s, "a.png"); }},
        {"settings", [](const XPlaneFilesAdapter& f, char* o, std::size_t s) { f.get_settingsfile_path(o, s, "C"); }},
        {"folder", [](const XPlaneFilesAdapter& f, char* o, std::size_t s) { f.get_settings_folder_path(o, s); }},
    };
    for (const Call& c : calls) {
        std::memset(out, 'X', sizeof out);
        // Room for three characters and the ending zero, less than any of these paths needs.
        c.call(*files, out, 4);
        EXPECT_STREQ(out, "") << c.what;
        EXPECT_EQ(out[4], 'X') << c.what;
    }
}

} // namespace
} // namespace ZYR
