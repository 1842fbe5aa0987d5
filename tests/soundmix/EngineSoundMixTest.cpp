#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "../airframe/SoundedEngine.h"
#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "WaveMix.h"
#include "airframe/EngineSound.h"
#include "host/xplane/OpenALAdapter.h"
#include "host/xplane/OpenALSound.h"

namespace {

using WaveMix::RATE;
using WaveMix::rms;

// What a listener hears of an engine sample: its level at the engine's speed, nothing
// while the host's sound is off or the simulator is paused.
TEST(EngineSoundMixTest, AnEngineSoundIsHeardAtItsLevelAndAMutedOrPausedOneIsSilent)
{
    ASSERT_TRUE(WaveMix::mConfigured);
    ZYR::FakeSimAdapter adapter;
    ZYRTest::FakeCamera camera;
    ZYR::OpenALAdapter sounds(adapter);
    adapter.set_sound_adapter(&sounds);
    adapter.set_sim_camera(&camera);
    adapter.set_value(ZYR::operation_sound_has_sound, 1);
    adapter.set_value(ZYR::operation_sound_sound_on, 1);
    adapter.set_value(ZYR::operation_sound_engine_volume_ratio, 0.5);
    adapter.set_value(ZYR::operation_override_override_engines, 1);
    adapter.set_value(ZYR::flightmodel_engine_engn_tacrad, 0, ZYR::Helpers::rpm_to_rads(1500));
    const std::string tone = WaveMix::write_tone("engine.wav", 16000.0);

    ZYR::FuelSelector selector(adapter, 0);
    AirframeSoundTest::SoundedEngine engine(adapter, selector, true);
    engine.hp = 60;
    // Half gain at 1500 rpm, times the engine volume: a quarter of the sample's level.
    // Long phases and wide margins: a busy machine lets the mixer lag behind the clock.
    const double phase_s = 0.6;
    {
        ZYR::EngineSound sound(adapter, engine, tone.c_str());
        sound.set_rpm_to_gain_linear_interpolation({{1000, 0.0f}, {2000, 1.0f}});
        auto frame = [&] {
            engine.update(0.02f);
            sound.update(0.02f);
        };
        for (int i = 0; i < 3; ++i) {
            engine.update(0.02f); // the cylinders run from their third update
        }
        frame(); // opens the device: the mix starts
        const auto start = std::chrono::steady_clock::now();
        auto at = [&](int phase) {
            std::this_thread::sleep_until(start + std::chrono::duration<double>(phase * phase_s));
        };
        at(1);
        adapter.set_value(ZYR::operation_sound_sound_on, 0);
        frame();
        at(2);
        adapter.set_value(ZYR::operation_sound_sound_on, 1);
        frame();
        at(3);
        adapter.set_paused(true);
        frame();
        at(4);
    }
    sounds.on_disable(); // closes the device: the writer completes the file

    const std::vector<std::int16_t> mix = WaveMix::read_mix();
    ASSERT_GE(mix.size(), static_cast<std::size_t>(3.5 * phase_s * RATE)) << "the mix is too short";
    const double expected = 16000.0 * 0.25 / std::sqrt(2.0);
    const struct {
        const char* name;
        int phase;
        bool heard;
    } windows[] = {{"running at 1500 rpm", 0, true},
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
