#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "../host/WavFixtures.h"
#include "FakeSimAdapter.h"
#include "host/xplane/OpenALSound.h"
#include "host/xplane/WavReader.h"

// OpenAL's wave writer mixes in real time into a file: what a listener would hear.
// Its configuration must be in place before the library's first use.
namespace {

std::string make_mix_folder()
{
    char folder[] = "/tmp/zyr-mix-XXXXXX";
    return mkdtemp(folder) != nullptr ? folder : "/tmp";
}

const std::string mFolder = make_mix_folder();
const std::string mMixPath = mFolder + "/mix.wav";

const bool mWaveBackend = [] {
    const std::string config = mFolder + "/alsoft.conf";
    std::ofstream(config) << "[general]\nchannels = mono\nsample-type = int16\nfrequency = 44100\n"
                             "dither = false\n[wave]\nfile = "
                          << mMixPath << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return true;
}();

constexpr int RATE = 44100;

// One second of a 441 Hz sine of the given amplitude, 16-bit mono.
std::string write_tone(double amplitude)
{
    std::vector<std::int16_t> samples(RATE);
    for (int i = 0; i < RATE; ++i) {
        samples[i] = static_cast<std::int16_t>(std::lround(amplitude * std::sin(2.0 * M_PI * 441.0 * i / RATE)));
    }
    const std::string path = mFolder + "/tone.wav";
    EXPECT_TRUE(WavFixtures::write_file(path, WavFixtures::wav(1, RATE, 16, WavFixtures::pcm16(samples))));
    return path;
}

double rms(const std::vector<std::int16_t>& mix, double from_s, double to_s)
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

TEST(OpenALMixTest, APlayingSoundIsHeardAtItsLevelAndAMutedOrPausedOneIsSilent)
{
    ASSERT_TRUE(mWaveBackend);
    ZYR::FakeSimAdapter adapter;
    adapter.set_value(ZYR::operation_sound_has_sound, 1);
    adapter.set_value(ZYR::operation_sound_sound_on, 1);
    const std::string tone = write_tone(16000.0);

    // Phases of 0.4 s: playing at half gain, host sound off, back on, paused.
    const double phase_s = 0.4;
    {
        ZYR::OpenALSound sound(adapter, tone.c_str()); // opens the device: the mix starts
        const auto start = std::chrono::steady_clock::now();
        auto at = [&](int phase) {
            std::this_thread::sleep_until(start + std::chrono::duration<double>(phase * phase_s));
        };
        ASSERT_TRUE(sound.is_loaded());
        sound.set_gain(0.5f);
        sound.play(true);
        at(1);
        adapter.set_value(ZYR::operation_sound_sound_on, 0);
        sound.update(0.02f);
        at(2);
        adapter.set_value(ZYR::operation_sound_sound_on, 1);
        sound.update(0.02f);
        at(3);
        sound.pause();
        at(4);
    }
    ZYR::OpenALSound::close_device(); // the writer completes the file

    std::ifstream in(mMixPath, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The writer's format block is the extensible kind; its samples are plain 16-bit mono.
    ASSERT_GT(bytes.size(), 12u);
    std::uint32_t fmt_size = 0;
    const unsigned char* fmt = ZYR::find_chunk(bytes.data() + 12, bytes.data() + bytes.size(), "fmt ", fmt_size);
    ASSERT_NE(nullptr, fmt);
    ASSERT_EQ(1, fmt[2] | (fmt[3] << 8)) << "channels";
    ASSERT_EQ(16, fmt[14] | (fmt[15] << 8)) << "bits";
    std::uint32_t data_size = 0;
    const unsigned char* data = ZYR::find_chunk(bytes.data() + 12, bytes.data() + bytes.size(), "data", data_size);
    ASSERT_NE(nullptr, data);
    const std::size_t present = std::min<std::size_t>(data_size, bytes.data() + bytes.size() - data);
    std::vector<std::int16_t> mix(present / 2);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        mix[i] = static_cast<std::int16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    ASSERT_GE(mix.size(), static_cast<std::size_t>(3.5 * phase_s * RATE)) << "the mix is too short";

    // A sine of amplitude 8000 has an RMS of 5657. Each window keeps 0.1 s from the phase edges.
    const double expected = 8000.0 / std::sqrt(2.0);
    const struct {
        const char* name;
        int phase;
        bool heard;
    } windows[] = { { "playing", 0, true }, { "host sound off", 1, false }, { "host sound on again", 2, true },
        { "paused", 3, false } };
    for (const auto& w : windows) {
        const double level = rms(mix, w.phase * phase_s + 0.1, (w.phase + 1) * phase_s - 0.1);
        if (w.heard) {
            EXPECT_NEAR(expected, level, expected * 0.05) << w.name;
        } else {
            EXPECT_LT(level, 20.0) << w.name;
            EXPECT_GE(level, 0.0) << w.name;
        }
    }
    std::remove(mMixPath.c_str());
    std::remove(tone.c_str());
    std::remove((mFolder + "/alsoft.conf").c_str());
    rmdir(mFolder.c_str());
}

} // namespace
