/*
 * Runs the key=value file store against real files in a temporary folder. A test writes a file or
 * fills a store, loads or saves it, and then compares the bytes, the items, the log text or the
 * folder listing. Saved files open with a header that holds the time, so body_of cuts it off and
 * the rest can be compared exactly. A save goes through a sibling file ending in .tmp, which is
 * why several tests list the folder afterwards. The later tests put obstacles in the way, such as
 * a FIFO, an oversized file or a limit on file size, and check that the old content survives.
 */
#include "core/FileDataContainer.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <regex>
#include <string>

#include "FileTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "core/CyphredFileDataContainer.h"

namespace ZYR {
namespace {

using ZYRTest::list_folder;
using ZYRTest::read_file;
using ZYRTest::write_file;

// Each field has a fixed width: the day of the month is padded with a blank, as in "Sun Dec  6",
// and seconds may reach 60 for a leap second. The pattern ends in the line feed, so the header
// handed to regex_match must include it.
const std::regex mHeader("# File saved on (Mon|Tue|Wed|Thu|Fri|Sat|Sun) "
                         "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3][0-9] "
                         "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}\n");

// The text after the header line, which holds the time of the save.
std::string body_of(const std::string& content, std::string* header = nullptr)
{
    const std::string::size_type end = content.find('\n');
    // Without a line feed, end is npos and end + 1 wraps round to 0, so the header comes out
    // empty, as does the body below.
    if (header != nullptr) {
        *header = content.substr(0, end + 1);
    }
    return end == std::string::npos ? std::string() : content.substr(end + 1);
}

// GoogleTest builds a new fixture for each test, so files written by one test are not seen by the
// next.
class FileDataContainerTest : public ::testing::Test
{
protected:
    std::string path(const char* name) const { return dir.path() + "/" + name; }
    ZYRTest::TempDir dir;
};

TEST_F(FileDataContainerTest, SavesTheHeaderThenOneLinePerItem)
{
    FileDataContainer data;
    data.set_int("a", 1);
    data.set_float("b", 2.5f);
    // The c_str() of the temporary path stays valid until the end of the full statement, so it may
    // be passed straight to the call but not kept.
    ASSERT_TRUE(data.save(path("s.prf").c_str()));
    std::string header;
    // This call also fills header, so it has to come before the regex check.
    EXPECT_EQ(body_of(read_file(path("s.prf")), &header), "a=1\nb=2.500000\n");
    EXPECT_TRUE(std::regex_match(header, mHeader)) << header;
}

TEST_F(FileDataContainerTest, FileRoundTripsByteForByte)
{
    // These lines would change if the store parsed and rewrote values: trailing zeros, a # inside
    // a value, an empty key, an empty value and multi-byte characters. Values have to be kept as
    // text.
    const std::string body = "economysystem.type=1\n"
                             "engine.0.status=0.9950000000\n"
                             "serial=A-12 #7\n"
                             "=empty key\n"
                             "empty value=\n"
                             "bytes=\xc3\xa9\xe2\x82\xac\n";
    write_file(path("in.prf"), "# File saved on Sun Dec 27 16:05:10 2026\n" + body);
    FileDataContainer data;
    ASSERT_TRUE(data.load(path("in.prf").c_str()));
    // The header starts with # and is read as a comment, so it is not counted among the six items.
    EXPECT_EQ(data.size(), 6u);
    ASSERT_TRUE(data.save(path("out.prf").c_str()));
    EXPECT_EQ(body_of(read_file(path("out.prf"))), body);
}

TEST_F(FileDataContainerTest, LoadingQuirks)
{
    struct Case {
        const char* what;
        std::string file;
        std::string items; // as to_string writes them
    };
    // Trimming works on the whole line, not on key and value: "  key = value  " keeps the blanks
    // round the =, and "f= nan" keeps its leading one. The line splits at the first =, so
    // "url=a=b" has the value "a=b". The byte-order mark stands in a literal of its own because a
    // hex escape swallows following hex digits, and the a of "a=1" is one.
    const Case cases[] = {
        {"the example of blanks, comments and bad lines", "# comment\n\n  key = value  \nnovalue\n=x\nk=\n",
         "key = value\n=x\nk=\n"},
        {"CR LF line ends", "a=1\r\nb=2\r\n", "a=1\nb=2\n"},
        {"no line feed at the end", "a=1\nb=2", "a=1\nb=2\n"},
        {"a # later in the line", "a#b=c#d\n", "a#b=c#d\n"},
        {"a comment after blanks", "   # x=1\n\t#y=2\n", ""},
        {"blanks, tabs and form feeds trimmed", " \t\va=1\f\t \n", "a=1\n"},
        {"nans stay as written", "a=nan\nb=-nan\nc=nan  \nd=NaN\ne=banana\nf= nan\n",
         "a=nan\nb=-nan\nc=nan\nd=NaN\ne=banana\nf= nan\n"},
        {"a byte-order mark stays in the first key",
         "\xef\xbb\xbf"
         "a=1\n",
         "\xef\xbb\xbf"
         "a=1\n"},
        {"a line with a NUL byte is skipped", std::string("a=1\nb=x\0y\nc=3\n", 15), "a=1\nc=3\n"},
        {"a value with = keeps it", "url=a=b\n", "url=a=b\n"},
        {"an empty file", "", ""},
        {"only line feeds", "\n\n\n", ""},
    };
    for (const Case& c : cases) {
        write_file(path("q.prf"), c.file);
        // A new store for each row, so items of the row before cannot make this one pass.
        FileDataContainer data;
        ASSERT_TRUE(data.load(path("q.prf").c_str())) << c.what;
        EXPECT_EQ(data.to_string(), c.items) << c.what;
    }
}

// Loading appends lines without merging equal keys, and a lookup stops at the first match: k gives
// 1 although k=2 comes later.
TEST_F(FileDataContainerTest, RepeatedKeyKeepsBothLinesAndFindsTheFirst)
{
    write_file(path("r.prf"), "k=1\nother=0\nk=2\n");
    FileDataContainer data;
    ASSERT_TRUE(data.load(path("r.prf").c_str()));
    EXPECT_EQ(data.size(), 3u);
    EXPECT_EQ(data.get_int("k"), 1);
}

TEST_F(FileDataContainerTest, LongLinesLoadWhole)
{
    // Just within the bound on what a stored file may hold.
    const std::string value((1 << 20) - 64, 'v');
    // The file has 8 + 5 + 1048512 + 7 = 1048532 bytes, 44 below the bound of 1048576. The short
    // last item, which has no line feed, shows that reading goes on correctly after the long one.
    write_file(path("long.prf"), "first=1\nlong=" + value + "\nlast=2");
    FileDataContainer data;
    ASSERT_TRUE(data.load(path("long.prf").c_str()));
    std::string loaded;
    data.get_string("long", loaded);
    EXPECT_EQ(loaded, value);
    EXPECT_EQ(data.get_int("last"), 2);
}

TEST_F(FileDataContainerTest, UnreadableLinesGiveOneLogLinePerFile)
{
    // The explicit length of 37 keeps the text going past the NUL in "x\0=1", where a plain
    // literal would end.
    write_file(path("bad.prf"), std::string("# header\nnovalue\nalso none\nx\0=1\na=1\n\n", 37));
    write_file(path("good.prf"), "# header\n\n#comment\na=1\n");
    ZYRTest::LogCapture log;
    FileDataContainer data;
    ASSERT_TRUE(data.load(path("bad.prf").c_str()));
    EXPECT_EQ(data.to_string(), "a=1\n");
    EXPECT_EQ(log.count("\n"), 1) << log.text();
    EXPECT_EQ(log.count("bad.prf"), 1) << log.text();
    // The three are "novalue", "also none" and the line with the NUL. The header and the blank
    // line are legal and are not counted.
    EXPECT_EQ(log.count("Skipped 3 "), 1) << log.text();

    ASSERT_TRUE(data.load(path("good.prf").c_str()));
    EXPECT_EQ(log.count("good.prf"), 0) << log.text();
}

// Values are written without escaping, so one item whose value holds a line feed comes back as
// two. The text of both stores is the same, but their number of items is not.
TEST_F(FileDataContainerTest, ValueWithALineFeedSplitsOnLoading)
{
    FileDataContainer data;
    data.set_string("a", "one\ntwo=2");
    ASSERT_TRUE(data.save(path("lf.prf").c_str()));
    EXPECT_EQ(body_of(read_file(path("lf.prf"))), "a=one\ntwo=2\n");
    FileDataContainer loaded;
    ASSERT_TRUE(loaded.load(path("lf.prf").c_str()));
    EXPECT_EQ(loaded.to_string(), "a=one\ntwo=2\n");
}

TEST_F(FileDataContainerTest, MissingFileEmptiesTheStore)
{
    FileDataContainer data;
    data.set_int("a", 1);
    EXPECT_FALSE(data.load(path("missing.prf").c_str()));
    EXPECT_EQ(data.size(), 0u);
    // Filled again so that the next check sees a store being emptied, not one that was empty
    // already.
    data.set_int("a", 1);
    EXPECT_FALSE(data.load(dir.path().c_str())) << "a folder is not a file";
    EXPECT_EQ(data.size(), 0u);
}

// A FIFO would hold the load in its open until something writes to it; a device
// may never end. Neither is read, and a FIFO is not replaced either.
TEST_F(FileDataContainerTest, OnlyARegularFileIsReadOrReplaced)
{
    const std::string fifo = path("status.prf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = path("device.prf");
    // Opening this path follows the link to the device, so the check has to look at the target and
    // not at the link.
    ASSERT_EQ(::symlink("/dev/zero", device.c_str()), 0);
    FileDataContainer plain;
    CyphredFileDataContainer scrambled("somekey");
    // The cast gives both pointers the same type, which the braced list needs. Both stores have to
    // refuse the same paths.
    for (FileDataContainer* data : {&plain, static_cast<FileDataContainer*>(&scrambled)}) {
        for (const std::string& other : {fifo, device}) {
            data->set_int("kept", 1);
            ZYRTest::LogCapture log;
            // Starts as true so that a load that never finishes cannot look like a refusal.
            bool loaded = true;
            EXPECT_TRUE(ZYRTest::returns_in_time([&] { loaded = data->load(other.c_str()); }, fifo)) << other;
            EXPECT_FALSE(loaded) << other;
            EXPECT_EQ(data->size(), 0u) << other;
            EXPECT_EQ(log.count(other + " is not a regular file"), 1) << log.text();
        }
        data->set_int("kept", 1);
        ZYRTest::LogCapture log;
        bool saved = true;
        EXPECT_TRUE(ZYRTest::returns_in_time([&] { saved = data->save(fifo.c_str()); }, fifo));
        EXPECT_FALSE(saved);
        EXPECT_TRUE(ZYRTest::is_fifo(fifo));
        EXPECT_EQ(log.count(fifo + " is not a regular file"), 1) << log.text();
    }
    // A refused save must not leave a temporary file beside the FIFO or the link.
    EXPECT_EQ(list_folder(dir.path()), (std::vector<std::string>{"device.prf", "status.prf"}));
}

// A stored file far above any real one is refused before a byte of it is read, with one
// line naming it and its size, and no save replaces it: the user can look at it. A file
// of exactly the bound still reads, in both layouts.
TEST_F(FileDataContainerTest, AFileAboveTheBoundIsNeitherReadNorSavedOver)
{
    const std::size_t bound = FileDataContainer::MAX_FILE_BYTES;
    const std::string at_bound = path("at_bound.prf");
    const std::string line = "a=1\n";
    // The sizes add up to the bound: 4 for "a=1\n", bound - 5 for the run of # and 1 for the line
    // feed. The run is a comment, so a is the one item.
    write_file(at_bound, line + std::string(bound - line.size() - 1, '#') + "\n");
    FileDataContainer data;
    ASSERT_TRUE(data.load(at_bound.c_str()));
    EXPECT_EQ(data.get_int("a"), 1);

    for (const std::size_t size : {bound + 1, std::size_t{100} * bound}) {
        const std::string big = path(("big" + std::to_string(size) + ".prf").c_str());
        write_file(big, line);
        // Extending with truncate gives the file its size without writing the bytes, so the case
        // of a hundred times the bound stays quick.
        ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(size)), 0);
        // The watch starts after the file has been written and extended, since both would show up
        // as changes. It is non-blocking, so that reading it without a pending event returns -1 at
        // once.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, big.c_str(), IN_ACCESS | IN_MODIFY), 0);
        ZYRTest::LogCapture log;
        CyphredFileDataContainer scrambled("key");
        // Two stores make four loads and two saves on this file, and the log line below is still
        // expected once for all six.
        for (int load = 0; load < 2; ++load) {
            EXPECT_FALSE(data.load(big.c_str())) << size;
            EXPECT_EQ(data.size(), 0u);
            EXPECT_FALSE(scrambled.load(big.c_str())) << size;
        }
        // The refused load emptied the store, so it gets an item again before the save.
        data.set_int("a", 2);
        EXPECT_FALSE(data.save(big.c_str()));
        EXPECT_FALSE(scrambled.save(big.c_str()));
        char events[4096];
        EXPECT_LT(::read(watch, events, sizeof events), 0) << "the file was read or written";
        ::close(watch);
        EXPECT_EQ(log.count(big + " is " + std::to_string(size) + " bytes, more than the 1048576 a stored file can hold: "
                                    "it is neither read nor saved over, and is kept as it is"),
                  1)
            << log.lines();
        struct stat status {};
        ASSERT_EQ(::stat(big.c_str(), &status), 0);
        EXPECT_EQ(static_cast<std::size_t>(status.st_size), size);
        std::FILE* kept = std::fopen(big.c_str(), "rb");
        ASSERT_NE(kept, nullptr);
        // The first four bytes are enough to tell the content from a replaced file, since a save
        // would begin with the header.
        char start[4] = {};
        EXPECT_EQ(std::fread(start, 1, sizeof start, kept), sizeof start);
        std::fclose(kept);
        EXPECT_EQ(std::string(start, sizeof start), line);
        EXPECT_FALSE(ZYRTest::exists(big + ".tmp"));
    }
}

// A comment waits for the item set after it and is written just before that. "after everything"
// has no such item, so the save leaves it out, and to_string gives items without comments.
TEST_F(FileDataContainerTest, CommentsComeBeforeTheNextItem)
{
    FileDataContainer data;
    data.add_comment("first");
    data.add_comment("second");
    data.set_int("a", 1);
    data.set_int("b", 2);
    data.add_comment("before c");
    data.set_int("c", 3);
    data.add_comment("after everything");
    ASSERT_TRUE(data.save(path("c.prf").c_str()));
    EXPECT_EQ(body_of(read_file(path("c.prf"))), "#first\n#second\na=1\nb=2\n#before c\nc=3\n");
    auto copy = data.clone();
    EXPECT_EQ(copy->to_string(), "a=1\nb=2\nc=3\n");
}

TEST_F(FileDataContainerTest, SavedFilesAreTheOwnersOnly)
{
    FileDataContainer data;
    data.set_string("fseconomy.key", "ABC");
    write_file(path("p.prf"), "old\n");
    // The old file is readable by others on purpose: the saved one must get mode 0600 and not take
    // over 0644.
    chmod(path("p.prf").c_str(), 0644);
    ASSERT_TRUE(data.save(path("p.prf").c_str()));
    EXPECT_EQ(ZYRTest::mode_of(path("p.prf")), 0600u);
}

TEST_F(FileDataContainerTest, FailedSaveLogsAndLeavesNothingBehind)
{
    mkdir(path("folder.prf").c_str(), 0700);
    write_file(path("folder.prf/inside"), "kept");
    struct Case {
        std::string target;
    };
    // The targets fail in different ways: the folder to write in is missing, a folder stands where
    // the file should go, and there is no name at all.
    const Case cases[] = {{path("no/such/folder/s.prf")}, {path("folder.prf")}, {""}};
    for (const Case& c : cases) {
        ZYRTest::LogCapture log;
        FileDataContainer data;
        data.set_string("secret", "hunter2");
        EXPECT_FALSE(data.save(c.target.c_str())) << c.target;
        EXPECT_NE(log.text().find("Cannot save"), std::string::npos) << c.target;
        EXPECT_NE(log.text().find(c.target), std::string::npos) << log.text();
        // Stored values can be secret, so the log may name the file but not its content.
        EXPECT_EQ(log.text().find("hunter2"), std::string::npos) << log.text();
    }
    EXPECT_EQ(list_folder(dir.path()), std::vector<std::string>{"folder.prf"});
    EXPECT_EQ(read_file(path("folder.prf/inside")), "kept");
}

// A save killed part-way leaves its temporary file; the next save of that file removes it,
// and those of the unique names that earlier versions used, and touches nothing else.
TEST_F(FileDataContainerTest, SaveRemovesTheLeftOversOfKilledSaves)
{
    write_file(path("outside"), "kept");
    // The cases are a plain left-over, a link under the same name, and a name with six characters
    // after .tmp.
    const struct {
        const char* leftover;
        bool symlink;
    } cases[] = {{"status.prf.tmp", false}, {"status.prf.tmp", true}, {"status.prf.tmpq7XbZ2", false}};
    for (const auto& c : cases) {
        write_file(path("status.prf"), "hours=1\n");
        write_file(path("other.prf.tmpq7XbZ2"), "another file's");
        // "-notes" is six characters long, just like "q7XbZ2", so the length of the ending alone
        // cannot decide what is removed.
        write_file(path("status.prf.tmp-notes"), "not ours");
        // The link has to be removed and not written through, otherwise the file outside would
        // lose its "kept".
        if (c.symlink) {
            ASSERT_EQ(symlink(path("outside").c_str(), path(c.leftover).c_str()), 0);
        } else {
            write_file(path(c.leftover), std::string(92 * 1024, 'x'));
        }
        FileDataContainer data;
        data.set_string("hours", "2");
        ASSERT_TRUE(data.save(path("status.prf").c_str())) << c.leftover;
        EXPECT_EQ(body_of(read_file(path("status.prf"))), "hours=2\n");
        EXPECT_EQ(list_folder(dir.path()),
                  (std::vector<std::string>{"other.prf.tmpq7XbZ2", "outside", "status.prf", "status.prf.tmp-notes"}))
            << c.leftover;
        EXPECT_EQ(read_file(path("outside")), "kept");
    }
}

// Lowers the largest file the process may write, so that a save fails at a chosen byte.
class FileSizeLimit
{
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead, so it must be ignored before the limit
    // drops.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &mOld);
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mOld;
        // The hard limit stays as it was, because a process without privileges may raise its soft
        // limit again but not its hard one.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before the old handler returns, so that the low limit never meets the
    // default action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mOldHandler);
    }

private:
    rlimit mOld{};
    void (*mOldHandler)(int) = nullptr;
};

TEST_F(FileDataContainerTest, SaveInterruptedAtAnyByteLeavesTheOldFile)
{
    const std::string target = path("status.prf");
    FileDataContainer old_state;
    old_state.set_string("hours", "1000");
    ASSERT_TRUE(old_state.save(target.c_str()));
    const std::string old_content = read_file(target);

    FileDataContainer new_state;
    for (int i = 0; i < 20; ++i) {
        new_state.set_int(("system." + std::to_string(i) + ".status").c_str(), i);
    }
    // A trial save measures the file: a header of 41 bytes, ten lines of 18 and ten of 20 make
    // 421, so the limits run from 0 to 420. The header has a fixed width, so later saves have the
    // same size.
    ASSERT_TRUE(new_state.save(path("measure").c_str()));
    const std::size_t new_size = read_file(path("measure")).size();
    // Removed so that the listings in the loop hold nothing but the target.
    std::remove(path("measure").c_str());
    for (std::size_t limit = 0; limit < new_size; ++limit) {
        ZYRTest::LogCapture log;
        bool saved;
        {
            // The limit applies to the whole process, so this block ends before the checks, whose
            // output may go to a file as well.
            FileSizeLimit full(limit);
            saved = new_state.save(target.c_str());
        }
        ASSERT_FALSE(saved) << "limit " << limit;
        ASSERT_EQ(read_file(target), old_content) << "limit " << limit;
        ASSERT_EQ(list_folder(dir.path()), std::vector<std::string>{"status.prf"}) << "limit " << limit;
        ASSERT_NE(log.text().find(target), std::string::npos);
    }
    // The same store saves once the limit is gone, so the failures in the loop came from the
    // limit.
    ASSERT_TRUE(new_state.save(target.c_str()));
    EXPECT_EQ(body_of(read_file(target)), new_state.to_string());
}

} // namespace
} // namespace ZYR
