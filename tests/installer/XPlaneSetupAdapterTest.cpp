/*
 * Plays flights through XPlaneSetupAdapter and checks the boxes it shows, the files it changes and
 * the status it saves. enable() builds a new adapter, which reads the configuration, the plug-in's
 * location and the saved status; frame() moves the simulator's clock and lets a pending
 * installation run. update() acts at once, uninstall() waits for the answer to its question, and
 * on_disable() writes the status that the next enable() reads. Boxes and questions land in shown,
 * which enable() empties, so counts in it are per flight. The text of panel.txt tells whether the
 * commands ran.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/CyphredFileDataContainer.h"
#include "core/FileDataContainer.h"
#include "core/IPluginDisabler.h"
#include "core/IVersionProvider.h"
#include "core/system/ScrambleKeys.h"
#include "helpers/Helpers.h"
#include "host/ISimFilesAdapter.h"
#include "installer/IInstallerNotices.h"
#include "installer/XPlaneSetupAdapter.h"
#include "InstallerFixture.h"
#include "SetupAdapterParts.h"

namespace ZYR {
namespace {

using InstallerTest::Configuration;
using InstallerTest::Disabler;
using InstallerTest::FakeFiles;
using InstallerTest::TempAircraft;
using InstallerTest::Version;

// Keeps every box the adapter asks for instead of drawing it. The adapter owns this object, so the
// records go into a Shown held by the test, where they can still be read after the adapter is
// gone.
class RecordingNotices : public IInstallerNotices
{
public:
    // questions and answers grow together in ask(), so the same index belongs to the same
    // question. After cancel_questions() that no longer holds: the answers are dropped and the
    // questions stay.
    struct Shown {
        std::vector<InstallerNotice> messages;
        std::vector<InstallerNotice> flight_model;
        std::vector<InstallerNotice> questions;
        std::vector<std::function<void(bool)>> answers;
        int closed = 0;
    };
    explicit RecordingNotices(Shown& record)
        : shown(record)
    {
    }
    void show_message(const InstallerNotice& notice) override { shown.messages.push_back(notice); }
    void close_message() override { ++shown.closed; }
    void show_flight_model_notice(const InstallerNotice& notice) override { shown.flight_model.push_back(notice); }
    // Does not call the callback. It is stored so that a test can answer yes or no later, or not
    // at all, as a user would.
    void ask(const InstallerNotice& question, std::function<void(bool)> answer) override
    {
        shown.questions.push_back(question);
        shown.answers.push_back(answer);
    }
    void cancel_questions() override { shown.answers.clear(); }
    // A reference, so the Shown must outlive this object. It does here, because the fixture holds
    // it and the adapters are local to the tests.
    Shown& shown;
};

// Sets up an aircraft with the plug-in in its right place and a configuration file that names a
// known package. There is no status file and no command file; tests that need them add them.
class XPlaneSetupAdapterTest : public ::testing::Test
{
protected:
    XPlaneSetupAdapterTest()
        : aircraft("X-Plane 12/Aircraft/Baron B58/")
    {
        // The plug-in's path lies inside the aircraft's folder, which is what the adapter takes
        // for a correct installation. WrongLocationShowsTheErrorOnceAndNeverInstalls changes just
        // this path.
        files.plane = aircraft.folder;
        files.plugin = aircraft.folder + "plugins/ZYR/64/lin.xpl";
        sim.set_files_adapter(&files);
        sim.set_elapsed_time(10.0);
        aircraft.write("plugins/ZYR/data/configuration.cfg", "config=Carenado Baron B58 v3\n");
    }
    // One flight: a fresh adapter, as the host makes at each aircraft load.
    std::unique_ptr<XPlaneSetupAdapter> enable()
    {
        // Emptied before the new adapter exists, so messages from on_enable() are kept. In a test
        // that writes adapter = enable(), the old adapter is still alive at this point and shares
        // the same record.
        shown = RecordingNotices::Shown();
        auto adapter =
            std::make_unique<XPlaneSetupAdapter>(sim, version, disabler, std::make_unique<RecordingNotices>(shown));
        adapter->on_enable();
        return adapter;
    }
    // The clock moves first and the action runs after, so advance_s is the time the adapter sees
    // as passed. Zero gives another frame at the same moment.
    void frame(XPlaneSetupAdapter& adapter, double advance_s = 0.05)
    {
        sim.set_elapsed_time(sim.get_elapsed_time() + advance_s);
        adapter.perform_current_action(configuration);
    }
    // Reads the enciphered status with the current key. An empty map means that it could not be
    // loaded, which differs from a file that loads and says "0".
    std::map<std::string, std::string> status_file() const
    {
        CyphredFileDataContainer status(ScrambleKeys::get_key(ScrambleKeyId::installation).c_str());
        std::map<std::string, std::string> values;
        if (!status.load(aircraft.path(XPlaneSetupAdapter::mStatusFile).c_str())) {
            return values;
        }
        for (const char* key : {"installed", "installwarned"}) {
            // Set beforehand so that a key whose value is not filled in shows up as "(none)" in a
            // comparison and is not mistaken for an empty value.
            std::string value = "(none)";
            status.get_string(key, value);
            values[key] = value;
        }
        return values;
    }
    // Ways a command file can be there and still not read, each made in the command file's place.
    std::vector<std::pair<const char*, std::function<void()>>> unreadable_command_files() const
    {
        // The lambdas copy these two strings, as they run after this function has returned. They
        // also use aircraft through this, so they must not outlive the fixture.
        const std::string commands = aircraft.path(XPlaneSetupAdapter::mCommandFile);
        const std::string good =
            "act.0=copy\nact.0.src=plugins/ZYR/data/installation/files/panel.txt\nact.0.dest=panel.txt\n";
        return {
            {"oversized",
             [=] {
                 // The commands at the start are good and the rest is one long comment line, so
                 // the size alone, beyond MAX_FILE_BYTES, is what makes the file unreadable.
                 aircraft.write(XPlaneSetupAdapter::mCommandFile,
                                good + "#" + std::string(FileDataContainer::MAX_FILE_BYTES, 'x') + "\n");
             }},
            {"folder",
             [=] {
                 ::unlink(commands.c_str());
                 ASSERT_EQ(::mkdir(commands.c_str(), 0755), 0);
             }},
            {"fifo",
             [=] {
                 ::unlink(commands.c_str());
                 // A plain open of a FIFO for reading waits until somebody writes to it. If the
                 // adapter did that, this case would hang instead of failing.
                 ASSERT_EQ(::mkfifo(commands.c_str(), 0600), 0);
             }},
        };
    }
    void remove_command_file() const
    {
        // The path may hold a file, a FIFO or a folder. rmdir() removes an empty folder and fails
        // on the others, unlink() does the reverse, so one of the two fits and the other's failure
        // is ignored.
        const std::string commands = aircraft.path(XPlaneSetupAdapter::mCommandFile);
        ::rmdir(commands.c_str());
        ::unlink(commands.c_str());
    }
    // One copy command that replaces the aircraft's panel.txt. Afterwards "own panel" means that
    // it did not run or was undone, and "package panel" that it ran. Calling it again also resets
    // the aircraft's file.
    void write_commands()
    {
        aircraft.write("plugins/ZYR/data/installation/files/panel.txt", "package panel\n");
        aircraft.write("panel.txt", "own panel\n");
        aircraft.write("plugins/ZYR/data/installation/install.cfg",
                       "act.0=copy\nact.0.src=plugins/ZYR/data/installation/files/panel.txt\nact.0.dest=panel.txt\n");
    }

    TempAircraft aircraft;
    FakeFiles files;
    FakeSimAdapter sim;
    Version version;
    Disabler disabler;
    Configuration configuration;
    RecordingNotices::Shown shown;
    ZYRTest::LogCapture log;
};

TEST_F(XPlaneSetupAdapterTest, RecognisesThePackageByItsExactConfigurationText)
{
    // The text after config= must match to the letter: a lower-case spelling is unknown. The nan
    // rows make sure that the value is read as text and logged as written, where a reading as a
    // number would accept them.
    const struct {
        const char* file;
        ProductId id;
        bool missing;
        const char* log;
    } cases[] = {
        {"config=Carenado TC210Mv3\n", CARENADO_TC210M_V3, false, ""},
        {"config=Laminar C172\n", LAMINAR_C172, false, ""},
        {"config=JustFlight DR400\n", JUSTFLIGHT_DR400, false, ""},
        {"config=Thranda Beaver\n", THRANDA_BEAVER, false, ""},
        {"config=nan\n", PRODUCT_NONE, false, "XPlaneSetupAdapter: unknown configuration \"nan\"\n"},
        {"config=-nan\n", PRODUCT_NONE, false, "XPlaneSetupAdapter: unknown configuration \"-nan\"\n"},
        {"config=laminar c172\n", PRODUCT_NONE, false, "XPlaneSetupAdapter: unknown configuration \"laminar c172\"\n"},
        // A name that begins like a number (nan) is still a name.
        {"config=Nancy XT-6\n", PRODUCT_NONE, false,
         "XPlaneSetupAdapter: unknown configuration \"Nancy XT-6\"\n"},
        {"other=1\n", PRODUCT_NONE, false, "Cannot detect the configuration type\n"},
        {nullptr, PRODUCT_NONE, true, "Cannot load the config file from "},
    };
    for (const auto& c : cases) {
        ::unlink(aircraft.path("plugins/ZYR/data/configuration.cfg").c_str());
        // The null row leaves the file absent after the unlink above. That is the one case that
        // must lead to the box about missing configuration files.
        if (c.file != nullptr) {
            aircraft.write("plugins/ZYR/data/configuration.cfg", c.file);
        }
        log.clear();
        auto adapter = enable();
        EXPECT_EQ(adapter->get_product_id(), c.id) << c.file;
        EXPECT_TRUE(log.contains(c.log)) << log.text();
        frame(*adapter);
        EXPECT_EQ(!shown.messages.empty() && shown.messages[0].lines.size() > 1 &&
                      shown.messages[0].lines[2] == "Some configuration files are missing.",
                  c.missing);
    }
}

TEST_F(XPlaneSetupAdapterTest, WrongLocationShowsTheErrorOnceAndNeverInstalls)
{
    // Outside the aircraft's folder. A good command file is written too, so that if panel.txt
    // stays unchanged, it is the location that stopped the installation.
    files.plugin = "/opt/plugins/ZYR/64/lin.xpl";
    write_commands();
    auto adapter = enable();
    EXPECT_TRUE(log.contains("The plugin is installed inside /opt/plugins/ZYR/64/lin.xpl\nThis is the wrong path!"));
    for (int i = 0; i < 3; ++i) {
        frame(*adapter, 1.0);
    }
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_EQ(shown.messages[0].title, "Quorvane - Tavermond");
    EXPECT_EQ(shown.messages[0].lines,
              (std::vector<std::string>{"ERROR: ZYR detected an incorrect installation.", "",
                                        "ZYR has been installed in the WRONG PATH.",
                                        "Please make sure to install ZYR inside THE AIRCRAFT's plugins folder."}));
    // Each request to install brings the error box back once, although two frames follow it: one
    // box from the start and two from here make three.
    for (int i = 0; i < 2; ++i) {
        adapter->install(configuration);
        frame(*adapter, 1.0);
        frame(*adapter, 1.0);
    }
    EXPECT_EQ(shown.messages.size(), 3u);
    EXPECT_EQ(aircraft.read("panel.txt"), "own panel\n");
    EXPECT_FALSE(adapter->is_product_installed());
}

// Each line the installer logs ends before the next one's "[ZYR time] " begins: the host's
// log holds one line per message, on a wrong path, through an update and a removal.
TEST_F(XPlaneSetupAdapterTest, EveryLogLineEndsBeforeTheNextBegins)
{
    write_commands();
    // update() and uninstall() act only on a package that counts as installed, so the status
    // shipped with the package says so before any command has run.
    aircraft.write(XPlaneSetupAdapter::mPackagedStatusFile, "installed=1\n");
    files.plugin = "/opt/plugins/ZYR/64/lin.xpl";
    // The returned adapter is dropped at once. This call is made for the lines it logs about the
    // wrong path, which stay in the same log as those of the next flight.
    enable();
    files.plugin = aircraft.folder + "plugins/ZYR/64/lin.xpl";
    auto adapter = enable();
    adapter->update(configuration);
    adapter->uninstall(configuration);
    ASSERT_EQ(shown.answers.size(), 1u);
    // Answers yes. Without an answer the removal would not start and its log lines would be
    // missing.
    shown.answers[0](true);
    ASSERT_FALSE(adapter->is_product_installed());
    for (const char* line : {"ZYR-ize.\n", "The package is correctly installed\n", "Installation completed!\n",
                             "Starting uninstall...\n", "Uninstall completed. I'm disabling the plugin. See ya!\n"}) {
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();
    }
    const std::string& text = log.text();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // Looks at each place where a log prefix begins. It must be the very start of the text or
    // follow a newline; any other character before it means that the previous message did not end
    // its line.
    for (std::string::size_type at = text.find("[ZYR "); at != std::string::npos; at = text.find("[ZYR ", at + 1)) {
        EXPECT_TRUE(at == 0 || text[at - 1] == '\n')
            << "runs into the line before: " << text.substr(text.rfind('\n', at) + 1, at + 40);
    }
}

TEST_F(XPlaneSetupAdapterTest, StatusIsReadFromTheFirstReadablePlaceAndMovesIntoTheEncipheredFile)
{
    // The columns stand in reading order: enciphered, plain, packaged. The first one present
    // decides and the others are ignored, even where they disagree. In the fourth row "true" does
    // not count as installed, while the 1 of installwarned is read as set.
    const struct {
        const char* enciphered;
        const char* plain;
        const char* packaged;
        bool installed;
        bool warned;
    } cases[] = {
        {"installed=1\ninstallwarned=0\n", "installed=0\n", "installed=0\n", true, false},
        {nullptr, "installed=1\ninstallwarned=1\n", "installed=0\n", true, true},
        {nullptr, nullptr, "installed=1\n", true, false},
        {nullptr, nullptr, "installed=true\ninstallwarned=1\n", false, true},
        {nullptr, nullptr, nullptr, false, false},
    };
    for (const auto& c : cases) {
        for (const char* name : {XPlaneSetupAdapter::mStatusFile, XPlaneSetupAdapter::mPlainStatusFile,
                                 XPlaneSetupAdapter::mPackagedStatusFile}) {
            ::unlink(aircraft.path(name).c_str());
        }
        if (c.enciphered != nullptr) {
            CyphredFileDataContainer status(ScrambleKeys::get_key(ScrambleKeyId::installation).c_str());
            // "installed=" is 10 characters long, so index 10 is the digit after it. The
            // enciphered file has to be written through its container, so the table's text is
            // taken apart here.
            status.set_string("installed", c.enciphered[10] == '1' ? "1" : "0");
            status.set_string("installwarned", "0");
            ASSERT_TRUE(status.save(aircraft.path(XPlaneSetupAdapter::mStatusFile).c_str()));
        }
        if (c.plain != nullptr) {
            aircraft.write(XPlaneSetupAdapter::mPlainStatusFile, c.plain);
        }
        if (c.packaged != nullptr) {
            aircraft.write(XPlaneSetupAdapter::mPackagedStatusFile, c.packaged);
        }
        log.clear();
        auto adapter = enable();
        EXPECT_EQ(adapter->is_product_installed(), c.installed) << c.packaged;
        EXPECT_EQ(adapter->was_user_warned(), c.warned) << c.packaged;
        // The complaint appears when none of the three files is there. In this table that is the
        // row without a packaged file.
        EXPECT_EQ(log.contains("Cannot load the installationstatus file from none of the possible paths\n"),
                  c.packaged == nullptr);
        // Disabling saves the status in the enciphered file and deletes the plain one, whichever
        // place it was read from. The packaged file is left exactly as it came.
        adapter->on_disable();
        EXPECT_FALSE(aircraft.exists(XPlaneSetupAdapter::mPlainStatusFile));
        EXPECT_EQ(status_file(),
                  (std::map<std::string, std::string>{{"installed", c.installed ? "1" : "0"},
                                                      {"installwarned", c.warned ? "1" : "0"}}));
        if (c.packaged != nullptr) {
            EXPECT_EQ(aircraft.read(XPlaneSetupAdapter::mPackagedStatusFile), c.packaged);
        }
    }
}

// Status files of earlier versions were written with a 9-letter built-in key.
TEST_F(XPlaneSetupAdapterTest, AStatusWrittenWithTheFormerKeyIsStillReadAndRewrittenWithTheCurrentOne)
{
    const std::string current = ScrambleKeys::get_default_key(ScrambleKeyId::installation);
    EXPECT_EQ(current.size(), 10u);
    EXPECT_EQ(current.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    // The first key is the former one, which must still be accepted. A file written with the other
    // key cannot be read, so the adapter goes on to the packaged status, which says not installed.
    const struct {
        const char* key;
        bool installed;
    } cases[] = {{"velloxide", true}, {"otherword", false}};
    for (const auto& c : cases) {
        ::unlink(aircraft.path(XPlaneSetupAdapter::mStatusFile).c_str());
        CyphredFileDataContainer status(c.key);
        status.set_bool("installed", true);
        status.set_bool("installwarned", true);
        ASSERT_TRUE(status.save(aircraft.path(XPlaneSetupAdapter::mStatusFile).c_str()));
        aircraft.write(XPlaneSetupAdapter::mPackagedStatusFile, "installed=0\n");
        auto adapter = enable();
        EXPECT_EQ(adapter->is_product_installed(), c.installed) << c.key;
        adapter->on_disable();
        // status_file() opens the file with the current key, so finding a value here also shows
        // that the file was written anew.
        EXPECT_EQ(status_file().at("installed"), c.installed ? "1" : "0") << c.key;
    }
}

TEST_F(XPlaneSetupAdapterTest, HintShowsOncePerAircraftAndEnablePackageInstalls)
{
    write_commands();
    auto adapter = enable();
    frame(*adapter);
    // The second frame must not repeat the hint, hence a single message below.
    frame(*adapter);
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_EQ(shown.messages[0].lines[2],
              "Please click on \"Plugins\" -> \"Tavermond - ZYR\" and choose \"Enable package\".");
    EXPECT_EQ(shown.messages[0].height, 120);
    adapter->on_disable();

    // A new flight of the same aircraft. The hint stays away because the previous on_disable()
    // saved installwarned as 1.
    adapter = enable();
    frame(*adapter);
    EXPECT_TRUE(shown.messages.empty());
    adapter->install(configuration);
    // Asking twice before the next frame must lead to one installation and one box.
    adapter->install(configuration);
    // The installation waits a little after the request: 0.05 s later nothing has happened, and
    // with another 0.06 s, 0.11 s in all, it has run. Changing the delay means changing these two
    // steps.
    frame(*adapter, 0.05);
    EXPECT_EQ(aircraft.read("panel.txt"), "own panel\n");
    frame(*adapter, 0.06);
    EXPECT_EQ(aircraft.read("panel.txt"), "package panel\n");
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_EQ(shown.messages[0].title, "Quorvane Installation - Tavermond");
    EXPECT_EQ(
        shown.messages[0].lines,
        (std::vector<std::string>{"Installation completed!", "Please reload the airplane to enable the package."}));
    EXPECT_EQ(shown.closed, 1);
    EXPECT_TRUE(adapter->is_product_installed());
    // The package is installed now, so a further request is ignored and no second box appears.
    adapter->install(configuration);
    frame(*adapter, 1.0);
    EXPECT_EQ(shown.messages.size(), 1u);
    adapter->on_disable();
    EXPECT_EQ(status_file(), (std::map<std::string, std::string>{{"installed", "1"}, {"installwarned", "1"}}));
}

TEST_F(XPlaneSetupAdapterTest, DirectInstallationRunsInTheFirstFrameAndIsNotRetried)
{
    // With direct set, the adapter installs without being asked: no install() call is made in this
    // test.
    configuration.direct = true;
    for (const bool works : {true, false}) {
        ::unlink(aircraft.path(XPlaneSetupAdapter::mStatusFile).c_str());
        if (works) {
            write_commands();
        } else {
            // A list with an unknown command, so the installation is sure to fail.
            aircraft.write("plugins/ZYR/data/installation/install.cfg", "act.0=unknown\n");
        }
        // The failing list is tried from two clock values, the second close to zero, so the first
        // frame must install whatever the simulator's time is when the flight begins.
        for (const double start : {10.0, 0.2}) {
            sim.set_elapsed_time(start);
            auto adapter = enable();
            // No time passes in the first two frames, so the installation cannot depend on the
            // delay that a request has. Three frames and one box show that a failure is not tried
            // again within the flight.
            frame(*adapter, 0.0);
            frame(*adapter, 0.0);
            frame(*adapter, 1.0);
            EXPECT_EQ(adapter->is_product_installed(), works);
            ASSERT_EQ(shown.messages.size(), 1u) << works << start;
            EXPECT_EQ(shown.messages[0].lines[0], works ? "Installation completed!" : "Something went wrong...");
            EXPECT_TRUE(adapter->was_user_warned());
            if (works) {
                break;
            }
        }
    }
}

TEST_F(XPlaneSetupAdapterTest, FailedInstallationTellsWhichPackageThisIsOrWhichOfItsFilesIsMissingOrDamaged)
{
    // With a hint, and without one.
    const std::string hints[] = {"Carenado Baron B58 v1.01 or newer for X-Plane 11", ""};
    // Runs one installation in a new flight and returns the lines of its last box. hint and log
    // are set first, as both belong to a single attempt.
    const auto failed_installation = [&](const std::string& hint) {
        configuration.hint = hint;
        log.clear();
        auto adapter = enable();
        adapter->install(configuration);
        frame(*adapter, 1.0);
        EXPECT_FALSE(adapter->is_product_installed());
        if (shown.messages.empty()) {
            ADD_FAILURE() << "no box";
            // Eight empty lines let the callers index into the result and report a failed
            // comparison instead of reading past the end.
            return std::vector<std::string>(8);
        }
        EXPECT_EQ(shown.messages.back().width, 700);
        EXPECT_EQ(shown.messages.back().height, 200);
        return shown.messages.back().lines;
    };
    // A box that blames the plug-in's own files and no aircraft: its line naming the file.
    const auto files_fault = [](const std::vector<std::string>& lines) {
        if (lines.size() != 8u) {
            ADD_FAILURE() << lines.size() << " lines";
            return std::string();
        }
        EXPECT_EQ(lines[0], "Something went wrong...");
        EXPECT_EQ(lines[3], "Please unpack the ZYR archive made for this aircraft into its plugins folder again.");
        // No line may speak of a wrong aircraft: the fault lies in the plug-in's files, and that
        // advice would send the user looking in the wrong place.
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("WRONG"), std::string::npos) << line;
            EXPECT_EQ(line.find("not compatible"), std::string::npos) << line;
        }
        return lines[2];
    };

    // Commands that read well but find the aircraft's files other than the package expects:
    // a source that is not there, and an aircraft file to change that is not there.
    aircraft.write("plugins/ZYR/data/installation/files/baron.txt", "acf/_descrip With ZYR\n");
    for (const char* file :
         {"act.0=copy\nact.0.src=missing.txt\nact.0.dest=x.txt\n",
          "act.0=acf\nact.0.src=plugins/ZYR/data/installation/files/baron.txt\nact.0.dest=Baron B58.acf\n"}) {
        aircraft.write("plugins/ZYR/data/installation/install.cfg", file);
        for (const std::string& hint : hints) {
            const std::vector<std::string> lines = failed_installation(hint);
            // Stops before lines[3] is read if the box is too short.
            ASSERT_GE(lines.size(), 4u);
            // With a hint, an additional line names the right aircraft, and the sentence about the
            // wrong one stands before it at index 2. Without a hint, the general sentence takes
            // index 2 and the other moves to index 3. The hint is shortened: its version part is
            // dropped and "X-Plane 11" becomes "XP11".
            EXPECT_EQ(lines[3],
                      hint.empty() ? "Most likely, you're installing this ZYR package over the WRONG aircraft."
                                   : "This is ZYR for Carenado B58 XP11");
            EXPECT_EQ(lines[2],
                      hint.empty() ? "The current aircraft is not compatible with this ZYR."
                                   : "Most likely, you're installing this ZYR package over the WRONG aircraft.");
            EXPECT_FALSE(log.contains("damaged")) << log.text();
        }
    }

    // A command file that does not read is the plug-in's fault, whichever the aircraft; no
    // command of it runs, not even the good ones before the fault.
    const std::string commands = aircraft.path("plugins/ZYR/data/installation/install.cfg");
    const std::string good =
        "act.0=copy\nact.0.src=plugins/ZYR/data/installation/files/panel.txt\nact.0.dest=panel.txt\n";
    // file is the whole command file, line the number that the box and the log must give, and
    // reason the text that the log must hold about the fault.
    struct Damaged {
        std::string file;
        int line;
        std::string reason;
    };
    std::vector<Damaged> damaged = {
        {good + "act.1=paste\n", 4, "Unknown command paste\n"},
        {"# File saved on Tue Dec 29 10:00:00 2026\n\nact.0=copy\nact.0.dest=x.txt\n", 3,
         "ZYR Installation: Key not foundact.0.src\n"},
        {good + "act.1=json\nact.1.dest=x.json\n", 4, "Installation: JSON diff not found act.1.diff\n"},
        {good + "act.1=copy\nact.1.src=panel.txt\nact.1.dest=../outside.txt\n", 4,
         "ZYR Installation: refused act.1.dest (parent folder component)"},
        // Skipped, this line would leave the list ending after its first command.
        {good + "act.1 copy\nact.1.src=panel.txt\nact.1.dest=panel2.txt\n", 4, "Skipped 1 unreadable line(s) of "},
        {good + "act.0.backup\n", 4, "Skipped 1 unreadable line(s) of "},
    };
    // A line number that is no whole number from 0 up would be read as some other line.
    const std::pair<const char*, std::vector<std::string>> numbers[] = {
        {"not a line number", {"inf", "abc", "nan", "-nan", "1e999", "-1", "2.5", "", "0x10", "+3", " 3"}},
        {"line number out of range", {"4294967296", "5000000000"}},
    };
    for (const auto& kind : numbers) {
        for (const std::string& number : kind.second) {
            for (const std::string bound : {"from", "to"}) {
                // One bound gets the bad number and the other a good 1, so the message must name
                // the right key. For "inf" as from it holds act.1.rpl.0.from and the text "inf".
                const std::string from = bound == "from" ? number : "1";
                const std::string to = bound == "to" ? number : "1";
                damaged.push_back({good + "act.1=replaceline\nact.1.src=panel.txt\nact.1.rpl.0.from=" + from +
                                       "\nact.1.rpl.0.to=" + to + "\nact.1.rpl.0.c=ZYR panel\n",
                                   4, "refused act.1.rpl.0." + bound + " (" + kind.first + "): \"" + number + "\"\n"});
            }
        }
    }
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.file);
        // Puts the aircraft's and the package's panel files back. The command file it writes is
        // replaced by the damaged one right after.
        write_commands();
        aircraft.write("plugins/ZYR/data/installation/install.cfg", c.file);
        for (const std::string& hint : hints) {
            const std::string line = ", line " + std::to_string(c.line);
            EXPECT_EQ(files_fault(failed_installation(hint)),
                      "The files of this ZYR are damaged: plugins/ZYR/data/installation/install.cfg" + line + ".");
            EXPECT_TRUE(log.contains(c.reason)) << log.text();
            EXPECT_TRUE(log.contains(
                "ZYR Installation: nothing was installed, the command file is damaged: " + commands + line + "\n"))
                << log.text();
            // The first command of most of these files is good and would have replaced panel.txt.
            // The unchanged text and the absent backup show that the list is checked as a whole
            // before anything runs.
            EXPECT_EQ(aircraft.read("panel.txt"), "own panel\n");
            EXPECT_NE(::access(aircraft.path("panel.txt.backup").c_str(), F_OK), 0);
        }
    }

    // Without its command file the plug-in's folder is incomplete, whichever the aircraft.
    ::unlink(commands.c_str());
    for (const std::string& hint : hints) {
        // A missing command file gets the word incomplete and no line number, to tell it from a
        // damaged one.
        EXPECT_EQ(files_fault(failed_installation(hint)),
                  "The files of this ZYR are incomplete: it has no plugins/ZYR/data/installation/install.cfg.");
        EXPECT_TRUE(log.contains("ZYR Installation: Cannot open file " + commands + "\n")) << log.text();
    }

    // A command file that is there but does not read is damaged, not missing.
    for (const auto& unreadable : unreadable_command_files()) {
        SCOPED_TRACE(unreadable.first);
        write_commands();
        unreadable.second();
        EXPECT_EQ(files_fault(failed_installation("")),
                  "The files of this ZYR are damaged: plugins/ZYR/data/installation/install.cfg cannot be read.");
        EXPECT_TRUE(log.contains("ZYR Installation: " + commands + " is there but cannot be read\n")) << log.text();
        // The log must not call the file missing when something is at its path; the two messages
        // lead to different advice.
        EXPECT_FALSE(log.contains("Cannot open file")) << log.text();
        EXPECT_EQ(aircraft.read("panel.txt"), "own panel\n");
        // The path has to be free again, or the next pass could not write its command file where a
        // folder or a FIFO is.
        remove_command_file();
    }
}

TEST_F(XPlaneSetupAdapterTest, RemovalAsksFirstAndLeavesTheAircraftNotInstalled)
{
    write_commands();
    // Makes the adapter believe that the package is installed, although no command has run and
    // panel.txt is still the aircraft's own.
    aircraft.write(XPlaneSetupAdapter::mPackagedStatusFile, "installed=1\ninstallwarned=1\n");
    auto adapter = enable();
    ASSERT_TRUE(adapter->is_product_installed());
    adapter->install(configuration);
    // Installed already: nothing pending. Install the files for real through an update.
    adapter->update(configuration);
    ASSERT_EQ(aircraft.read("panel.txt"), "package panel\n");
    EXPECT_EQ(shown.messages.back().lines[0], "ZYR was updated successfully.");

    adapter->uninstall(configuration);
    ASSERT_EQ(shown.questions.size(), 1u);
    EXPECT_EQ(shown.questions[0].lines[0], "This procedure will uninstall the Quorvane from this aircraft.");
    // A refusal changes neither the files nor the status, and the question can be asked again
    // later.
    shown.answers[0](false);
    EXPECT_EQ(aircraft.read("panel.txt"), "package panel\n");
    EXPECT_TRUE(adapter->is_product_installed());

    adapter->uninstall(configuration);
    ASSERT_EQ(shown.questions.size(), 2u);
    // Agreeing runs the removal at once, without a frame. It also disables the plug-in, which is
    // counted in disabler.calls.
    shown.answers[1](true);
    EXPECT_EQ(aircraft.read("panel.txt"), "own panel\n");
    EXPECT_FALSE(adapter->is_product_installed());
    EXPECT_EQ(disabler.calls, 1);
    EXPECT_EQ(shown.messages.back().lines[0], "ZYR Was removed succesfully.");
    adapter->on_disable();
    // The removal clears installwarned too, although it was 1 before, so the next flight shows its
    // hint again.
    EXPECT_EQ(status_file(), (std::map<std::string, std::string>{{"installed", "0"}, {"installwarned", "0"}}));

    adapter = enable();
    // The packaged file still says installed=1. The saved status is read first and wins; otherwise
    // the removed package would count as installed again.
    EXPECT_FALSE(adapter->is_product_installed());
    frame(*adapter);
    EXPECT_EQ(shown.messages.size(), 1u);
}

TEST_F(XPlaneSetupAdapterTest, DisableDropsAnUnansweredQuestion)
{
    aircraft.write(XPlaneSetupAdapter::mPackagedStatusFile, "installed=1\n");
    auto adapter = enable();
    adapter->uninstall(configuration);
    ASSERT_EQ(shown.answers.size(), 1u);
    // The stored answer belongs to this adapter, so it is withdrawn when the flight ends. Answered
    // later, it would start a removal for an aircraft that is no longer loaded.
    adapter->on_disable();
    EXPECT_TRUE(shown.answers.empty());
}

TEST_F(XPlaneSetupAdapterTest, FailedRemovalKeepsTheStatus)
{
    write_commands();
    aircraft.write(XPlaneSetupAdapter::mPackagedStatusFile, "installed=1\n");
    // Two ways to fail: a list with a refused path, and no list at all. The second pass starts
    // from the status that the first one saved.
    for (const bool command_file : {true, false}) {
        if (command_file) {
            aircraft.write("plugins/ZYR/data/installation/install.cfg", "act.0=copy\nact.0.src=../x\nact.0.dest=y\n");
        } else {
            ::unlink(aircraft.path("plugins/ZYR/data/installation/install.cfg").c_str());
        }
        auto adapter = enable();
        adapter->uninstall(configuration);
        ASSERT_FALSE(shown.answers.empty());
        shown.answers.back()(true);
        EXPECT_EQ(shown.messages.back().lines[0], "ZYR was not removed.");
        EXPECT_TRUE(adapter->is_product_installed());
        // The plug-in must stay enabled after a failed removal, because its files are still in use
        // and the user may try again.
        EXPECT_EQ(disabler.calls, 0);
        adapter->on_disable();
        EXPECT_EQ(status_file().at("installed"), "1");
    }
}

TEST_F(XPlaneSetupAdapterTest, FailedUpdateSaysSoAndKeepsTheStatus)
{
    // The rows are a missing source, a destination with an absolute path, no command file, and a
    // package that is not installed. In the last one update() does nothing: no box, even though
    // its list would fail too.
    const struct {
        const char* commands;
        const char* status;
        bool shown;
        const char* log;
    } cases[] = {
        {"act.0=copy\nact.0.src=missing.txt\nact.0.dest=panel.txt\n", "installed=1\n", true, "Installation error!"},
        {"act.0=copy\nact.0.src=panel.txt\nact.0.dest=/etc/zyr-victim\n", "installed=1\n", true,
         "act.0.dest (absolute path)"},
        {nullptr, "installed=1\n", true, "ZYR Installation: Cannot open file "},
        {"act.0=copy\nact.0.src=missing.txt\nact.0.dest=panel.txt\n", "installed=0\n", false, ""},
    };
    for (const auto& c : cases) {
        aircraft.write("panel.txt", "own panel\n");
        ::unlink(aircraft.path("plugins/ZYR/data/installation/install.cfg").c_str());
        ::unlink(aircraft.path(XPlaneSetupAdapter::mStatusFile).c_str());
        if (c.commands != nullptr) {
            aircraft.write("plugins/ZYR/data/installation/install.cfg", c.commands);
        }
        aircraft.write(XPlaneSetupAdapter::mPackagedStatusFile, c.status);
        auto adapter = enable();
        const bool installed = adapter->is_product_installed();
        // Cleared after enable(), so that the text looked for must come from the update itself.
        log.clear();
        adapter->update(configuration);
        EXPECT_EQ(adapter->is_product_installed(), installed);
        EXPECT_TRUE(log.contains(c.log)) << log.text();
        EXPECT_EQ(aircraft.read("panel.txt"), "own panel\n");
        ASSERT_EQ(shown.messages.size(), c.shown ? 1u : 0u) << c.log;
        if (c.shown) {
            EXPECT_EQ(shown.messages[0].title, "Quorvane - Tavermond");
            const std::vector<std::string>& lines = shown.messages[0].lines;
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[0], "ZYR was unable to update.");
            EXPECT_EQ(lines[1], "Make sure you installed the package correctly.");
            // rfind() with position 0 can match at the start only, so this asks whether the line
            // begins with the text.
            EXPECT_EQ(lines[2].rfind("Please take a look to the ZYR FAQs at ", 0), 0u) << lines[2];
            EXPECT_EQ(shown.messages[0].height, 120);
        }
        adapter->on_disable();
        EXPECT_EQ(status_file().at("installed"), installed ? "1" : "0");
    }
    // The absolute destination in the table must not have been created.
    EXPECT_NE(::access("/etc/zyr-victim", F_OK), 0);
}

// Removal and update read the command file as strictly as the installation: a list that
// is damaged or does not read undoes nothing, and the package stays installed.
TEST_F(XPlaneSetupAdapterTest, DamagedCommandFileIsNeitherRemovedNorUpdated)
{
    const std::string commands = aircraft.path(XPlaneSetupAdapter::mCommandFile);
    const std::string both = "act.0=copy\nact.0.src=plugins/ZYR/data/installation/files/panel.txt\n"
                             "act.0.dest=panel.txt\nact.1=copy\n"
                             "act.1.src=plugins/ZYR/data/installation/files/gauge.txt\nact.1.dest=gauge.txt\n";
    const auto write = [&](const std::string& text) { aircraft.write(XPlaneSetupAdapter::mCommandFile, text); };
    // make() puts the damage in place. It runs after a real installation, so there is something
    // that a wrong removal could undo.
    struct Damage {
        const char* name;
        std::function<void()> make;
        // What the log says after "nothing was removed" and "nothing was updated"; empty: unreadable.
        std::string fault;
    };
    std::vector<Damage> damages = {
        // Skipped, this line would leave a list of the first command alone.
        {"unreadable line", [&] { write(std::string(both).replace(both.find("act.1=copy"), 10, "act.1 copy")); },
         ", the command file is damaged: " + commands + ", line 4\n"},
        {"line number",
         [&] { write(both + "act.2=replaceline\nact.2.src=panel.txt\nact.2.rpl.0.from=inf\nact.2.rpl.0.to=1\n"); },
         ", the command file is damaged: " + commands + ", line 7\n"},
    };
    for (const auto& unreadable : unreadable_command_files()) {
        damages.push_back({unreadable.first, unreadable.second, ""});
    }
    const std::string unreadable_line = "ZYR Installation: " + commands + " is there but cannot be read\n";
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Comes before anything is written to this path: the previous pass may have left a folder,
        // which cannot be written as a file, or a FIFO, where opening for writing can wait for a
        // reader.
        remove_command_file();
        // Without a saved status the packaged one is read, which says installed. The old backups
        // go too, so that this pass makes its own from the files written below.
        for (const char* file : {XPlaneSetupAdapter::mStatusFile, "panel.txt.backup", "gauge.txt.backup"}) {
            ::unlink(aircraft.path(file).c_str());
        }
        aircraft.write("panel.txt", "own panel\n");
        aircraft.write("gauge.txt", "own gauge\n");
        aircraft.write("plugins/ZYR/data/installation/files/panel.txt", "package panel\n");
        aircraft.write("plugins/ZYR/data/installation/files/gauge.txt", "package gauge\n");
        aircraft.write(XPlaneSetupAdapter::mPackagedStatusFile, "installed=1\ninstallwarned=1\n");
        write(both);
        auto adapter = enable();
        // Used to install for real: the status already says installed, so a call of install()
        // would be ignored.
        adapter->update(configuration);
        ASSERT_EQ(aircraft.read("gauge.txt"), "package gauge\n") << log.text();

        damage.make();
        // Taken after the damage, so it holds the installed files, their backups and the damaged
        // command file. Both the removal and the update must leave all of it alone.
        const auto installed = aircraft.snapshot();
        log.clear();
        adapter->uninstall(configuration);
        ASSERT_FALSE(shown.answers.empty());
        shown.answers.back()(true);
        EXPECT_EQ(shown.messages.back().lines[0], "ZYR was not removed.");
        EXPECT_EQ(aircraft.snapshot(), installed);
        EXPECT_TRUE(adapter->is_product_installed());
        EXPECT_EQ(disabler.calls, 0);
        // A list that was read but is faulty is logged with what was not done and the line. One
        // that could not be read has a single message, the same for removal and update.
        EXPECT_TRUE(log.contains(damage.fault.empty() ? unreadable_line
                                                      : "ZYR Installation: nothing was removed" + damage.fault))
            << log.text();

        log.clear();
        adapter->update(configuration);
        EXPECT_EQ(shown.messages.back().lines[0], "ZYR was unable to update.");
        EXPECT_EQ(aircraft.snapshot(), installed);
        EXPECT_TRUE(log.contains(damage.fault.empty() ? unreadable_line
                                                      : "ZYR Installation: nothing was updated" + damage.fault))
            << log.text();
        adapter->on_disable();
        EXPECT_EQ(status_file().at("installed"), "1");
    }
}

TEST_F(XPlaneSetupAdapterTest, ExperimentalFlightModelNeedsSupport)
{
    auto adapter = enable();
    // Only the value 1 without support is turned down. The values 0 and 2 pass although supported
    // is false, so the check must not treat every value other than 0 as experimental.
    const struct {
        double fm;
        bool supported;
        bool ready;
    } cases[] = {{0, false, true}, {2, false, true}, {1, true, true}, {1, false, false}};
    for (const auto& c : cases) {
        sim.set_value(operation_prefs_using_experimental_fm, c.fm);
        configuration.fm_supported = c.supported;
        const std::size_t before = shown.flight_model.size();
        EXPECT_EQ(adapter->on_airplane_configuration_ready(configuration), c.ready);
        // The box appears exactly when the answer is no; the accepted rows add nothing.
        EXPECT_EQ(shown.flight_model.size(), before + (c.ready ? 0 : 1));
    }
    const InstallerNotice& box = shown.flight_model.back();
    EXPECT_EQ(box.width, 600);
    EXPECT_EQ(box.height, 130);
    EXPECT_FALSE(box.vr);
    EXPECT_EQ(box.lines.size(), 4u);
}

TEST_F(XPlaneSetupAdapterTest, BoxesFollowTheVrFlag)
{
    // Set before the adapter is made. The flag must reach the vr field of the notice, from which
    // the box learns where to appear.
    sim.set_value(graphics_vr_enabled, 1);
    auto adapter = enable();
    frame(*adapter);
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_TRUE(shown.messages[0].vr);
}

// Paths and replacement texts are texts, whatever number they begin with (inf, nan).
TEST_F(XPlaneSetupAdapterTest, CommandTextsThatBeginLikeNumbersAreReadAsWritten)
{
    // The file holds replacement texts enciphered: these are the lines they stand for.
    std::string find = "Nancy line";
    std::string replace = "Infinity line";
    // Applies the decoding that the installer applies to the command file's texts. From here on
    // find and replace hold what the installer will search for and write, so the aircraft's file
    // is made from find.
    Helpers::decode_string(find);
    Helpers::decode_string(replace);
    aircraft.write("info/readme.txt", find + "\n");
    aircraft.write("infinity.snd", "BEGIN_SOUND_ATTACHMENT\n\tEVENT_NAME nanny\nEND_SOUND_ATTACHMENT\n");
    // The first command copies readme.txt to Infinity.acf, the second replaces the text in that
    // copy, and the third comments out the sound attachment whose event name is nanny. Each has a
    // path or text that begins like a number.
    aircraft.write("plugins/ZYR/data/installation/install.cfg",
                   "act.0=copy\nact.0.src=info/readme.txt\nact.0.dest=Infinity.acf\n"
                   "act.1=replacetext\nact.1.src=Infinity.acf\nact.1.rpl.0.f=Nancy line\n"
                   "act.1.rpl.0.c=Infinity line\n"
                   "act.2=snd\nact.2.src=infinity.snd\nact.2.0.id=nanny\nact.2.0.commented=1\n");
    auto adapter = enable();
    adapter->install(configuration);
    frame(*adapter, 1.0);
    ASSERT_FALSE(shown.messages.empty()) << log.text();
    EXPECT_EQ(shown.messages.back().lines[0], "Installation completed!") << log.text();
    EXPECT_TRUE(adapter->is_product_installed());
    EXPECT_EQ(aircraft.read("Infinity.acf"), replace + "\n");
    // The replacement was made in the copy, so its source still holds the old text.
    EXPECT_EQ(aircraft.read("info/readme.txt"), find + "\n");
    // Commenting out puts a # before every line of the block, ahead of the tab as well.
    EXPECT_EQ(aircraft.read("infinity.snd"), "#BEGIN_SOUND_ATTACHMENT\n#\tEVENT_NAME nanny\n#END_SOUND_ATTACHMENT\n");
}

} // namespace
} // namespace ZYR
