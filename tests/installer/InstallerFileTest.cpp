/*
 * Checks that InstallerFile deals with regular files alone and turns down FIFOs, folders and
 * devices without blocking on them. One test runs the reading and writing calls against a FIFO
 * under a time limit; the other asks whether paths exist while the kernel reports any opening in
 * the folder. Both work in a temporary folder of their own.
 */
#include "installer/InstallerFile.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "FileTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "installer/InstallerCommand.h"

namespace ZYR {
namespace {

// A FIFO among the aircraft's files would hold the installer in its open.
TEST(InstallerFileTest, AFifoIsNeitherWaitedForReadNorReplaced)
{
    ZYRTest::TempDir dir;
    const std::string fifo = dir.path() + "/panel.txt";
    const std::string plain = dir.path() + "/plain.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ZYRTest::write_file(plain, "x");
    ZYRTest::LogCapture log;
    // All four start as true, so a false below must have come from the call and not from one that
    // was left out.
    bool read = true;
    bool same = true;
    bool written = true;
    bool copied = true;
    // Opening a FIFO blocks until the other end is opened too, so a plain call could hang the
    // whole test run. The FIFO's path goes along with the calls to be timed.
    EXPECT_TRUE(ZYRTest::returns_in_time(
        [&] {
            std::string content;
            read = InstallerFile::read(fifo, content);
            same = InstallerFile::same_content(fifo, plain);
            written = InstallerFile::write_atomic(fifo, "new");
            copied = InstallerFile::copy(plain, fifo);
        },
        fifo));
    EXPECT_FALSE(read);
    EXPECT_FALSE(same);
    EXPECT_FALSE(written);
    EXPECT_FALSE(copied);
    EXPECT_TRUE(ZYRTest::is_fifo(fifo));
    // The exact listing also shows that neither write_atomic nor copy left a temporary file beside
    // the FIFO.
    EXPECT_EQ(ZYRTest::list_folder(dir.path()), (std::vector<std::string>{"panel.txt", "plain.txt"}));
    // Once for each of the four.
    EXPECT_EQ(log.count(fifo + " is not a regular file"), 4) << log.text();
}

// Whether a command's file is there is asked of the file system alone: opening a FIFO or a
// device to find out could hold the installer or start the device.
TEST(InstallerFileTest, OnlyARegularFileExistsAndNothingIsOpenedToFindOut)
{
    ZYRTest::TempDir dir;
    const std::string folder = dir.path() + "/";
    ZYRTest::write_file(folder + "panel.txt", "x");
    ASSERT_EQ(::mkdir((folder + "objects").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo((folder + "fifo.txt").c_str(), 0600), 0);
    // The two links show that the target decides: one to a device does not count as a file, one to
    // panel.txt does.
    ASSERT_EQ(::symlink("/dev/null", (folder + "null.txt").c_str()), 0);
    ASSERT_EQ(::symlink((folder + "panel.txt").c_str(), (folder + "link.txt").c_str()), 0);
    const struct {
        std::string path;
        bool exists;
    } cases[] = {
        {folder + "panel.txt", true}, {folder + "link.txt", true},  {folder + "objects", false},
        {folder + "fifo.txt", false}, {folder + "null.txt", false}, {"/dev/null", false},
        {folder + "none.txt", false},
    };
    // Non-blocking, so that the read at the end returns at once when no event is waiting. The
    // watch is added after the files are made, or their own creation would be reported as
    // openings.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_OPEN), 0);
    for (const auto& c : cases) {
        EXPECT_EQ(InstallerFile::exists(c.path), c.exists) << c.path;
        // The commands' own question has to give the same answer as InstallerFile.
        EXPECT_EQ(InstallerCommand::file_exists(c.path), c.exists) << c.path;
    }
    char events[4096];
    // With nothing queued the read fails and returns -1; a single opening would give a positive
    // byte count.
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "a file was opened";
    ::close(watch);
}

} // namespace
} // namespace ZYR
