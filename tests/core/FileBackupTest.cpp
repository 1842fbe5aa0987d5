#include "core/FileBackup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST_F(FileBackupTest, MissingSourceRemovesTheOlderCopy)
{
    const std::string file = path("status.prf");
    write_file(path("status_backup_1.prf"), "old 1");
    write_file(path("status_backup_2.prf"), "old 2");
    FileBackup::backup(file.c_str());
    EXPECT_FALSE(exists(path("status_backup_1.prf")));
    EXPECT_EQ(read_file(path("status_backup_2.prf")), "old 1");
    EXPECT_EQ(read_file(path("status_backup_3.prf")), "old 2");
    EXPECT_TRUE(FileBackup::was_backed_up(file.c_str()));
    EXPECT_FALSE(FileBackup::was_backed_up((file + "x").c_str()));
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

} // namespace
} // namespace ZYR
