#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "FakeSimAdapter.h"
#include "WaveMix.h"
#include "host/xplane/OpenALSound.h"

namespace {

using WaveMix::RATE;
using WaveMix::rms;

TEST(OpenALMixTest, APlayingSoundIsHeardAtItsLevelAndAMutedOrPausedOneIsSilent)
{
    ASSERT_TRUE(WaveMix::mConfigured);
    ZYR::FakeSimAdapter adapter;
    adapter.set_value(ZYR::operation_sound_has_sound, 1);
    adapter.set_value(ZYR::operation_sound_sound_on, 1);
    const std::string tone = WaveMix::write_tone("tone.wav", 16000.0);

    // Phases of 0.6 s: playing at half gain, host sound off, back on, paused.
    // Long phases and wide margins: a busy machine lets the mixer lag behind the clock.
    const double phase_s = 0.6;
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

    const std::vector<std::int16_t> mix = WaveMix::read_mix();
    ASSERT_GE(mix.size(), static_cast<std::size_t>(3.5 * phase_s * RATE)) << "the mix is too short";

    // A sine of amplitude 8000 has an RMS of 5657. Each window keeps 0.2 s from the phase edges.
    const double expected = 8000.0 / std::sqrt(2.0);
    const struct {
        const char* name;
        int phase;
        bool heard;
    } windows[] = {{"playing", 0, true},
                   {"host sound off", 1, false},
                   {"host sound on again", 2, true},
                   {"paused", 3, false}};
    for (const auto& w : windows) {
        const double level = rms(mix, w.phase * phase_s + 0.2, (w.phase + 1) * phase_s - 0.2);
        if (w.heard) {
            EXPECT_NEAR(expected, level, expected * 0.05) << w.name;
        } else {
            EXPECT_LT(level, 20.0) << w.name;
            EXPECT_GE(level, 0.0) << w.name;
        }
    }
    WaveMix::clean_up({tone});
}

} // namespace
