/*
 * Checks a writer that takes over containers of values and saves them to files in the background.
 * submit() queues a container with its path and a backup flag, wait() blocks until the queue is
 * written, and the destructor does the same before it returns. Files are written in the order of
 * submission, so the last value for a path is the one that stays. The tests use real files in a
 * temporary folder, or a substitute write function where timing matters.
 */
#include "core/StateFileWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "core/CyphredFileDataContainer.h"
#include "core/FileBackup.h"
#include "core/FileDataContainer.h"

namespace ZYR {
namespace {

using ZYRTest::exists;
using ZYRTest::read_file;

class StateFileWriterTest : public ::testing::Test
{
protected:
    // Which paths already have a backup is remembered beyond a single writer, so it is cleared on
    // both sides of each test to get a fresh first save.
    void SetUp() override { FileBackup::forget_backups_for_test(); }
    void TearDown() override { FileBackup::forget_backups_for_test(); }
    std::string path(const std::string& name) const { return dir.path() + "/" + name; }
    // Returns a unique_ptr because submit() takes ownership: the caller cannot change the values
    // while they wait to be written.
    static std::unique_ptr<FileDataContainer> values(const std::string& key, int value)
    {
        auto container = std::make_unique<FileDataContainer>();
        container->set_int(key.c_str(), value);
        return container;
    }
    ZYRTest::TempDir dir;
};

TEST_F(StateFileWriterTest, FilesAreWrittenInTheOrderHandedOverWithTheBackupsOfToday)
{
    ZYRTest::write_file(path("status.prf"), "old=1\n");
    {
        StateFileWriter writer;
        writer.submit(values("a", 1), path("status.prf"), true);
        writer.submit(values("a", 2), path("status.prf"), true);
        writer.submit(values("b", 3), path("settings.prf"), false);
        auto scrambled = std::make_unique<CyphredFileDataContainer>("somekey");
        scrambled->set_int("c", 4);
        writer.submit(std::move(scrambled), path("economy.prf"), false);
        // The files may be read only after this, since submit() returns before they are written.
        writer.wait();
        EXPECT_EQ(0, writer.pending());

        FileDataContainer saved;
        ASSERT_TRUE(saved.load(path("status.prf").c_str()));
        EXPECT_EQ(2, saved.get_int("a")); // the later of the two
        // One backup per path and run, made before the first save: the file as it was.
        EXPECT_EQ("old=1\n", read_file(FileBackup::get_backup_name(path("status.prf").c_str(), 1)));
        // The second save of status.prf also asked for a backup but made none; otherwise the first
        // copy would have moved to number 2.
        EXPECT_FALSE(exists(FileBackup::get_backup_name(path("status.prf").c_str(), 2)));
        EXPECT_FALSE(exists(FileBackup::get_backup_name(path("settings.prf").c_str(), 1)));
        CyphredFileDataContainer economy("somekey");
        ASSERT_TRUE(economy.load(path("economy.prf").c_str()));
        EXPECT_EQ(4, economy.get_int("c"));
        // The plain text must not occur in the file, which shows that the container's own
        // scrambled format was used through the base class pointer.
        EXPECT_EQ(std::string::npos, read_file(path("economy.prf")).find("c=4"));
    }
    EXPECT_FALSE(exists(path("status.prf.tmp")));
}

TEST_F(StateFileWriterTest, HandingOverDoesNotWaitForTheDisk)
{
    // Holds the background write back until the test has checked the queue. With the gate closed,
    // submit() can return only if it does not wait for the write.
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::vector<std::string> written;
    StateFileWriter writer([&](const FileDataContainer& values, const std::string& file, bool backup) {
        // A writer that waited for this would fail the test, not hang it.
        EXPECT_EQ(std::future_status::ready, open.wait_for(std::chrono::seconds(20)));
        written.push_back(file + (backup ? " backup " : " ") + std::to_string(values.get_int("a")));
    });
    writer.submit(values("a", 1), "one", true);
    writer.submit(values("a", 2), "two", false);
    writer.submit(nullptr, "nothing", false);
    // The file being written still counts as pending, and the null container was dropped without
    // being counted.
    EXPECT_EQ(2, writer.pending());
    gate.set_value();
    // Has to come before written is read, because the background thread fills that vector without
    // a lock.
    writer.wait();
    EXPECT_EQ(0, writer.pending());
    EXPECT_EQ((std::vector<std::string>{"one backup 1", "two 2"}), written);
}

TEST_F(StateFileWriterTest, AWriterGoesOnlyOnceEverythingHandedOverIsWritten)
{
    const int count = 20;
    {
        StateFileWriter writer;
        // Twenty values go to five files, so file0 gets 0, 5, 10 and 15 in turn. The last round,
        // 15 to 19, is what the files must hold once the destructor has returned.
        for (int i = 0; i < count; ++i)
            writer.submit(values("n", i), path("file" + std::to_string(i % 5) + ".prf"), i % 2 == 0);
    }
    for (int i = count - 5; i < count; ++i) {
        FileDataContainer saved;
        ASSERT_TRUE(saved.load(path("file" + std::to_string(i % 5) + ".prf").c_str())) << i;
        EXPECT_EQ(i, saved.get_int("n"));
    }
    // A writer that was never given a file starts no thread and goes at once.
    StateFileWriter idle;
    idle.wait();
    EXPECT_EQ(0, idle.pending());
}

// A FIFO where the state file or one of its copies lies would hold the writer in
// its open, and the disable after it waiting for the writer, for good.
TEST_F(StateFileWriterTest, AFifoInTheStatesPlaceOrACopysIsLeftAloneAndNothingWaitsForIt)
{
    // A marker for the place where the FIFO stands. It is compared by address further down, which
    // works because the rows store this same pointer.
    const char* const FIFO = "(fifo)";
    // copies lists what copies 1 to 3 must hold afterwards. In the last row copy 2 is missing, so
    // the old state becomes copy 1, the former copy 1 becomes copy 2, and copy 3 is not touched.
    const struct {
        int fifo;    // 0 for the state file, else the copy
        int missing; // a copy that is not there, 0 for none
        const char* copies[3];
        bool logged;
    } cases[] = {
        {0, 0, {"copy=1\n", "copy=2\n", "copy=3\n"}, true},
        {1, 0, {FIFO, "copy=2\n", "copy=3\n"}, true},
        {2, 0, {"copy=1\n", FIFO, "copy=3\n"}, true},
        {3, 0, {"copy=1\n", "copy=2\n", FIFO}, true},
        // The rotation fills the gap below it and never reaches the FIFO.
        {3, 2, {"old=1\n", "copy=1\n", FIFO}, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        // Each row gets its own folder, so copies left by one row cannot enter the rotation of the
        // next.
        const std::string folder = path("row" + std::to_string(row++));
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        const std::string state = folder + "/status.prf";
        auto copy = [&state](int n) { return FileBackup::get_backup_name(state.c_str(), n); };
        ZYRTest::write_file(state, "old=1\n");
        for (int n = 1; n <= 3; ++n) {
            if (n != c.missing) {
                ZYRTest::write_file(copy(n), "copy=" + std::to_string(n) + "\n");
            }
        }
        const std::string fifo = c.fifo == 0 ? state : copy(c.fifo);
        ::unlink(fifo.c_str());
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        FileBackup::forget_backups_for_test();

        ZYRTest::LogCapture log;
        EXPECT_TRUE(ZYRTest::returns_in_time(
            [this, &state] {
                // The writer is created and destroyed inside the timed call, because its
                // destructor waits for the write and is where a blocked open would show.
                StateFileWriter writer;
                writer.submit(values("a", 2), state, true);
            },
            fifo))
            << fifo;

        EXPECT_TRUE(ZYRTest::is_fifo(fifo)) << fifo;
        // If the state file is itself the FIFO there is nothing to load, and opening it for
        // reading could block the test.
        if (c.fifo != 0) {
            FileDataContainer saved;
            ASSERT_TRUE(saved.load(state.c_str())) << fifo;
            EXPECT_EQ(2, saved.get_int("a")) << fifo;
        }
        for (int n = 1; n <= 3; ++n) {
            // The FIFO's place is skipped, since reading it could block as well.
            if (c.copies[n - 1] != FIFO) {
                EXPECT_EQ(c.copies[n - 1], read_file(copy(n))) << fifo << " copy " << n;
            }
        }
        EXPECT_FALSE(exists(state + ".tmp")) << fifo;
        EXPECT_EQ(log.count(fifo + " is not a regular file"), c.logged ? 1 : 0) << log.text();
    }
}

} // namespace
} // namespace ZYR
