/*
 * Runs the manager through whole sessions against the fixture's fake host and checks what a user
 * would be left with: the files on disk, the notices, the menu, the log and the aircraft's state.
 * Most tests follow the same path: prepare files or fixture fields, enable, let an update load the
 * state, change the wear of the one test part, save or disable, then read the files back with a
 * container of their own. The wear stands for the whole flight, with 1.0 as the value of an
 * aircraft as built, so other numbers are chosen to show which file a state came from. Several
 * tests rebuild the manager to begin another session on the same folder.
 */
#include "ManagerFixture.h"
#include "SavedState.h"

#include "core/CyphredFileDataContainer.h"
#include "core/FileDataContainer.h"
#include "core/system/ScrambleKeys.h"
#include "economy/EconomyRecords.h"
#include "economy/EconomySystem.h"
#include "economy/IBank.h"
#include "economy/Menu.h"
#include "economy/StandaloneBank.h"
#include "economy/XCPLPBank.h"

namespace ZYR::ManagerTest {
namespace {

using Testing::TestAircraft;

class SystemManagerTest : public ManagerFixture
{};

TEST_F(SystemManagerTest, WithoutAPackageItLogsAndStaysInert)
{
    // The manager already exists at this point; the product counts because it is not settled
    // before the enable.
    setup.product = PRODUCT_NONE;
    manager->on_enable();
    EXPECT_EQ(logger.count("Cannot find a configuration for the current aircraft. I'm disabling ZYR.\n"), 1);
    EXPECT_TRUE(manager->is_disable_requested());
    EXPECT_EQ(created, 0);
    EXPECT_EQ(manager->get_menu(), nullptr);
    EXPECT_TRUE(menus.labels.empty());
    fly(5);
    // Ten updates have run since the refusal, and none may reach the installer.
    EXPECT_EQ(setup.actions, 0);
    manager->on_disable();
    EXPECT_FALSE(ZYRTest::exists(files.settings("settings.prf")));
}

TEST_F(SystemManagerTest, AnUnsupportedVariantShowsTheNoticeAndLeaksNothing)
{
    for (const char* reason : {"", "Only the 1.2 version"}) {
        make_manager();
        // Set after make_manager and still in time, since the aircraft is built during the enable
        // and takes these fields then.
        supported = false;
        unsupported_reason = reason;
        manager->on_enable();
        ASSERT_NE(last_box, nullptr);
        std::vector<std::string> expected = {"The current airplane is not supported by this ZYR package."};
        // An empty reason must add no blank line: the first pass expects one line in the box, the
        // second two.
        if (reason[0] != '\0') {
            expected.push_back(reason);
        }
        EXPECT_EQ(last_box->get_lines(), expected);
        EXPECT_EQ(last_box->get_caption(), "Understood");
        EXPECT_TRUE(last_box->is_shown());
        EXPECT_TRUE(manager->is_disable_requested());
        EXPECT_EQ(manager->get_menu(), nullptr);
        EXPECT_EQ(manager->get_configuration(), nullptr);
        // The refused aircraft is hidden from get_configuration but still alive, and it is the
        // disable that must delete it. Counting live objects catches both a leak and an early
        // deletion.
        EXPECT_EQ(TestAircraft::live, 1);
        manager->on_disable();
        EXPECT_EQ(TestAircraft::live, 0);
    }
}

TEST_F(SystemManagerTest, AnInstalledPackageWithoutADefinitionStaysInert)
{
    no_definition = true;
    make_manager();
    manager->on_enable();
    // This message differs from the one for an unknown product: here the setup names a product,
    // but the factory returns no aircraft for it.
    EXPECT_EQ(logger.count("Cannot find a configuration for the current airplane\n"), 1);
    EXPECT_EQ(manager->get_configuration(), nullptr);
    EXPECT_EQ(manager->get_menu(), nullptr);
    EXPECT_TRUE(menus.labels.empty());
    // Neither menu nor data may be left behind, as both would refer to an aircraft that was never
    // built.
    EXPECT_TRUE(publisher.ints.empty());
    fly(5);
    EXPECT_EQ(setup.actions, 0);
    manager->on_disable();
    EXPECT_FALSE(ZYRTest::exists(files.settings("settings.prf")));
}

TEST_F(SystemManagerTest, AnAircraftTheSetupRefusesIsBuiltThenTornDownAtTheNextUpdate)
{
    setup.ready = false;
    manager->on_enable();
    EXPECT_TRUE(manager->is_disable_requested());
    // The rest of the enable goes on.
    ASSERT_NE(manager->get_configuration(), nullptr);
    EXPECT_NE(manager->get_menu(), nullptr);
    EXPECT_FALSE(publisher.ints.empty());
    // The teardown waits for this update. Until then the configuration, the menu and the published
    // data are all still there, as checked above.
    manager->update(0.1f);
    EXPECT_EQ(manager->get_configuration(), nullptr);
    EXPECT_EQ(manager->get_menu(), nullptr);
    EXPECT_TRUE(publisher.ints.empty());
    EXPECT_EQ(TestAircraft::live, 0);
    // Nothing had been loaded, so nothing is written over the files.
    manager->on_disable();
    EXPECT_FALSE(ZYRTest::exists(files.state("status.prf")));
    EXPECT_FALSE(ZYRTest::exists(files.state("status_manager.prf")));
}

TEST_F(SystemManagerTest, ANotInstalledPackageOffersOnlyTheInstallAndKeepsTheConfigurationAside)
{
    // Only the installed flag differs from a normal start, so the aircraft is built and found
    // supported, yet kept out of get_configuration.
    setup.installed = false;
    manager->on_enable();
    EXPECT_EQ(manager->get_configuration(), nullptr);
    ASSERT_NE(manager->get_menu(), nullptr);
    EXPECT_EQ(menus.labels, (std::vector<std::string>{"Tavermond - ZYR", "Enable package"}));
    // Index 1 is "Enable package"; index 0 belongs to the menu itself and holds an empty action.
    menus.actions[1]();
    EXPECT_EQ(setup.installs, 1);
    fly(2);
    EXPECT_GT(setup.actions, 0);
    // The aircraft is reached through last_aircraft because the manager does not give it out. It
    // exists but receives no updates, while the setup's actions do go on.
    EXPECT_EQ(last_aircraft->updates, 0);
    // Installed meanwhile: still no configuration until the next enable.
    setup.installed = true;
    fly(2);
    EXPECT_EQ(last_aircraft->updates, 0);
    manager->on_disable();
    EXPECT_EQ(TestAircraft::live, 0);
    // The host keeps the item; it reaches no deleted menu.
    menus.actions[1]();
    EXPECT_EQ(setup.installs, 1);
}

TEST_F(SystemManagerTest, TheFirstPassWaitsForAnUnpausedSimAndTheLoadDelay)
{
    load_wait = 1.0f;
    make_manager();
    manager->on_enable();
    // Enabling the aircraft does not wait for the load: its own on_enable has run before the first
    // update.
    EXPECT_EQ(last_aircraft->calls.find("on_enable;") != std::string::npos, true);
    sim.set_paused(true);
    // Sixty paused frames must neither load the state nor use up the wait, or the count below
    // would come out short.
    fly(30);
    EXPECT_FALSE(manager->is_state_loaded());
    sim.set_paused(false);
    // 1 s of unpaused frames of 0.25 s: four frames wait, the fifth loads.
    for (int frame = 0; frame < 4; ++frame) {
        // The frames call update directly and leave the simulator's clock alone, so the wait has
        // to run on the dt passed in. 0.25 is exact in binary, so four frames add up to 1 s
        // without rounding.
        manager->update(0.25f);
        EXPECT_FALSE(manager->is_state_loaded()) << frame;
    }
    manager->update(0.25f);
    EXPECT_TRUE(manager->is_state_loaded());
    // The frame that loads also updates the aircraft; the frames that waited did not.
    EXPECT_EQ(aircraft()->updates, 1);
    // The wait is the session's: enabled again, the first unpaused update loads.
    manager->on_disable();
    manager->on_enable();
    EXPECT_FALSE(manager->is_state_loaded());
    manager->update(0.25f);
    EXPECT_TRUE(manager->is_state_loaded());
}

TEST_F(SystemManagerTest, TheInstallerIsReappliedOnceWhenTheBuildChanges)
{
    struct Case {
        unsigned int build;
        bool installable;
        const char* settings; // nullptr: no settings file
        int updates;
    };
    // In order: no record of an earlier build, the same build, an older build, no build number,
    // and an aircraft that cannot be installed. Only the first and third call for a new
    // installation.
    const Case cases[] = {
        {5, true, nullptr, 1},
        {5, true, "currentversion=5\n", 0},
        {5, true, "currentversion=4\n", 1},
        {0, true, nullptr, 0},
        {5, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        // The cases share one path, so the file of the case before must go: the fourth expects
        // none and would otherwise find what the third left.
        std::remove(files.settings("settings.prf").c_str());
        if (c.settings != nullptr) {
            ZYRTest::write_file(files.settings("settings.prf"), c.settings);
        }
        setup.updates = 0;
        build_number = c.build;
        make_manager();
        manager->on_enable();
        // The aircraft exists only from the enable on, and the installer is reapplied in the
        // updates that follow, so this is the place to set the flag.
        aircraft()->installable = c.installable;
        // Two frames, so an installer run at each update would count 2 instead of 1.
        fly(1);
        EXPECT_EQ(setup.updates, c.updates) << c.build << c.installable;
        if (c.installable) {
            // Whether or not the installer ran, the stored number ends up as the current one,
            // which keeps the next session from running it again.
            EXPECT_EQ(manager->get_stored_build_number(), c.build);
        }
        manager->on_disable();
    }
}

TEST_F(SystemManagerTest, AutosaveBelow61KnotsOnceAMinute)
{
    enable_and_load();
    const std::string status = files.state("status.prf");
    struct Step {
        int knots;
        double seconds;
        bool saved;
    };
    // Enabled at 100 s: the first save comes after 60 s at low speed.
    const Step steps[] = {
        {60, 59.0, false}, {60, 2.0, true}, {60, 30.0, false}, {61, 100.0, false}, {60, 0.5, true}, {60, 30.0, false},
    };
    for (const Step& step : steps) {
        // Removed before each step, so a file found afterwards was written during that step.
        std::remove(status.c_str());
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, step.knots);
        fly(step.seconds);
        EXPECT_EQ(ZYRTest::exists(status), step.saved) << step.knots << " kt for " << step.seconds << " s";
    }
    EXPECT_TRUE(ZYRTest::exists(files.settings("settings.prf")));
    EXPECT_TRUE(ZYRTest::exists(files.state("status_manager.prf")));
}

TEST_F(SystemManagerTest, EachEconomyWritesItsFilesWhereAndAsTheyBelong)
{
    struct Case {
        EconomySystemType type;
        const char* aircraft_file;
        const char* economy_file; // nullptr: none
        bool scrambled;
        // Used only where scrambled is true; the key in the plain rows has no effect.
        ScrambleKeyId key;
    };
    const Case cases[] = {
        {ECONOMY_NONE, "status.prf", nullptr, false, ScrambleKeyId::standalone_economy},
        {ECONOMY_STANDALONE, "status_defaulteconomy.prf", "default_economy.prf", true,
         ScrambleKeyId::standalone_economy},
        {ECONOMY_FSECONOMY, "status_fseconomy.prf", "fseconomy.prf", true, ScrambleKeyId::fseconomy},
        {ECONOMY_XCPLP, "status.prf", "xcplp.prf", false, ScrambleKeyId::standalone_economy},
    };
    // Switching to ECONOMY_XCPLP is refused unless this plug-in is found, so the last case needs
    // it.
    plugins.signatures.push_back(XCPLPBank::get_xcplp_signature());
    enable_and_load();
    for (const Case& c : cases) {
        ASSERT_TRUE(manager->set_economy_system_type(c.type));
        // Set after the switch, because switching loads the new economy's own state over the
        // aircraft. Each type gives another number, so a value left by the case before cannot
        // pass.
        aircraft()->part->set_status(0.25f + 0.1f * c.type);
        manager->save_state();

        const std::string aircraft_path = files.state(c.aircraft_file);
        const std::string text = ZYRTest::read_file(aircraft_path);
        ASSERT_FALSE(text.empty()) << aircraft_path;
        // Compared both ways: a scrambled file must begin with this header, and a plain one must
        // not.
        EXPECT_EQ(text.rfind("2\n# File saved on ", 0) == 0, c.scrambled) << aircraft_path;
        std::unique_ptr<FileDataContainer> reader;
        if (c.scrambled) {
            reader = std::make_unique<CyphredFileDataContainer>(ScrambleKeys::get_key(c.key).c_str());
        } else {
            reader = std::make_unique<FileDataContainer>();
        }
        ASSERT_TRUE(reader->load(aircraft_path.c_str()));
        EXPECT_FLOAT_EQ(reader->get_float("testpart.status"), 0.25f + 0.1f * c.type);

        if (c.economy_file != nullptr) {
            const std::string economy_path = files.economy(c.economy_file);
            // The same reader serves both files, so the economy's file must be stored in the same
            // manner and with the same key as the aircraft's.
            ASSERT_TRUE(reader->load(economy_path.c_str())) << economy_path;
            EXPECT_TRUE(reader->has_key(EconomyRecords::KEY_ELAPSED_TIME));
            // Each economy with a file stores its elapsed time there, but only the standalone one
            // keeps the balance in it.
            EXPECT_EQ(reader->has_key(StandaloneBank::KEY_BALANCE), c.type == ECONOMY_STANDALONE);
        }
        // Read with a plain container in each case: the manager must learn the economy's type from
        // this file before it can know which aircraft file to open, and with which key.
        FileDataContainer manager_state;
        ASSERT_TRUE(manager_state.load(files.state("status_manager.prf").c_str()));
        EXPECT_EQ(manager_state.get_int("economysystem.type"), c.type);
    }
}

TEST_F(SystemManagerTest, FirstSavesOfStateFilesAreBackedUpButSettingsAndMenuAreNot)
{
    for (const std::string& path : {files.state("status.prf"), files.state("status_manager.prf"),
                                    files.settings("settings.prf"), files.settings("menudata.prf")}) {
        // The content holds an item. A file without one counts as empty, and an empty file is not
        // copied.
        ZYRTest::write_file(path, "# File saved on then\nsaved=1\n");
    }
    enable_and_load();
    manager->save_state();
    manager->on_disable();
    // Copy 1 must exist for the two state files after the session's saves, and for neither of the
    // others although they were there beforehand too.
    EXPECT_TRUE(ZYRTest::exists(FileBackup::get_backup_name(files.state("status.prf").c_str(), 1)));
    EXPECT_TRUE(ZYRTest::exists(FileBackup::get_backup_name(files.state("status_manager.prf").c_str(), 1)));
    EXPECT_FALSE(ZYRTest::exists(FileBackup::get_backup_name(files.settings("settings.prf").c_str(), 1)));
    EXPECT_FALSE(ZYRTest::exists(FileBackup::get_backup_name(files.settings("menudata.prf").c_str(), 1)));
}

// A state file that is missing, holds no item or is a folder gives the aircraft as built
// with a new serial, and costs neither a copy nor the file itself.
TEST_F(SystemManagerTest, AStateFileNotToBeReadStartsAsBuiltAndKeepsEveryCopyAndTheFile)
{
    enum Kind {
        MISSING,
        CONTENT,
        FOLDER
    };
    // The field loaded is the end of the log line written when the state is read, and line the end
    // of the one written when a save finds nothing worth copying. Both follow the file's path.
    const struct {
        const char* name;
        Kind kind;
        std::string content;
        bool scrambled;
        const char* loaded;
        const char* line;
    } cases[] = {
        {"missing", MISSING, "", false, " was not found. This is ok! I'm loading the default status.\n",
         " is missing: its backup copies are kept as they are"},
        {"0 bytes", CONTENT, "", false, " is empty. I'm loading the default status.\n",
         " is empty: its backup copies are kept as they are"},
        {"NUL bytes", CONTENT, std::string(4096, '\0'), false, " is empty. I'm loading the default status.\n",
         " is empty: its backup copies are kept as they are"},
        {"lines without =", CONTENT, "testpart.status 0.25\ngarbage\n", false,
         " is empty. I'm loading the default status.\n", " is empty: its backup copies are kept as they are"},
        {"a scrambled header alone", CONTENT, "2\n# File saved on Tue Dec 29 10:00:00 2026\n", true,
         " is empty. I'm loading the default status.\n", " is empty: its backup copies are kept as they are"},
        {"a folder", FOLDER, "", false, " cannot be read. I'm loading the default status.\n",
         " is not a regular file: its backup copies are kept as they are"},
    };
    int row = 0;
    for (const auto& c : cases) {
        // Each row gets a livery of its own, so no file or copy from an earlier row can be found
        // by a later one.
        files.livery = "livery" + std::to_string(row++);
        const std::string status = files.state(c.scrambled ? "status_defaulteconomy.prf" : "status.prf");
        if (c.scrambled) {
            // Type 1 is the standalone economy. Without this file the manager would open
            // status.prf and never look at the scrambled one.
            ZYRTest::write_file(files.state("status_manager.prf"), "economysystem.type=1\n");
        }
        const std::unique_ptr<FileDataContainer> reader = ZYRTest::state_file_reader(c.scrambled);
        std::string copies[3];
        for (int copy = 1; copy <= 3; ++copy) {
            // The copies carry a recognisable serial and a wear of 0.5, so an aircraft loaded from
            // one of them would give itself away in the checks below.
            reader->set_string("aircraft.serialnumber", ("COPY" + std::to_string(copy)).c_str());
            reader->set_float("testpart.status", 0.5f);
            const std::string name = FileBackup::get_backup_name(status.c_str(), copy);
            ASSERT_TRUE(reader->save(name.c_str()));
            // The exact bytes are kept for the end, as comparing values would not show that a copy
            // had been rewritten with the same ones.
            copies[copy - 1] = ZYRTest::read_file(name);
        }
        if (c.kind == CONTENT) {
            ZYRTest::write_file(status, c.content);
        } else if (c.kind == FOLDER) {
            ASSERT_EQ(::mkdir(status.c_str(), 0700), 0);
        }
        make_manager();
        // Gives this row a first save of its own, the one at which the manager decides about the
        // copies.
        FileBackup::forget_backups_for_test();
        // The counts below must cover this row alone.
        logger.clear();
        enable_and_load();
        EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 1.0f) << c.name;
        const std::string serial = aircraft()->get_serial_number();
        EXPECT_EQ(serial.find("COPY"), std::string::npos) << c.name;
        EXPECT_EQ(serial.find("///"), std::string::npos) << c.name;
        // Two saves and the one at disable must still give the log line only once. By the second
        // save the path holds a good file, and even that must not push out an older copy.
        for (int save = 0; save < 2; ++save) {
            aircraft()->part->set_status(0.75f);
            manager->save_state();
        }
        manager->on_disable();
        // Lines may still be held back by the log, and counting before they are flushed would miss
        // them.
        Log::flush_pending();
        EXPECT_EQ(logger.count(status + c.loaded), 1) << c.name << "\n" << logger.lines();
        EXPECT_EQ(logger.count(status + c.line), 1) << c.name << "\n" << logger.lines();
        for (int copy = 1; copy <= 3; ++copy) {
            EXPECT_EQ(ZYRTest::read_file(FileBackup::get_backup_name(status.c_str(), copy)), copies[copy - 1])
                << c.name << " copy " << copy;
        }
        struct stat kept {};
        ASSERT_EQ(::stat(status.c_str(), &kept), 0);
        if (c.kind == FOLDER) {
            // The folder must still be a folder: the saves may neither replace nor remove it. In
            // the other rows the flight is stored in the bad file's place.
            EXPECT_TRUE(S_ISDIR(kept.st_mode));
        } else {
            ASSERT_TRUE(reader->load(status.c_str()));
            EXPECT_FLOAT_EQ(reader->get_float("testpart.status"), 0.75f) << c.name;
        }
    }
}

// A state or settings file too big to read is set aside under a name that says so, byte
// for byte, and the day's flight is saved in its place as for a missing file; the user is
// told once, on screen, which files went where. The next day flies on what was saved.
TEST_F(SystemManagerTest, AnOversizedFileIsSetAsideAndTheFlightIsSaved)
{
    const std::string status = files.state("status.prf");
    const std::string settings = files.settings("settings.prf");
    const std::string status_aside = files.state("status_too_big_1.prf");
    const std::string settings_aside = files.settings("settings_too_big_1.prf");
    // A real state, grown past the bound by a long comment.
    const std::string big_status =
        "testpart.status=0.25\n#" + std::string(FileDataContainer::MAX_FILE_BYTES, 'x') + "\naircraft.hobbs=60\n";
    const std::string big_settings =
        "generalsettings.savestatus_on=1\n#" + std::string(FileDataContainer::MAX_FILE_BYTES + 60000, 'y') + "\n";
    ZYRTest::write_file(status, big_status);
    ZYRTest::write_file(settings, big_settings);
    for (int copy = 1; copy <= 3; ++copy) {
        // These copies must come through the session unchanged: once the big file has been moved
        // away, there is nothing at its path to copy.
        ZYRTest::write_file(FileBackup::get_backup_name(status.c_str(), copy), "copy=" + std::to_string(copy) + "\n");
    }

    enable_and_load();
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 1.0f) << "as built";
    ASSERT_NE(last_box, nullptr);
    EXPECT_TRUE(last_box->is_shown());
    // Both files share one box, the settings first and then the state, each followed by its new
    // name.
    EXPECT_EQ(last_box->get_lines(),
              (std::vector<std::string>{
                  "Files of ZYR were too big to read (above 1 MiB). Each is kept as it was, under a new name:",
                  settings, "    kept as " + settings_aside, status, "    kept as " + status_aside,
                  "This flight is saved in a new file in each one's place."}));
    // The factory puts each new box in last_box, so the same pointer at the end means that no
    // second one was asked for.
    const LoggedNoticeBox* shown = last_box;
    aircraft()->part->set_status(0.75f);
    // More than two minutes of flight, to show that neither the frames nor the disable bring the
    // notice back.
    fly(130);
    manager->on_disable();
    Log::flush_pending();
    EXPECT_EQ(last_box, shown) << "told once";
    EXPECT_EQ(ZYRTest::read_file(status_aside), big_status);
    EXPECT_EQ(ZYRTest::read_file(settings_aside), big_settings);
    for (const auto& file :
         {std::make_pair(status, big_status.size()), std::make_pair(settings, big_settings.size())}) {
        const std::string aside = file.first == status ? status_aside : settings_aside;
        // The size in the line is that of the file found, while 1048576 is the limit, so the two
        // files give different lines, each expected once.
        EXPECT_EQ(logger.count(file.first + " is " + std::to_string(file.second) +
                               " bytes, more than the 1048576 a stored file can hold: it is kept as " + aside +
                               ", and a new one is saved in its place\n"),
                  1)
            << logger.lines();
    }
    EXPECT_EQ(logger.count("neither read nor saved over"), 0) << logger.lines();
    FileDataContainer saved;
    ASSERT_TRUE(saved.load(status.c_str()));
    EXPECT_FLOAT_EQ(saved.get_float("testpart.status"), 0.75f);
    ASSERT_TRUE(saved.load(settings.c_str()));
    // The big file did not contain this key, so finding it proves that new settings were written.
    EXPECT_TRUE(saved.has_key("currentversion"));
    for (int copy = 1; copy <= 3; ++copy) {
        EXPECT_EQ(ZYRTest::read_file(FileBackup::get_backup_name(status.c_str(), copy)),
                  "copy=" + std::to_string(copy) + "\n");
    }

    // The next day: the saved flight loads, and a file grown too big again is kept beside the first.
    ZYRTest::write_file(settings, big_settings + "#again\n");
    make_manager();
    FileBackup::forget_backups_for_test();
    // The pointer from the day before would satisfy the check below even if no box had been made.
    last_box = nullptr;
    enable_and_load();
    // 0.75 is the wear saved in the place of the big file, which shows that the new file is a full
    // state and not just a placeholder.
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 0.75f);
    ASSERT_NE(last_box, nullptr);
    EXPECT_EQ(last_box->get_lines(),
              (std::vector<std::string>{
                  "A file of ZYR was too big to read (above 1 MiB). It is kept as it was, under a new name:", settings,
                  "    kept as " + files.settings("settings_too_big_2.prf"),
                  "This flight is saved in a new file in its place."}));
    manager->on_disable();
    // The first file set aside keeps its name and content; the second takes the next free number
    // instead of replacing it.
    EXPECT_EQ(ZYRTest::read_file(settings_aside), big_settings);
    EXPECT_EQ(ZYRTest::read_file(files.settings("settings_too_big_2.prf")), big_settings + "#again\n");
    EXPECT_EQ(ZYRTest::read_file(status_aside), big_status);
}

TEST_F(SystemManagerTest, ANewLiveryStartsAsBuiltWithTheEconomyNoneAndANewSerial)
{
    enable_and_load();
    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_STANDALONE));
    aircraft()->part->set_status(0.5f);
    const std::string serial = aircraft()->get_serial_number();
    manager->save_state();

    // Changing the livery alters only the paths given out from now on. The manager notices nothing
    // until it is told to reload.
    files.livery = "red";
    logger.clear();
    // A reload first saves the flight to the path remembered from the last load, then reads the
    // new one. Were it saved under the new livery, that livery would start with a wear of 0.5
    // instead of 1.0.
    manager->reload_configuration();
    EXPECT_EQ(manager->get_economy_system()->get_type(), ECONOMY_NONE);
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 1.0f);
    // Serial numbers belong to the livery's state file, so a livery without one must get its own.
    EXPECT_NE(aircraft()->get_serial_number(), serial);
    EXPECT_EQ(logger.count(" was not found. This is ok! I'm loading the default status.\n"), 1);
    manager->save_state();
    EXPECT_TRUE(ZYRTest::exists(files.state("status_manager.prf")));
    EXPECT_TRUE(ZYRTest::exists(files.state("status.prf")));

    // Back on the first livery: its own wear, economy and serial.
    files.livery = "default";
    manager->reload_configuration();
    // The economy comes back from this livery's status_manager.prf, and it in turn selects
    // status_defaulteconomy.prf, where the wear and the serial were saved.
    EXPECT_EQ(manager->get_economy_system()->get_type(), ECONOMY_STANDALONE);
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 0.5f);
    EXPECT_EQ(aircraft()->get_serial_number(), serial);
}

TEST_F(SystemManagerTest, AMissingEconomyFileFallsBackToTheAircraftStateFile)
{
    // An older release kept the balance in the aircraft state file.
    ZYRTest::write_file(files.state("status_manager.prf"), "economysystem.type=1\n");
    // Written with the standalone economy's key, the one the manager uses to read this file.
    CyphredFileDataContainer old(ScrambleKeys::get_key(ScrambleKeyId::standalone_economy).c_str());
    old.set_double(StandaloneBank::KEY_BALANCE, 1234.0);
    old.set_double(EconomyRecords::KEY_BEST_FPM, -80.0);
    ASSERT_TRUE(old.save(files.state("status_defaulteconomy.prf").c_str()));
    enable_and_load();
    EXPECT_EQ(manager->get_economy_system()->get_type(), ECONOMY_STANDALONE);
    // default_economy.prf does not exist yet, so both the balance and the record can only have
    // come from the aircraft's file.
    EXPECT_DOUBLE_EQ(manager->get_economy_system()->get_bank()->get_balance(), 1234.0);
    EXPECT_DOUBLE_EQ(manager->get_economy_records()->get_best_fpm(), -80.0);
    // Saved back to the economy's own file only.
    manager->save_state();
    EXPECT_TRUE(ZYRTest::exists(files.economy("default_economy.prf")));
}

// An economy file set aside for its size was there: its economy is not looked for in the
// aircraft state file, and the day's economy is saved in its place.
TEST_F(SystemManagerTest, AnOversizedEconomyFileIsSetAsideAndNotReplacedByTheAircraftState)
{
    ZYRTest::write_file(files.state("status_manager.prf"), "economysystem.type=1\n");
    CyphredFileDataContainer old(ScrambleKeys::get_key(ScrambleKeyId::standalone_economy).c_str());
    old.set_double(StandaloneBank::KEY_BALANCE, 1234.0);
    // A balance of 1234 is ready in the aircraft's file. If the manager treated the big economy
    // file as missing, it would pick this up as in the test before.
    ASSERT_TRUE(old.save(files.state("status_defaulteconomy.prf").c_str()));
    const std::string economy = files.economy("default_economy.prf");
    // One byte over the limit is already too much.
    const std::string big = std::string(FileDataContainer::MAX_FILE_BYTES + 1, '#');
    ZYRTest::write_file(economy, big);
    enable_and_load();
    EXPECT_NE(manager->get_economy_system()->get_bank()->get_balance(), 1234.0);
    EXPECT_EQ(ZYRTest::read_file(files.economy("default_economy_too_big_1.prf")), big);
    ASSERT_NE(last_box, nullptr);
    EXPECT_EQ(last_box->get_lines().at(1), economy);
    manager->save_state();
    CyphredFileDataContainer saved(ScrambleKeys::get_key(ScrambleKeyId::standalone_economy).c_str());
    ASSERT_TRUE(saved.load(economy.c_str()));
    EXPECT_TRUE(saved.has_key(StandaloneBank::KEY_BALANCE));
}

TEST_F(SystemManagerTest, WithSaveStatusOffOnlyManagerSettingsAndMenuPersist)
{
    manager->on_enable();
    // Placed between the two calls on purpose: the enable reads the settings, and the first update
    // loads the state that this switch is to hold back.
    GeneralSettings::get_instance()->set_setting(SettingsId::savestatus_on, false);
    ZYRTest::write_file(files.state("status.prf"), "testpart.status=0.300000\n");
    manager->update(0.1f);
    // The 0.3 on disk is ignored while the switch is off.
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 1.0f);
    // Removed so that the check after the save can tell whether the save wrote it.
    std::remove(files.state("status.prf").c_str());
    manager->save_state();
    manager->save_settings();
    EXPECT_FALSE(ZYRTest::exists(files.state("status.prf")));
    EXPECT_TRUE(ZYRTest::exists(files.state("status_manager.prf")));
    EXPECT_TRUE(ZYRTest::exists(files.settings("settings.prf")));
    manager->save_menu();
    EXPECT_TRUE(ZYRTest::exists(files.settings("menudata.prf")));
    // The load remembered the path all the same: switched on again, the next save lands there.
    GeneralSettings::get_instance()->set_setting(SettingsId::savestatus_on, true);
    manager->save_state();
    EXPECT_TRUE(ZYRTest::exists(files.state("status.prf")));
}

// Each expected line, in this order, somewhere in the text.
::testing::AssertionResult logs_in_order(const std::string& text, const std::vector<std::string>& lines)
{
    // The search resumes behind the last match, and other text may lie between. In "a b a" the
    // lines a, b, a are found, but b, b are not, since one occurrence cannot serve twice.
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = text.find(line, at);
        if (found == std::string::npos) {
            return ::testing::AssertionFailure() << "missing, or out of order: \"" << line << "\" in\n" << text;
        }
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

TEST_F(SystemManagerTest, TheLifecycleAndTheFilesLogWhatTheyFindAndWhatTheyMiss)
{
    // Nothing on disk yet.
    manager->on_enable();
    manager->update(0.1f);
    const std::string manager_path = files.state("status_manager.prf");
    const std::string status_path = files.state("status.prf");
    // The order matters as much as the words: the settings and the menu come before the manager's
    // state, which comes before the aircraft's, and the economy is last.
    EXPECT_TRUE(logs_in_order(
        logger.text(),
        {
            "Loading the new configuration...\n",
            "Initiating the new configuration...\n",
            "Assigning the new configuration...\n",
            "New configuration has been loaded\n",
            "Cannot load the settings file " + files.settings("settings.prf") + ". This is ok, I can deal with it.\n",
            "Cannot load the Menu file " + files.settings("menudata.prf") + ". This is ok, I can deal with it.\n",
            "Looking for " + manager_path + "\n",
            "Looking for " + status_path + "\n",
            status_path + " was not found. This is ok! I'm loading the default status.\n",
            "The configuration is loading the status...\n",
            "Checking economy system\n",
            "Nothing to load in the Economy system at the moment\n",
        }));
    manager->on_disable();
    Log::flush_pending();
    // A first flight has nothing earlier to keep, and says so rather than that a file is missing.
    EXPECT_EQ(logger.count(status_path + " does not exist yet: there is no earlier state to keep\n"), 1)
        << logger.lines();
    // Looks for this wording anywhere in the log, so the manager's other files may not be reported
    // as missing either.
    EXPECT_EQ(logger.count("is missing"), 0) << logger.lines();

    // Each economy found in the manager state reads its own files.
    struct Case {
        int type;
        const char* status;
        const char* name;
    };
    const Case cases[] = {
        {1, "status_defaulteconomy.prf", "standalone economy"},
        {2, "status_fseconomy.prf", "FSEconomy"},
        {3, "status.prf", "X-CPL-P"},
    };
    for (const Case& c : cases) {
        // Written afresh for each case, over whatever the session before has saved. X-CPL-P is
        // taken from the file here although no such plug-in is known, unlike a switch made by the
        // user.
        ZYRTest::write_file(files.state("status_manager.prf"), "economysystem.type=" + std::to_string(c.type) + "\n");
        make_manager();
        manager->on_enable();
        manager->update(0.1f);
        // Creates the aircraft's file for this economy, so the reload has something to find and
        // reports it as read.
        manager->save_state();
        // Drops the lines of the enable and the save; what follows is checked on the reload alone.
        logger.clear();
        manager->reload_configuration();
        const std::string path = files.state(c.status);
        EXPECT_TRUE(logs_in_order(logger.text(),
                                  {
                                      "The manager status file " + manager_path + " has been read\n",
                                      "The manager is loading the economy...\n",
                                      "Looking for " + path + "\n",
                                      "The aircraft status file " + path + " has been read\n",
                                      "Checking economy system\n",
                                      std::string("Loading ") + c.name + " system\n",
                                      std::string("Finished loading ") + c.name + " system\n",
                                  }))
            << c.type;
        manager->on_disable();
    }

    // Paths the files adapter cannot give: nothing is written, and each save says so.
    files.root = std::string(ISimFilesAdapter::PATH_SIZE, 'x');
    make_manager();
    logger.clear();
    manager->on_enable();
    manager->update(0.1f);
    manager->on_disable();
    EXPECT_TRUE(logs_in_order(logger.text(),
                              {
                                  "Unknown path used to save the settings\n",
                                  "Unable to save the manager state to an unknown path\n",
                                  "Unknown path used to save the menu\n",
                              }));
    // Counted rather than only found, so that a session without a usable path does not repeat the
    // complaint.
    EXPECT_EQ(logger.count("Unable to save the aircraft state to an unknown path\n"), 1);

    logger.clear();
    make_manager();
    // Called before any enable, so there is no configuration: the load must log this and return.
    manager->load_manager_state();
    EXPECT_EQ(logger.count("Cannot load the manager state. Null configuration.\n"), 1);
}

TEST_F(SystemManagerTest, AnAirportBeforeTheFirstUpdateDoesNotChangeTheAsBuiltState)
{
    ZYRTest::write_file(files.state("status.prf"), "testpart.status=0.300000\n");
    manager->on_enable();
    // Loads the state before the first update has run, as can happen when the host reports an
    // airport early.
    manager->load_state();
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 0.3f);
    manager->update(0.1f);
    files.livery = "new";
    // The new livery has no file and falls back to the state as built. Had that been recorded only
    // after the early load, it would hold 0.3, and each new livery would start worn.
    manager->reload_configuration();
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 1.0f);
}

TEST_F(SystemManagerTest, SwitchingEconomies)
{
    enable_and_load();
    aircraft()->part->set_status(0.4f);
    // The career plug-in is not there: nothing changes, nothing is written.
    EXPECT_FALSE(manager->set_economy_system_type(ECONOMY_XCPLP));
    // The refusal must leave the economy in use untouched, and it must come before any save, hence
    // no file yet.
    EXPECT_EQ(manager->get_economy_system()->get_type(), ECONOMY_NONE);
    EXPECT_FALSE(ZYRTest::exists(files.state("status.prf")));

    // The state of the economy left is saved, the new one's loaded.
    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_STANDALONE));
    EXPECT_TRUE(ZYRTest::exists(files.state("status.prf")));
    // The standalone economy has no file yet, so it starts as built rather than taking over the
    // 0.4 of the one just left.
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 1.0f);
    aircraft()->part->set_status(0.7f);
    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_NONE));
    // Each economy has its own wear: 0.4 without one and 0.7 with the standalone one. Going back
    // and forth brings each back, which needs the save before the load at each switch.
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 0.4f);
    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_STANDALONE));
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 0.7f);

    // FSEconomy's bank is not refreshed on the switch; X-CPL-Pilot's is.
    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_FSECONOMY));
    EXPECT_STREQ(manager->get_economy_system()->get_bank()->get_error(), "");
    plugins.signatures.push_back(XCPLPBank::get_xcplp_signature());
    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_XCPLP));
    // The plug-in is found but does nothing with messages, so a refreshed bank ends with an error.
    // The empty error above shows that FSEconomy's bank was not asked.
    EXPECT_STRNE(manager->get_economy_system()->get_bank()->get_error(), "");
}

TEST_F(SystemManagerTest, ResettingTheEconomyStartsAfreshAndRepairs)
{
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    enable_and_load();
    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_STANDALONE));
    EconomySystem* old = manager->get_economy_system();
    // Moves the balance away from its starting value, so the 10000 expected after the reset means
    // a new bank.
    ASSERT_TRUE(old->get_bank()->withdraw(2500.0, "test"));
    aircraft()->part->set_status(0.2f);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    // With an engine running and 100 kt the elapsed time counts up. That speed is also above the
    // limit for the autosave.
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 100);
    fly(10);
    // Twenty frames of 0.5 s make 10 s; the margin leaves room for a frame that is not counted.
    EXPECT_GT(manager->get_economy_records()->get_elapsed_time_s(), 9.0);
    const double record = manager->get_economy_records()->get_record_time_s();

    manager->reset_economy_system();
    // Fetched anew, because the reset replaces the economy and the pointer in old must not be used
    // after it.
    EconomySystem* fresh = manager->get_economy_system();
    EXPECT_EQ(fresh->get_type(), ECONOMY_STANDALONE);
    EXPECT_DOUBLE_EQ(fresh->get_bank()->get_balance(), 10000.0);
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 1.0f);
    EXPECT_EQ(manager->get_economy_records()->get_elapsed_time_s(), 0.0);
    // The elapsed time goes back to zero, but the record survives the reset unchanged, so it is
    // compared with the value read before.
    EXPECT_EQ(manager->get_economy_records()->get_record_time_s(), record);
}

TEST_F(SystemManagerTest, ADisableRequestSavesTheFlightThenTearsDown)
{
    enable_and_load();
    // Something must be published now, or finding it empty after the teardown would prove nothing.
    ASSERT_FALSE(publisher.floats.empty() && publisher.ints.empty());
    aircraft()->part->set_status(0.6f);
    manager->trigger_plugin_disable();
    // Nothing happens until the next update; a reload meanwhile neither saves nor loads.
    manager->reload_configuration();
    EXPECT_FALSE(ZYRTest::exists(files.state("status.prf")));
    // The flight is saved before the aircraft is deleted, since the save takes its values from it.
    // Both happen within this one update.
    manager->update(0.1f);
    FileDataContainer saved;
    ASSERT_TRUE(saved.load(files.state("status.prf").c_str()));
    EXPECT_FLOAT_EQ(saved.get_float("testpart.status"), 0.6f);
    EXPECT_EQ(manager->get_configuration(), nullptr);
    EXPECT_EQ(manager->get_menu(), nullptr);
    EXPECT_TRUE(publisher.ints.empty());
    EXPECT_EQ(TestAircraft::live, 0);

    // With the file gone, a later save would show. Neither another update nor the disable may
    // write one, as there is no aircraft left to save.
    std::remove(files.state("status.prf").c_str());
    manager->update(0.1f);
    manager->on_disable();
    EXPECT_FALSE(ZYRTest::exists(files.state("status.prf")));
}

TEST_F(SystemManagerTest, DisableThenEnableAgainKeepsTheFlight)
{
    enable_and_load();
    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_STANDALONE));
    aircraft()->part->set_status(0.45f);
    aircraft()->set_hobbs_seconds(5000.0);
    GeneralSettings::get_instance()->set_setting(SettingsId::damages_on, false);
    // Saves the flight and deletes the aircraft; the part and hobbs values below can come back
    // only through the files.
    manager->on_disable();
    EXPECT_EQ(TestAircraft::live, 0);
    EXPECT_EQ(publisher.unpublished, 1);

    manager->on_enable();
    // The settings count from the enable on, while the economy and the wear are checked only after
    // the update that loads them.
    EXPECT_FALSE(GeneralSettings::get_instance()->get_setting(SettingsId::damages_on));
    manager->update(0.1f);
    EXPECT_EQ(manager->get_economy_system()->get_type(), ECONOMY_STANDALONE);
    EXPECT_FLOAT_EQ(aircraft()->part->get_status(), 0.45f);
    EXPECT_DOUBLE_EQ(aircraft()->get_hobbs_seconds(), 5000.0);
    EXPECT_EQ(TestAircraft::live, 1);
    // The host shows the menu once, and its entry reaches the new menu.
    EXPECT_EQ(menus.labels, (std::vector<std::string>{"Tavermond - ZYR", "Toggle tow mode", "Disable package"}));
    menus.actions[2]();
    EXPECT_EQ(setup.uninstalls, 1);
}

TEST_F(SystemManagerTest, PublishesTheConfigurationAndItsSurroundings)
{
    // No update follows: the data must be there as soon as the enable returns.
    manager->on_enable();
    for (const char* name :
         {"tavermond/zyr/utils/always_1", "tavermond/zyr/utils/always_0", "tavermond/zyr/walkaround/active",
          "tavermond/zyr/towing/active", "tavermond/zyr/settings/damages_on"}) {
        EXPECT_EQ(publisher.ints.count(name), 1u) << name;
    }
    EXPECT_EQ(publisher.ints["tavermond/zyr/utils/always_1"](), 1);
    GeneralSettings::get_instance()->set_setting(SettingsId::damages_on, false);
    // The getter reads the setting at the moment of the call, so a change shows without publishing
    // again.
    EXPECT_EQ(publisher.ints["tavermond/zyr/settings/damages_on"](), 0);
}

TEST_F(SystemManagerTest, AnswersForTheSetupAndTheWindows)
{
    // The version and the aircraft's id must be answered even before an enable, when there is no
    // aircraft; the id is then an empty string, not null.
    EXPECT_STREQ(manager->get_version(), "4.5.12-h2");
    EXPECT_STREQ(manager->get_fseconomy_aircraft_id(), "");
    manager->set_fseconomy_aircraft_key("ignored");
    manager->on_enable();
    // The key given before the enable had no aircraft to go to. This one does, and it is what
    // comes back.
    manager->set_fseconomy_aircraft_key("ABC");
    EXPECT_STREQ(manager->get_fseconomy_aircraft_id(), "ABC");
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 2);
    // The number follows the engines the simulator reports: two engines give 2.
    EXPECT_EQ(manager->get_maximum_twin_number(), 2);
}

} // namespace
} // namespace ZYR::ManagerTest
