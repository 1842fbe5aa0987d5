#include "core/FileBackup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "core/FileDataContainer.h"

namespace ZYR {
namespace {

using ZYRTest::exists;
using ZYRTest::read_file;
using ZYRTest::write_file;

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
        FileBackup::backup_if_not(file.c_str());
        ZYRTest::write_file(file, content + (i > 0 ? " again" : ""));
    }
}

TEST_F(FileBackupTest, RotatesThreeCopiesOncePerRun)
{
    const std::string file = path("status.prf");
    const std::string copy[4] = {"", path("status_backup_1.prf"), path("status_backup_2.prf"),
                                 path("status_backup_3.prf")};

    save_in_run(file, "run 1", 2);
    EXPECT_TRUE(FileBackup::was_backed_up(file.c_str()));
    EXPECT_FALSE(exists(copy[1])) << "nothing to copy before the first save";

    save_in_run(file, "run 2", 3);
    EXPECT_EQ(read_file(copy[1]), "run 1 again");
    EXPECT_FALSE(exists(copy[2]));

    save_in_run(file, "run 3", 1);
    save_in_run(file, "run 4", 2);
    EXPECT_EQ(read_file(file), "run 4 again");
    EXPECT_EQ(read_file(copy[1]), "run 3");
    EXPECT_EQ(read_file(copy[2]), "run 2 again");
    EXPECT_EQ(read_file(copy[3]), "run 1 again");
    EXPECT_EQ(ZYRTest::mode_of(copy[1]), 0600u);

    save_in_run(file, "run 5", 1);
    EXPECT_EQ(read_file(copy[3]), "run 2 again") << "the oldest copy drops out";
}

// Without a live file worth a copy the rotation would only drop the oldest copy: a
// missing, empty, oversized file or a folder in its place leaves every copy, and the
// file, as they are, with one line however often it is asked. Only a missing or an
// empty file counts as backed up: a file that later becomes readable gets its copy.
TEST_F(FileBackupTest, ALiveFileNotWorthACopyKeepsEveryCopy)
{
    enum Kind { MISSING, EMPTY, HEADER_ONLY, FOLDER, OVERSIZED };
    const struct {
        Kind kind;
        const char* line;
        bool marked;
    } cases[] = {
        {MISSING, " is missing: its backup copies are kept as they are", true},
        {EMPTY, " is empty: its backup copies are kept as they are", true},
        {HEADER_ONLY, " is empty: its backup copies are kept as they are", true},
        {FOLDER, " is not a regular file: its backup copies are kept as they are", false},
        {OVERSIZED, " is 104857600 bytes, more than the 1048576 a stored file can hold", false},
    };
    for (const auto& c : cases) {
        FileBackup::forget_backups_for_test();
        const std::string file = path("status" + std::to_string(c.kind) + ".prf");
        for (int copy = 1; copy <= 3; ++copy) {
            write_file(FileBackup::get_backup_name(file.c_str(), copy), "a=" + std::to_string(copy) + "\n");
        }
        if (c.kind == EMPTY) {
            write_file(file, "");
        } else if (c.kind == HEADER_ONLY) {
            write_file(file, "# File saved on Tue Dec 29 10:00:00 2026\n\n");
        } else if (c.kind == FOLDER) {
            ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
        } else if (c.kind == OVERSIZED) {
            write_file(file, "a=0\n");
            ASSERT_EQ(::truncate(file.c_str(), 100 * 1024 * 1024), 0);
        }
        ZYRTest::LogCapture log;
        for (int save = 0; save < 2; ++save) {
            FileBackup::backup_if_not(file.c_str());
        }
        for (int copy = 1; copy <= 3; ++copy) {
            EXPECT_EQ(read_file(FileBackup::get_backup_name(file.c_str(), copy)), "a=" + std::to_string(copy) + "\n")
                << c.kind;
        }
        EXPECT_EQ(log.count(file + c.line), 1) << c.kind << "\n" << log.lines();
        EXPECT_EQ(FileBackup::was_backed_up(file.c_str()), c.marked) << c.kind;
        if (c.kind == OVERSIZED) {
            struct stat status {};
            ASSERT_EQ(::stat(file.c_str(), &status), 0);
            EXPECT_EQ(status.st_size, 100 * 1024 * 1024);
        }
    }
}

TEST_F(FileBackupTest, FailedCopiesDoNotStopTheRotation)
{
    const std::string file = path("status.prf");
    write_file(file, "current");
    // A copy that cannot be replaced: a folder stands in its place.
    ASSERT_EQ(mkdir(path("status_backup_2.prf").c_str(), 0700), 0);
    write_file(path("status_backup_2.prf/x"), "x");
    write_file(path("status_backup_1.prf"), "previous");
    ZYRTest::LogCapture log;
    FileBackup::backup_if_not(file.c_str());
    EXPECT_EQ(read_file(path("status_backup_1.prf")), "current");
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
    FileBackup::backup_if_not(file.c_str());
    EXPECT_FALSE(FileBackup::was_backed_up(file.c_str()));
    EXPECT_EQ(read_file(path("status_backup_1.prf")), "old 1");
    ASSERT_EQ(::unlink(file.c_str()), 0);
    write_file(file, "current");
    FileBackup::backup_if_not(file.c_str());
    EXPECT_TRUE(FileBackup::was_backed_up(file.c_str()));
    EXPECT_EQ(read_file(path("status_backup_1.prf")), "current");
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
    return "gen " + std::to_string(number) + "\n" + std::string(4096, 'x');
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
        FileBackup::backup_if_not(file.c_str());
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
        FileBackup::backup_if_not(file.c_str());
        for (int g = 1; g <= 3; ++g) {
            EXPECT_EQ(generation_of(copy[g]), live - g + 1) << "copy " << g << " after kills " << ::testing::PrintToString(kills);
        }
    }
}

} // namespace
} // namespace ZYR
