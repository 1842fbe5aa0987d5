#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ZYR {

// Walks the RIFF chunks in [begin, end) for the 4-character id. Gives the first byte after the
// matching chunk's header, or null; size is the chunk's declared size, which may run past end.
const unsigned char* find_chunk(const unsigned char* begin, const unsigned char* end, const char* id,
                                std::uint32_t& size);

// Reads a PCM WAV file held in memory into mono samples of whole frames: of a stereo file only the
// first channel is kept, so that every sound can be placed in 3-D.
class WavReader
{
public:
    // False when the bytes are no usable sound; get_error then holds the line to log.
    bool read(const unsigned char* bytes, std::size_t size);

    const std::string& get_error() const { return m_error; }
    unsigned get_sample_rate() const { return m_sample_rate; }
    unsigned get_bits_per_sample() const { return m_bits_per_sample; }
    unsigned get_channels_in_file() const { return m_channels; }
    // Mono samples: unsigned bytes at 8 bits, little-endian signed pairs at 16 bits.
    const std::vector<unsigned char>& get_samples() const { return m_samples; }

private:
    bool fail(const char* error);

    std::string m_error;
    unsigned m_sample_rate = 0;
    unsigned m_bits_per_sample = 0;
    unsigned m_channels = 0;
    std::vector<unsigned char> m_samples;
};

} // namespace ZYR
