/*
 * Checks how Log turns pieces of text into prefixed lines for a registered sink. Text from the
 * main thread goes straight through, piece by piece, while text from other threads is held until
 * its line is complete and the main thread reaches a line boundary or flushes. The recording sink
 * keeps each text apart, so tests can check both the split and the joined output. Log's state is
 * shared by all tests, so the fixture resets it around each one.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/ILogger.h"
#include "core/Log.h"

using namespace ZYR;

namespace {

struct RecordingLogger : ILogger {
    // Mutable because log is const in the interface.
    mutable std::vector<std::string> texts;
    void log(const char* text) const override { texts.emplace_back(text); }
    std::string joined() const
    {
        std::string all;
        for (const auto& t : texts) {
            all += t;
        }
        return all;
    }
};

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink must be set first: without one the line feed below would be dropped and a line
        // left open by an earlier test would stay open.
        Log::set_logger(sink);
        // Start every test at a line boundary.
        Log::log("\n");
        // Removes what the line feed itself sent, so that counts start at 0.
        sink.texts.clear();
    }
    // The sink is a member of the fixture and is destroyed with it, so Log must let go of it here.
    void TearDown() override { Log::unset_logger(); }
    RecordingLogger sink;
};

// The seconds may start with 6, so a leap second's 60 matches too.
const std::regex mTime("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]");

} // namespace

TEST_F(LogTest, PrefixIsThreeSeparateTextsBeforeTheLine)
{
    Log::log("Plugin Enable\n");
    ASSERT_EQ(sink.texts.size(), 4u);
    EXPECT_EQ(sink.texts[0], "[ZYR ");
    EXPECT_TRUE(std::regex_match(sink.texts[1], mTime)) << sink.texts[1];
    EXPECT_EQ(sink.texts[2], "] ");
    EXPECT_EQ(sink.texts[3], "Plugin Enable\n");
    Log::log("x");
    // The text before ended its line, so x gets a prefix of its own: 4 + 4 texts.
    EXPECT_EQ(sink.texts.size(), 8u);
}

TEST_F(LogTest, OnePrefixPerLineAcrossPieces)
{
    Log::log("abc");
    Log::log("def\n");
    // Three prefix texts and two pieces.
    EXPECT_EQ(sink.texts.size(), 5u);
    EXPECT_EQ(sink.texts[3], "abc");
    EXPECT_EQ(sink.texts[4], "def\n");
}

TEST_F(LogTest, LineFeedInTheMiddleMakesTheNextTextPrefixed)
{
    Log::log("a\nb");
    Log::log("c");
    // The first text ends in b, yet c is prefixed: a line feed inside a text is enough. The text
    // itself is passed on unsplit.
    EXPECT_EQ(sink.texts.size(), 8u);
    EXPECT_EQ(sink.texts[3], "a\nb");
    EXPECT_EQ(sink.texts[4], "[ZYR ");
}

TEST_F(LogTest, TextWithoutSinkIsDroppedAndPrefixStateKept)
{
    Log::log("abc");
    Log::unset_logger();
    // Its line feed must not count either, or def would open a new line.
    Log::log("lost\n");
    Log::set_logger(sink);
    Log::log("def\n");
    EXPECT_EQ(sink.joined().find("lost"), std::string::npos);
    EXPECT_EQ(sink.texts.back(), "def\n");
    EXPECT_EQ(sink.texts.size(), 5u); // still on the abc line: no second prefix
}

TEST_F(LogTest, StreamComposesOnePrefixedLine)
{
    // The temporary stream ends with this statement, so the line must have reached the sink by the
    // next one.
    Log::log() << "Cannot create directory "
               << "/tmp/x"
               << " - Error " << -1 << "\n";
    const std::string all = sink.joined();
    EXPECT_TRUE(
        std::regex_match(all, std::regex(R"(\[ZYR \d\d:\d\d:\d\d\] Cannot create directory /tmp/x - Error -1\n)")))
        << all;
}

TEST_F(LogTest, TextWithValue)
{
    Log::log("speed", 2.5L);
    EXPECT_EQ(sink.texts.back(), "speed: 2.500000\n");
    // Long enough to show that the text is not cut to a small buffer.
    const std::string longText(5000, 'a');
    Log::log(longText.c_str(), 1.0L);
    EXPECT_EQ(sink.texts.back(), longText + ": 1.000000\n");
}

TEST_F(LogTest, WorkerLinesArriveWholeFromTheMainThread)
{
    // Leaves the main line open, which is what holds the worker's text back.
    Log::log("main ");
    std::thread worker([] {
        Log::log("from ");
        Log::log() << "worker " << 7 << "\n";
    });
    worker.join();
    // Nothing of the worker reaches the sink in the middle of the main line.
    EXPECT_EQ(sink.joined().find("worker"), std::string::npos);
    // Ends the main line; the waiting worker line follows within the same call.
    Log::log("line\n");
    const std::string all = sink.joined();
    EXPECT_TRUE(std::regex_match(
        all, std::regex(R"(\[ZYR \d\d:\d\d:\d\d\] main line\n\[ZYR \d\d:\d\d:\d\d\] from worker 7\n)")))
        << all;
}

TEST_F(LogTest, FlushPendingWritesWorkerLinesAtALineBoundary)
{
    std::thread worker([] { Log::log("job done\n"); });
    worker.join();
    // The worker has ended, but its line still waits for the main thread.
    EXPECT_TRUE(sink.texts.empty());
    Log::flush_pending();
    // A worker line arrives as one text with its prefix inside, not as the four texts of a main
    // thread line.
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_TRUE(std::regex_match(sink.texts[0], std::regex(R"(\[ZYR \d\d:\d\d:\d\d\] job done\n)")));
}

TEST_F(LogTest, EmptyTextStillOpensTheLine)
{
    Log::log("");
    ASSERT_EQ(sink.texts.size(), 4u);
    EXPECT_EQ(sink.texts[0], "[ZYR ");
    EXPECT_EQ(sink.texts[3], "");
    Log::log("rest\n");
    EXPECT_EQ(sink.texts.size(), 5u); // same line: no second prefix
}

TEST_F(LogTest, ConcurrentWorkersKeepTheirLinesWholeAndInOrder)
{
    constexpr int mWorkers = 4;
    constexpr int mLines = 200;
    std::vector<std::thread> workers;
    for (int w = 0; w < mWorkers; ++w) {
        workers.emplace_back([w] {
            for (int i = 0; i < mLines; ++i) {
                // In pieces, so that other workers' pieces come in between.
                Log::log("worker ");
                Log::log() << w << " line " << i;
                Log::log("\n");
            }
        });
    }
    // The main thread writes and flushes meanwhile.
    for (int i = 0; i < 50; ++i) {
        Log::log("main\n");
        Log::flush_pending();
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // Needed after the joins: lines finished after the loop's last flush would otherwise be
    // missing from the counts.
    Log::flush_pending();

    // The line number due next from each worker. Workers may interleave, but each one's own
    // numbers must run from 0 to 199 without a gap.
    std::vector<int> next(mWorkers, 0);
    int main_lines = 0;
    std::string line;
    const std::string all = sink.joined();
    const std::regex worker_line(R"(\[ZYR \d\d:\d\d:\d\d\] worker (\d) line (\d+))");
    const std::regex main_line(R"(\[ZYR \d\d:\d\d:\d\d\] main)");
    std::size_t start = 0;
    // Takes complete lines only, so text without a line feed at the end would leave start short of
    // the full size.
    for (std::size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
        line = all.substr(start, end - start);
        std::smatch match;
        if (std::regex_match(line, match, worker_line)) {
            const int w = std::stoi(match[1]);
            ASSERT_EQ(std::stoi(match[2]), next[w]) << line;
            ++next[w];
        } else {
            ASSERT_TRUE(std::regex_match(line, main_line)) << line;
            ++main_lines;
        }
    }
    EXPECT_EQ(start, all.size()); // nothing after the last line end
    EXPECT_EQ(main_lines, 50);
    for (int w = 0; w < mWorkers; ++w) {
        EXPECT_EQ(next[w], mLines) << w;
    }
}
