/*
 * Feeds WavReader hand-built files and compares the rate, bit depth, samples and error text it
 * reports, then tests find_chunk on its own. Good files must come out as one channel of whole
 * frames; broken ones must be refused with the message of the first check they fail. The tables
 * hold the file bytes themselves, so no test here touches the disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "WavFixtures.h"
#include "host/xplane/WavReader.h"

using namespace WavFixtures;
using ZYR::find_chunk;
using ZYR::WavReader;

namespace {

// One readable file and what the reader must report. The samples are raw bytes, with 16-bit values
// low byte first.
struct GoodCase {
    const char* name;
    Bytes file;
    unsigned rate;
    unsigned bits;
    Bytes samples;
};

// Puts a chunk ahead of the others, which the reader has to step over, pad byte included.
Bytes with_chunk_before(const char* id, const Bytes& body, const Bytes& rest)
{
    Bytes chunks = chunk(id, body);
    append(chunks, rest);
    return riff(chunks);
}

Bytes fmt_and_data(unsigned channels, unsigned bits, const Bytes& samples)
{
    Bytes chunks = fmt(channels, 22050, bits);
    append(chunks, chunk("data", samples));
    return chunks;
}

TEST(WavReaderTest, ReadsPcmIntoMonoSamplesOfWholeFrames)
{
    // The right channel is the left one negated, so the expected 1, 2, 3, 4 can come neither from
    // the right channel nor from a mix, which would give 0.
    const Bytes stereo16 = pcm16({1, -1, 2, -2, 3, -3, 4, -4});
    const GoodCase cases[] = {
        {"8-bit mono", wav(1, 11025, 8, {0, 128, 255, 7}), 11025, 8, {0, 128, 255, 7}},
        {"16-bit mono", wav(1, 44100, 16, pcm16({1000, -1000, 32767})), 44100, 16, pcm16({1000, -1000, 32767})},
        {"8-bit stereo", wav(2, 8000, 8, {10, 20, 11, 21, 12, 22}), 8000, 8, {10, 11, 12}},
        {"16-bit stereo of 4 frames", wav(2, 48000, 16, stereo16), 48000, 16, pcm16({1, 2, 3, 4})},
        {"16-bit stereo with a partial last frame", wav(2, 48000, 16, pcm16({1, -1, 2, -2, 3})), 48000, 16,
         pcm16({1, 2})},
        {"16-bit mono with an odd byte count", wav(1, 8000, 16, {1, 0, 2, 0, 3}), 8000, 16, pcm16({1, 2})},
        {"odd-sized LIST chunk before fmt and data",
         with_chunk_before("LIST", {'I', 'N', 'F'}, fmt_and_data(1, 8, {5, 6, 7})),
         22050,
         8,
         {5, 6, 7}},
        {"odd-sized chunk between fmt and data",
         [] {
             Bytes chunks = fmt(1, 22050, 8);
             // Five bytes and a pad: a reader that ignored the pad would look for the data chunk
             // one byte too early.
             append(chunks, chunk("fact", {1, 2, 3, 4, 5}));
             append(chunks, chunk("data", {9, 8}));
             return riff(chunks);
         }(),
         22050,
         8,
         {9, 8}},
        {"data cut short of its declared size", truncated(wav(1, 8000, 16, pcm16({1, 2, 3, 4})), 44 + 5), 8000, 16,
         pcm16({1, 2})},
        {"data of unknown size",
         [] {
             Bytes chunks = fmt(1, 8000, 8);
             // The declared size is far larger than the four bytes present, so the reader has to
             // stop at the end of the file.
             append(chunks, chunk("data", {1, 2, 3, 4}, 0xffffffffLL));
             return riff(chunks);
         }(),
         8000,
         8,
         {1, 2, 3, 4}},
        {"fmt with extra bytes",
         [] {
             Bytes body = fmt_body(1, 1, 8000, 8);
             // Extended before it is wrapped, so the chunk's size field says 18 rather than 16.
             append(body, {0, 0});
             Bytes chunks = chunk("fmt ", body);
             append(chunks, chunk("data", {4}));
             return riff(chunks);
         }(),
         8000,
         8,
         {4}},
        {"empty data", wav(1, 8000, 16, {}), 8000, 16, {}},
    };
    for (const GoodCase& c : cases) {
        WavReader reader;
        ASSERT_TRUE(reader.read(c.file.data(), c.file.size())) << c.name << ": " << reader.get_error();
        EXPECT_EQ(c.rate, reader.get_sample_rate()) << c.name;
        EXPECT_EQ(c.bits, reader.get_bits_per_sample()) << c.name;
        EXPECT_EQ(c.samples, reader.get_samples()) << c.name;
        EXPECT_EQ("", reader.get_error()) << c.name;
    }
}

// One file to refuse, with the whole error text, line break included.
struct BadCase {
    const char* name;
    Bytes file;
    const char* error;
};

TEST(WavReaderTest, RefusesBrokenFilesWithTheirReason)
{
    const char* const noWave = "Could not find WAVE signature in wave file.\n";
    const char* const noFmt = "Could not find FMT  chunk in wave file.\n";
    const char* const noData = "I could not find the DATA chunk.\n";
    // 52 bytes in all: RIFF header up to 12, format chunk up to 36, data header up to 44, samples
    // after that. The cuts at 10, 30 and 40 each end inside a different one of the first three.
    const Bytes good = wav(1, 8000, 16, pcm16({1, 2, 3, 4}));
    const BadCase cases[] = {
        {"empty file", {}, noWave},
        {"text file", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'}, noWave},
        {"RIFF of another form", riff(fmt_and_data(1, 8, {1}), "AVI "), noWave},
        {"big-endian RIFX",
         [] {
             Bytes file = wav(1, 8000, 8, {1});
             file[3] = 'X';
             return file;
         }(),
         noWave},
        {"cut inside the RIFF header", truncated(good, 10), noWave},
        {"no fmt chunk", riff(chunk("data", {1, 2})), noFmt},
        {"fmt shorter than 16 bytes",
         [] {
             // The size field agrees with the 14 bytes, so the chunk is complete but lacks its bit
             // depth.
             Bytes chunks = chunk("fmt ", truncated(fmt_body(1, 1, 8000, 8), 14));
             append(chunks, chunk("data", {1, 2}));
             return riff(chunks);
         }(),
         noFmt},
        {"cut inside fmt", truncated(good, 30), noFmt},
        {"huge chunk before fmt",
         [] {
             // Stepping over this size leads far past the end, and added to a 32-bit offset it
             // would wrap round.
             Bytes chunks = chunk("LIST", {1, 2, 3, 4}, 0xfffffff0LL);
             append(chunks, fmt_and_data(1, 8, {1}));
             return riff(chunks);
         }(),
         noFmt},
        {"fmt after the end of the RIFF chunk",
         [] {
             Bytes file = riff(chunk("junk", {1, 2}));
             // The RIFF size was fixed before this was added, so the format chunk lies outside it.
             append(file, fmt_and_data(1, 8, {1}));
             return file;
         }(),
         noFmt},
        {"no data chunk", riff(fmt(1, 8000, 16)), noData},
        {"cut before data", truncated(good, 40), noData},
        {"not PCM",
         [] {
             // Both the tag and the 32 bits are refused; the expected message shows that the tag
             // is checked first.
             Bytes chunks = chunk("fmt ", fmt_body(3, 1, 8000, 32));
             append(chunks, chunk("data", {0, 0, 0, 0}));
             return riff(chunks);
         }(),
         "Wave file is not PCM format data.\n"},
        {"no channels", wav(0, 8000, 16, pcm16({1})), "Must have mono or stereo sound.\n"},
        {"six channels", wav(6, 8000, 16, pcm16({1, 2, 3, 4, 5, 6})), "Must have mono or stereo sound.\n"},
        {"24 bits", wav(1, 8000, 24, {1, 2, 3}), "Must have 8 or 16 bit sounds.\n"},
        {"4 bits", wav(1, 8000, 4, {1}), "Must have 8 or 16 bit sounds.\n"},
    };
    for (const BadCase& c : cases) {
        WavReader reader;
        EXPECT_FALSE(reader.read(c.file.data(), c.file.size())) << c.name;
        EXPECT_EQ(c.error, reader.get_error()) << c.name;
        EXPECT_TRUE(reader.get_samples().empty()) << c.name;
    }
}

TEST(WavReaderTest, FindChunkStopsAtTheEndOfItsRange)
{
    // The first chunk takes bytes 0 to 11, pad included; the second has its header at 12 and its
    // body at 20.
    Bytes bytes = chunk("abcd", {1, 2, 3});
    append(bytes, chunk("efgh", {4}));
    // A value neither chunk has, so that the checks below prove the size was written.
    std::uint32_t size = 99;
    const unsigned char* begin = bytes.data();
    EXPECT_EQ(begin + 8, find_chunk(begin, begin + bytes.size(), "abcd", size));
    EXPECT_EQ(3u, size);
    EXPECT_EQ(begin + 20, find_chunk(begin, begin + bytes.size(), "efgh", size));
    EXPECT_EQ(1u, size);
    // The second header starts past a range that ends inside the first chunk's pad byte.
    EXPECT_EQ(nullptr, find_chunk(begin, begin + 11, "efgh", size));
    EXPECT_EQ(nullptr, find_chunk(begin, begin + bytes.size(), "none", size));
    // Seven bytes cannot hold the eight of a chunk header.
    EXPECT_EQ(nullptr, find_chunk(begin, begin + 7, "abcd", size));
}

} // namespace
