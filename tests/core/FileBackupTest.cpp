#include "core/FileBackup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileTestSupport.h"
#include "LogCapture.h"
#include "SavedState.h"
#include "TempDir.h"
#include "core/CyphredFileDataContainer.h"
#include "core/FileDataContainer.h"
#include "core/system/ScrambleKeys.h"

namespace ZYR {
namespace {

using ZYRTest::exists;
using ZYRTest::read_file;
using ZYRTest::write_file;

// The files of these tests are plain state files.
const FileDataContainer mPlain;

class FileBackupTest : public ::testing::Test
{
protected:
    void SetUp() override { FileBackup::forget_backups_for_test(); }
    void TearDown() override { FileBackup::forget_backups_for_test(); }
    std::string path(const std::string& name) const { return dir.path() + "/" + name; }
    ZYRTest::TempDir dir;
};

TEST_F(FileBackupTest, BackupNames)
{
    struct Case {
        std::string path;
        int copy;
        std::string name;
    };
    const Case cases[] = {
        {"/p/status_fseconomy.prf", 1, "/p/status_fseconomy_backup_1.prf"},
        {"/p/a.b/status.prf", 3, "/p/a.b/status_backup_3.prf"},
        {"/p/file." + std::string(31, 'e'), 2, "/p/file_backup_2." + std::string(31, 'e')},
        {"/p/file." + std::string(32, 'e'), 2, "/p/file." + std::string(32, 'e') + "_backup_2"},
        {".prf", 1, ".prf_backup_1"},
        {"noextension", 1, "noextension_backup_1"},
        {std::string(5000, 'x') + ".prf", 1, std::string(5000, 'x') + "_backup_1.prf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileBackup::get_backup_name(c.path.c_str(), c.copy), c.name) << c.path;
    }
}

// One run: the first save of a path rotates its copies, later ones do not.
void save_in_run(const std::string& file, const std::string& content, int saves_in_run)
{
    FileBackup::forget_backups_for_test();
    for (int i = 0; i < saves_in_run; ++i) {
        FileBackup::backup_if_not(file.c_str(), mPlain);
        ZYRTest::write_file(file, content + (i > 0 ? " again" : ""));
    }
}

TEST_F(FileBackupTest, RotatesThreeCopiesOncePerRun)
{
    const std::string file = path("status.prf");
    const std::string copy[4] = {"", path("status_backup_1.prf"), path("status_backup_2.prf"),
                                 path("status_backup_3.prf")};

    save_in_run(file, "run=1", 2);
    EXPECT_TRUE(FileBackup::was_backed_up(file.c_str()));
    EXPECT_FALSE(exists(copy[1])) << "nothing to copy before the first save";

    save_in_run(file, "run=2", 3);
    EXPECT_EQ(read_file(copy[1]), "run=1 again");
    EXPECT_FALSE(exists(copy[2]));

    save_in_run(file, "run=3", 1);
    save_in_run(file, "run=4", 2);
    EXPECT_EQ(read_file(file), "run=4 again");
    EXPECT_EQ(read_file(copy[1]), "run=3");
    EXPECT_EQ(read_file(copy[2]), "run=2 again");
    EXPECT_EQ(read_file(copy[3]), "run=1 again");
    EXPECT_EQ(ZYRTest::mode_of(copy[1]), 0600u);

    save_in_run(file, "run=5", 1);
    EXPECT_EQ(read_file(copy[3]), "run=2 again") << "the oldest copy drops out";
}

// Without a live file worth a copy the rotation would only drop the oldest copy: a
// missing file, a folder, an oversized file or one that the loader takes no item from
// (the aircraft then starts as built) leaves every copy, and the file, as they are, with
// one line however often it is asked. Only a missing file or one without items counts as
// backed up: a file that later becomes readable gets its copy. A first flight, with no
// copies yet, is told there is nothing earlier to keep.
TEST_F(FileBackupTest, ALiveFileNotWorthACopyKeepsEveryCopy)
{
    enum Kind {
        MISSING,
        FIRST_FLIGHT,
        CONTENT,
        FOLDER,
        OVERSIZED
    };
    const struct {
        const char* name;
        Kind kind;
        std::string content;
        bool scrambled;
        const char* line;
        bool marked;
    } cases[] = {
        {"missing", MISSING, "", false, " is missing: its backup copies are kept as they are", true},
        {"first flight", FIRST_FLIGHT, "", false, " does not exist yet: there is no earlier state to keep", true},
        {"0 bytes", CONTENT, "", false, " is empty: its backup copies are kept as they are", true},
        {"header and comments", CONTENT, "# File saved on Tue Dec 29 10:00:00 2026\n\n#a=1\n", false,
         " is empty: its backup copies are kept as they are", true},
        // What a crash or a disk fault leaves.
        {"NUL bytes", CONTENT, std::string(4096, '\0'), false, " is empty: its backup copies are kept as they are",
         true},
        {"NUL bytes in item lines", CONTENT, std::string("a=1\0\nb\0=2\n", 10), false,
         " is empty: its backup copies are kept as they are", true},
        {"lines without =", CONTENT, "garbage\nmore garbage\n", false,
         " is empty: its backup copies are kept as they are", true},
        {"a scrambled header alone", CONTENT, "2\n# File saved on Tue Dec 29 10:00:00 2026\n", true,
         " is empty: its backup copies are kept as they are", true},
        {"a folder", FOLDER, "", false, " is not a regular file: its backup copies are kept as they are", false},
        {"oversized", OVERSIZED, "", false, " is 104857600 bytes, more than the 1048576 a stored file can hold", false},
    };
    int row = 0;
    for (const auto& c : cases) {
        FileBackup::forget_backups_for_test();
        const std::string file = path("status" + std::to_string(row++) + ".prf");
        const std::unique_ptr<FileDataContainer> reader = ZYRTest::state_file_reader(c.scrambled);
        if (c.kind != FIRST_FLIGHT) {
            for (int copy = 1; copy <= 3; ++copy) {
                write_file(FileBackup::get_backup_name(file.c_str(), copy), "a=" + std::to_string(copy) + "\n");
            }
        }
        if (c.kind == CONTENT) {
            write_file(file, c.content);
            // The loader's own answer for the file, which the backup shares.
            ASSERT_TRUE(reader->load(file.c_str())) << c.name;
            ASSERT_EQ(reader->size(), 0u) << c.name;
        } else if (c.kind == FOLDER) {
            ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
        } else if (c.kind == OVERSIZED) {
            write_file(file, "a=0\n");
            ASSERT_EQ(::truncate(file.c_str(), 100 * 1024 * 1024), 0);
        }
        ZYRTest::LogCapture log;
        for (int save = 0; save < 2; ++save) {
            FileBackup::backup_if_not(file.c_str(), *reader);
        }
        for (int copy = 1; copy <= 3; ++copy) {
            const std::string name = FileBackup::get_backup_name(file.c_str(), copy);
            if (c.kind == FIRST_FLIGHT) {
                EXPECT_FALSE(exists(name)) << c.name;
            } else {
                EXPECT_EQ(read_file(name), "a=" + std::to_string(copy) + "\n") << c.name;
            }
        }
        if (c.kind == CONTENT) {
            EXPECT_EQ(read_file(file), c.content) << c.name;
        }
        EXPECT_EQ(log.count(file + c.line), 1) << c.name << "\n" << log.lines();
        EXPECT_EQ(log.count("is missing"), c.kind == MISSING ? 1 : 0) << c.name << "\n" << log.lines();
        EXPECT_EQ(FileBackup::was_backed_up(file.c_str()), c.marked) << c.name;
        if (c.kind == OVERSIZED) {
            struct stat status {};
            ASSERT_EQ(::stat(file.c_str(), &status), 0);
            EXPECT_EQ(status.st_size, 100 * 1024 * 1024);
        }
    }
}

// A scrambled state file with an item is a state worth a copy.
TEST_F(FileBackupTest, AScrambledStateRotatesWithItsOwnReader)
{
    const std::string file = path("status_defaulteconomy.prf");
    CyphredFileDataContainer state(ScrambleKeys::get_key(ScrambleKeyId::standalone_economy).c_str());
    state.set_int("a", 1);
    ASSERT_TRUE(state.save(file.c_str()));
    FileBackup::backup_if_not(file.c_str(), state);
    EXPECT_EQ(read_file(FileBackup::get_backup_name(file.c_str(), 1)), read_file(file));
}

// A copy that cannot be moved on stops the rotation there: the next copy is not renamed
// over it, no newer copy is made, and one line names the rename. The save goes on.
TEST_F(FileBackupTest, ACopyThatCannotMoveStopsTheRotation)
{
    // A file cannot be renamed over a folder: one stands in copy 3's place from the start,
    // or appears in copy 2's once copy 2 has moved on.
    static std::string gBlocked;
    const struct {
        const char* name;
        int blocked;
        bool from_start;
        const char* copies[3];
    } cases[] = {
        {"copy 2 to 3", 3, true, {"a=1\n", "a=2\n", nullptr}},
        {"copy 1 to 2", 2, false, {"a=1\n", nullptr, "a=2\n"}},
    };
    int row = 0;
    for (const auto& c : cases) {
        FileBackup::forget_backups_for_test();
        const std::string file = path("status" + std::to_string(row++) + ".prf");
        auto copy = [&file](int n) { return FileBackup::get_backup_name(file.c_str(), n); };
        write_file(file, "a=live\n");
        write_file(copy(1), "a=1\n");
        write_file(copy(2), "a=2\n");
        gBlocked = copy(c.blocked);
        if (c.from_start) {
            ASSERT_EQ(::mkdir(gBlocked.c_str(), 0700), 0);
            write_file(gBlocked + "/x", "x");
        } else {
            write_file(copy(3), "a=3\n");
            FileBackup::set_step_observer_for_test([] {
                if (!exists(gBlocked)) {
                    ::mkdir(gBlocked.c_str(), 0700);
                    write_file(gBlocked + "/x", "x");
                }
            });
        }
        ZYRTest::LogCapture log;
        FileBackup::backup_if_not(file.c_str(), mPlain);
        FileBackup::set_step_observer_for_test(nullptr);
        for (int n = 1; n <= 3; ++n) {
            if (c.copies[n - 1] != nullptr) {
                EXPECT_EQ(read_file(copy(n)), c.copies[n - 1]) << c.name << " copy " << n;
            }
        }
        EXPECT_EQ(read_file(gBlocked + "/x"), "x") << c.name;
        EXPECT_EQ(log.count("Cannot rename " + copy(c.blocked - 1) + " to " + gBlocked +
                            " (Is a directory): the backup copies stay as they are from there, and no newer copy is "
                            "made"),
                  1)
            << c.name << "\n" << log.lines();
        EXPECT_EQ(log.count("Cannot"), 1) << c.name << "\n" << log.lines();
        FileDataContainer data;
        data.set_int("a", 2);
        EXPECT_TRUE(data.save(file.c_str())) << c.name;
    }
}

TEST_F(FileBackupTest, AFolderInACopysPlaceMovesOnWithTheRotation)
{
    const std::string file = path("status.prf");
    write_file(file, "a=current");
    // A folder in a copy's place moves on with the rotation.
    ASSERT_EQ(mkdir(path("status_backup_2.prf").c_str(), 0700), 0);
    write_file(path("status_backup_2.prf/x"), "x");
    write_file(path("status_backup_1.prf"), "previous");
    ZYRTest::LogCapture log;
    FileBackup::backup_if_not(file.c_str(), mPlain);
    EXPECT_EQ(read_file(path("status_backup_1.prf")), "a=current");
    EXPECT_TRUE(FileBackup::was_backed_up(file.c_str()));
    FileDataContainer data;
    data.set_int("a", 1);
    EXPECT_TRUE(data.save(file.c_str()));
}

// A FIFO in the file's place is left alone and the path stays unmarked, so the file
// put there later in the run gets its copy before it is saved over.
TEST_F(FileBackupTest, AFileThatBecomesRegularLaterInTheRunGetsItsCopy)
{
    const std::string file = path("status.prf");
    write_file(path("status_backup_1.prf"), "old 1");
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    FileBackup::backup_if_not(file.c_str(), mPlain);
    EXPECT_FALSE(FileBackup::was_backed_up(file.c_str()));
    EXPECT_EQ(read_file(path("status_backup_1.prf")), "old 1");
    ASSERT_EQ(::unlink(file.c_str()), 0);
    write_file(file, "a=current");
    FileBackup::backup_if_not(file.c_str(), mPlain);
    EXPECT_TRUE(FileBackup::was_backed_up(file.c_str()));
    EXPECT_EQ(read_file(path("status_backup_1.prf")), "a=current");
    EXPECT_EQ(read_file(path("status_backup_2.prf")), "old 1");
}

TEST_F(FileBackupTest, PrivateCopyKeepsTheTargetWhenTheSourceIsMissing)
{
    write_file(path("target"), "keep me");
    EXPECT_FALSE(FileBackup::copy_private(path("missing").c_str(), path("target").c_str()));
    EXPECT_EQ(read_file(path("target")), "keep me");
    write_file(path("source"), std::string("a\0b", 3));
    EXPECT_TRUE(FileBackup::copy_private(path("source").c_str(), path("target").c_str()));
    EXPECT_EQ(read_file(path("target")), std::string("a\0b", 3));
    EXPECT_EQ(ZYRTest::mode_of(path("target")), 0600u);
}

// A generation's content: its number and a body, so that a torn copy shows.
std::string generation(int number)
{
    return "gen=" + std::to_string(number) + "\n" + std::string(4096, 'x');
}

// The number of a whole generation; -1 for a missing or torn file.
int generation_of(const std::string& file)
{
    if (!exists(file)) {
        return -1;
    }
    const std::string content = read_file(file);
    const int number = std::atoi(content.c_str() + 4);
    return content == generation(number) ? number : -1;
}

int gStepsBeforeKill = 0;

void kill_at_step()
{
    if (--gStepsBeforeKill == 0) {
        raise(SIGKILL);
    }
}

// A run killed after some steps of its rotation, before its save.
void run_killed_after(const std::string& file, int steps)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        gStepsBeforeKill = steps;
        FileBackup::set_step_observer_for_test(kill_at_step);
        FileBackup::forget_backups_for_test();
        FileBackup::backup_if_not(file.c_str(), mPlain);
        // Fewer steps than asked: the run saves and ends.
        FileDataContainer::write_file(file.c_str(), generation(generation_of(file) + 1));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
}

// Runs killed at any step of their rotation, one after another, leave whole
// copies only, and the next whole run's rotation holds the three generations
// before the live file.
TEST_F(FileBackupTest, KilledRotationsLoseNoGeneration)
{
    const std::string file = path("status.prf");
    const std::string copy[4] = {file, FileBackup::get_backup_name(file.c_str(), 1),
                                 FileBackup::get_backup_name(file.c_str(), 2),
                                 FileBackup::get_backup_name(file.c_str(), 3)};
    // Steps at which the runs before the whole one are killed.
    const std::vector<std::vector<int>> cases = {{1}, {2}, {3}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 1, 1}, {3, 1}};
    for (const std::vector<int>& kills : cases) {
        for (int g = 0; g <= 3; ++g) {
            ASSERT_TRUE(FileDataContainer::write_file(copy[g].c_str(), generation(3 - g)));
        }
        for (int steps : kills) {
            run_killed_after(file, steps);
            for (int g = 1; g <= 3; ++g) {
                EXPECT_TRUE(!exists(copy[g]) || generation_of(copy[g]) >= 0) << copy[g] << " torn";
            }
        }
        const int live = generation_of(file);
        ASSERT_GE(live, 3) << "the live file is whole";
        FileBackup::forget_backups_for_test();
        FileBackup::backup_if_not(file.c_str(), mPlain);
        for (int g = 1; g <= 3; ++g) {
            EXPECT_EQ(generation_of(copy[g]), live - g + 1)
                << "copy " << g << " after kills " << ::testing::PrintToString(kills);
        }
    }
}

} // namespace
} // namespace ZYR
