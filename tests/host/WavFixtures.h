/*
 * Builds WAV files in memory out of nested pieces, so that a test can break a single one of them.
 * Numbers go in low byte first, chunk() puts an id and a size before a body, and wav() wraps a
 * format chunk and a data chunk in a RIFF chunk.
 */
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// WAV files built byte by byte, for the reader and sound tests.
namespace WavFixtures {

using Bytes = std::vector<unsigned char>;

inline void put_u32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}

inline void put_u16(Bytes& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

inline void append(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

// A chunk with its body and a pad byte after an odd body; declared_size overrides the size field.
inline Bytes chunk(const char* id, const Bytes& body, long long declared_size = -1)
{
    // Copies four characters without the terminating null, so the id needs at least four.
    Bytes out(id, id + 4);
    put_u32(out,
            declared_size < 0 ? static_cast<std::uint32_t>(body.size()) : static_cast<std::uint32_t>(declared_size));
    append(out, body);
    // Padding follows the real body, not the declared size: a body of 3 gives 8 + 3 + 1 = 12
    // bytes.
    if (body.size() % 2 == 1) {
        out.push_back(0);
    }
    return out;
}

inline Bytes fmt_body(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits)
{
    Bytes out;
    put_u16(out, tag);
    put_u16(out, channels);
    put_u32(out, rate);
    // Bytes a second, then bytes a frame: 16-bit stereo at 48000 gives 192000 and 4.
    put_u32(out, rate * channels * bits / 8);
    put_u16(out, channels * bits / 8);
    put_u16(out, bits);
    return out;
}

inline Bytes fmt(unsigned channels, std::uint32_t rate, unsigned bits)
{
    return chunk("fmt ", fmt_body(1, channels, rate, bits));
}

// "RIFF", its size, "WAVE" and the chunks.
inline Bytes riff(const Bytes& chunks, const char* form = "WAVE")
{
    Bytes body(form, form + 4);
    append(body, chunks);
    return chunk("RIFF", body);
}

inline Bytes wav(unsigned channels, std::uint32_t rate, unsigned bits, const Bytes& samples)
{
    // Samples start at offset 44: 12 bytes of RIFF header, 24 of format chunk, 8 of data header.
    Bytes chunks = fmt(channels, rate, bits);
    append(chunks, chunk("data", samples));
    return riff(chunks);
}

// 16-bit little-endian samples.
inline Bytes pcm16(const std::vector<std::int16_t>& values)
{
    Bytes out;
    for (std::int16_t v : values) {
        put_u16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

inline Bytes truncated(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

inline bool write_file(const std::string& path, const Bytes& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered bytes, so its result counts too.
    return std::fclose(file) == 0 && ok;
}

} // namespace WavFixtures
