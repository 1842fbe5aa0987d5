/*
 * Takes a WAV file in memory apart and copies its first channel out as plain samples. read finds
 * the outer RIFF chunk, then the format and data chunks inside it, all with find_chunk, and checks
 * the format before it cuts the data into frames. Sizes stated in the file are limited to the
 * bytes present before samples are copied. Failures go through fail, which leaves a message and no
 * samples.
 */
#include "host/xplane/WavReader.h"

#include <algorithm>
#include <cstring>

namespace ZYR {

namespace {

constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::uint32_t FMT_SIZE = 16;

// Lowest byte first, whatever the machine's own order: 10 27 00 00 in hex gives 10000.
std::uint32_t read_u32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

unsigned read_u16(const unsigned char* p)
{
    return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
}

// Bytes of the chunk that are really there.
std::size_t present(const unsigned char* data, const unsigned char* end, std::uint32_t size)
{
    // A chunk that claims 1000 bytes with 600 left counts as 600.
    return std::min(static_cast<std::size_t>(size), static_cast<std::size_t>(end - data));
}

} // namespace

const unsigned char* find_chunk(const unsigned char* begin, const unsigned char* end, const char* id,
                                std::uint32_t& size)
{
    const unsigned char* header = begin;
    while (header < end && static_cast<std::size_t>(end - header) >= CHUNK_HEADER_SIZE) {
        size = read_u32(header + 4);
        if (std::memcmp(header, id, 4) == 0) {
            return header + CHUNK_HEADER_SIZE;
        }
        // Odd-sized chunks are followed by a pad byte.
        const std::uint64_t step = CHUNK_HEADER_SIZE + static_cast<std::uint64_t>(size) + (size & 1u);
        // The step is 64 bits wide, so a size near the 32-bit limit cannot wrap into a short one.
        // A size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        if (step > static_cast<std::uint64_t>(end - header)) {
            break;
        }
        header += step;
    }
    // Clears the size left by the last chunk that did not match.
    size = 0;
    return nullptr;
}

bool WavReader::fail(const char* error)
{
    m_error = error;
    m_samples.clear();
    return false;
}

bool WavReader::read(const unsigned char* bytes, std::size_t size)
{
    // Everything is reset first, so one reader can take several files in turn.
    m_error.clear();
    m_samples.clear();
    m_sample_rate = m_bits_per_sample = m_channels = 0;
    const unsigned char* file_end = bytes + size;

    std::uint32_t riff_size = 0;
    const unsigned char* riff = bytes != nullptr ? find_chunk(bytes, file_end, "RIFF", riff_size) : nullptr;
    if (riff == nullptr || present(riff, file_end, riff_size) < 4 || std::memcmp(riff, "WAVE", 4) != 0) {
        return fail("Could not find WAVE signature in wave file.\n");
    }
    const unsigned char* chunks = riff + 4;
    const unsigned char* chunks_end = riff + present(riff, file_end, riff_size);

    std::uint32_t fmt_size = 0;
    const unsigned char* fmt = find_chunk(chunks, chunks_end, "fmt ", fmt_size);
    // A format block too short to hold its fields counts as missing.
    if (fmt == nullptr || fmt_size < FMT_SIZE || present(fmt, file_end, fmt_size) < FMT_SIZE) {
        return fail("Could not find FMT  chunk in wave file.\n");
    }
    const unsigned format_tag = read_u16(fmt);
    m_channels = read_u16(fmt + 2);
    m_sample_rate = read_u32(fmt + 4);
    m_bits_per_sample = read_u16(fmt + 14);
    if (format_tag != 1) {
        return fail("Wave file is not PCM format data.\n");
    }
    if (m_channels != 1 && m_channels != 2) {
        return fail("Must have mono or stereo sound.\n");
    }
    if (m_bits_per_sample != 8 && m_bits_per_sample != 16) {
        return fail("Must have 8 or 16 bit sounds.\n");
    }

    std::uint32_t data_size = 0;
    const unsigned char* data = find_chunk(chunks, chunks_end, "data", data_size);
    if (data == nullptr) {
        return fail("I could not find the DATA chunk.\n");
    }
    // The checks above keep both sizes above zero. For 16-bit stereo they are 2 and 4, so 10 data
    // bytes give 2 frames and 4 bytes of samples.
    const std::size_t sample_bytes = m_bits_per_sample / 8;
    const std::size_t frame_bytes = sample_bytes * m_channels;
    // Only whole frames: a partial last frame of a cut file is dropped.
    const std::size_t frames = present(data, file_end, data_size) / frame_bytes;
    m_samples.resize(frames * sample_bytes);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Copies the first sample of the frame and steps over the second channel, if there is one.
        std::memcpy(&m_samples[frame * sample_bytes], data + frame * frame_bytes, sample_bytes);
    }
    return true;
}

} // namespace ZYR
