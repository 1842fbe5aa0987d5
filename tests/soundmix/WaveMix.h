#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "../host/WavFixtures.h"
#include "host/xplane/WavReader.h"

// OpenAL's wave writer mixes in real time into a file: what a listener would hear. Its
// configuration is put in place when the program starts, before the library's first use;
// every test of this program plays into the same file, opened anew with the device.
namespace WaveMix {

constexpr int RATE = 44100;

inline const std::string& folder()
{
    static const std::string path = [] {
        char name[] = "/tmp/zyr-mix-XXXXXX";
        return std::string(mkdtemp(name) != nullptr ? name : "/tmp");
    }();
    return path;
}

inline std::string mix_path()
{
    return folder() + "/mix.wav";
}

inline bool configure()
{
    const std::string config = folder() + "/alsoft.conf";
    std::ofstream(config) << "[general]\nchannels = mono\nsample-type = int16\nfrequency = 44100\n"
                             "dither = false\n[wave]\nfile = "
                          << mix_path() << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return true;
}

inline const bool mConfigured = configure();

// One second of a 441 Hz sine of the given amplitude, 16-bit mono.
inline std::string write_tone(const std::string& name, double amplitude)
{
    std::vector<std::int16_t> samples(RATE);
    for (int i = 0; i < RATE; ++i) {
        samples[i] = static_cast<std::int16_t>(std::lround(amplitude * std::sin(2.0 * M_PI * 441.0 * i / RATE)));
    }
    const std::string path = folder() + "/" + name;
    EXPECT_TRUE(WavFixtures::write_file(path, WavFixtures::wav(1, RATE, 16, WavFixtures::pcm16(samples))));
    return path;
}

// The samples the writer left, once the device is closed; empty when the file is not what
// the configuration asked for.
inline std::vector<std::int16_t> read_mix()
{
    std::ifstream in(mix_path(), std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> mix;
    if (bytes.size() <= 12) {
        ADD_FAILURE() << "no mix";
        return mix;
    }
    // The writer's format block is the extensible kind; its samples are plain 16-bit mono.
    std::uint32_t fmt_size = 0;
    const unsigned char* fmt = ZYR::find_chunk(bytes.data() + 12, bytes.data() + bytes.size(), "fmt ", fmt_size);
    if (fmt == nullptr || (fmt[2] | (fmt[3] << 8)) != 1 || (fmt[14] | (fmt[15] << 8)) != 16) {
        ADD_FAILURE() << "the mix is not 16-bit mono";
        return mix;
    }
    std::uint32_t data_size = 0;
    const unsigned char* data = ZYR::find_chunk(bytes.data() + 12, bytes.data() + bytes.size(), "data", data_size);
    if (data == nullptr) {
        ADD_FAILURE() << "the mix has no samples";
        return mix;
    }
    const std::size_t present = std::min<std::size_t>(data_size, bytes.data() + bytes.size() - data);
    mix.resize(present / 2);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        mix[i] = static_cast<std::int16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    return mix;
}

inline double rms(const std::vector<std::int16_t>& mix, double from_s, double to_s)
{
    const std::size_t begin = static_cast<std::size_t>(from_s * RATE);
    const std::size_t end = std::min(mix.size(), static_cast<std::size_t>(to_s * RATE));
    if (end <= begin) {
        return -1.0;
    }
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += static_cast<double>(mix[i]) * mix[i];
    }
    return std::sqrt(sum / static_cast<double>(end - begin));
}

// A test's own files and the mix it made.
inline void clean_up(const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        std::remove(file.c_str());
    }
    std::remove(mix_path().c_str());
}

// The configuration and the folder go when the program ends.
struct FolderRemover {
    ~FolderRemover()
    {
        std::remove((folder() + "/alsoft.conf").c_str());
        rmdir(folder().c_str());
    }
};
inline const FolderRemover mRemover;

} // namespace WaveMix
