#include "installer/InstallerFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "FileTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"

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
    bool read = true;
    bool same = true;
    bool written = true;
    bool copied = true;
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
    EXPECT_EQ(ZYRTest::list_folder(dir.path()), (std::vector<std::string>{"panel.txt", "plain.txt"}));
    // Once for each of the four.
    EXPECT_EQ(log.count(fifo + " is not a regular file"), 4) << log.text();
}

} // namespace
} // namespace ZYR
