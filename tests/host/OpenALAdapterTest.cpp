/*
 * Runs ZYR::OpenALAdapter against the fixture's fake host and checks how it hands out sounds,
 * feeds its three equalizers and opens or closes the OpenAL device. A sound joins an equalizer
 * when it is requested, and update() then sets the equalizer up and attaches the sound over
 * successive running frames. on_disable() closes the device and empties the equalizers, while
 * sounds owned by the caller live on unloaded. The tests read the log as well as object state,
 * since device messages and OpenAL errors appear there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SoundTestSupport.h"
#include "host/xplane/OpenALAdapter.h"
#include "host/xplane/OpenALEqualizer.h"
#include "host/xplane/OpenALSound.h"

using namespace SoundTest;
using ZYR::EqualizerType;
using ZYR::ISound;
using ZYR::OpenALAdapter;
using ZYR::OpenALEqualizer;
using ZYR::OpenALSound;

namespace {

class OpenALAdapterTest : public SoundFixture
{
protected:
    // The body runs before the members and the base fixture are destroyed, so the device is closed
    // while the host adapter that sounds refers to still exists.
    ~OpenALAdapterTest() override { sounds.on_disable(); }

    OpenALEqualizer& equalizer(EqualizerType type)
    {
        return *static_cast<OpenALEqualizer*>(sounds.get_equalizer(type));
    }
    std::size_t joined(EqualizerType type)
    {
        // A sound is counted as pending until an update attaches it, so the sum tells who joined
        // whether or not a frame has run.
        return equalizer(type).get_pending_count() + equalizer(type).get_attached_count();
    }

    OpenALAdapter sounds{adapter};
};

TEST_F(OpenALAdapterTest, SoundsJoinTheEqualizerOfTheirType)
{
    const std::string path = tone();
    const EqualizerType kinds[] = {ZYR::EQUALIZER_INTERNAL, ZYR::EQUALIZER_EXTERNAL, ZYR::EQUALIZER_ENGINE};
    // Each pass deletes its sound at the closing brace, which takes it out of its equalizer again.
    // That is why the expected count is 1 or 0 and does not grow from pass to pass. Type 4 has no
    // equalizer, yet its sound must still load.
    for (int type = 0; type <= 4; ++type) {
        std::unique_ptr<ISound> sound(sounds.new_sound(path.c_str(), static_cast<EqualizerType>(type)));
        ASSERT_NE(nullptr, sound);
        EXPECT_TRUE(sound->is_loaded());
        for (EqualizerType kind : kinds) {
            EXPECT_EQ(kind == type ? 1u : 0u, joined(kind)) << "sound of type " << type << ", equalizer " << kind;
        }
    }
    EXPECT_EQ(nullptr, sounds.get_equalizer(ZYR::EQUALIZER_NONE));
    EXPECT_EQ(nullptr, sounds.get_equalizer(static_cast<EqualizerType>(4)));
    EXPECT_NE(sounds.get_equalizer(ZYR::EQUALIZER_INTERNAL), sounds.get_equalizer(ZYR::EQUALIZER_EXTERNAL));
    EXPECT_NE(sounds.get_equalizer(ZYR::EQUALIZER_EXTERNAL), sounds.get_equalizer(ZYR::EQUALIZER_ENGINE));
}

TEST_F(OpenALAdapterTest, CachedSoundsAreSharedAndJoinAgainOnEveryRequest)
{
    const std::string path = tone();
    ISound* cached = sounds.cache_sound(path.c_str(), ZYR::EQUALIZER_ENGINE);
    EXPECT_EQ(cached, sounds.cache_sound(path.c_str(), ZYR::EQUALIZER_ENGINE));
    EXPECT_EQ(cached, sounds.cache_sound(path.c_str(), ZYR::EQUALIZER_NONE));
    // Two requests named the engine equalizer and each one added an entry for the same sound; the
    // request with EQUALIZER_NONE added nothing.
    EXPECT_EQ(2u, joined(ZYR::EQUALIZER_ENGINE));
    std::unique_ptr<ISound> a(sounds.new_sound(path.c_str(), ZYR::EQUALIZER_NONE));
    std::unique_ptr<ISound> b(sounds.new_sound(path.c_str(), ZYR::EQUALIZER_NONE));
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(cached, a.get());
}

TEST_F(OpenALAdapterTest, TheViewReachesEveryEqualizerOnlyWhileTheHostRuns)
{
    const EqualizerType kinds[] = {ZYR::EQUALIZER_INTERNAL, ZYR::EQUALIZER_EXTERNAL, ZYR::EQUALIZER_ENGINE};
    // The frames run in order on one adapter, so a paused frame must keep the value of the frame
    // before: external 1 while paused still gives false, and external 0 while paused still gives
    // true.
    const struct {
        bool paused;
        int external;
        bool expected;
    } frames[] = {{false, 0, false}, {true, 1, false}, {false, 1, true}, {true, 0, true}, {false, 0, false}};
    for (const auto& f : frames) {
        adapter.set_paused(f.paused);
        adapter.set_value(ZYR::graphics_view_view_is_external, f.external);
        sounds.update(0.1f);
        for (EqualizerType kind : kinds) {
            EXPECT_EQ(f.expected, equalizer(kind).is_view_external())
                << "paused " << f.paused << ", external " << f.external << ", equalizer " << kind;
        }
    }
}

TEST_F(OpenALAdapterTest, PausedFramesSetNothingUp)
{
    ISound* sound = sounds.cache_sound(tone().c_str(), ZYR::EQUALIZER_INTERNAL);
    ASSERT_TRUE(sound->is_loaded());
    adapter.set_paused(true);
    sounds.update(0.1f);
    // The sound is loaded and waiting, so the pause is the only thing that holds the set-up back.
    EXPECT_FALSE(equalizer(ZYR::EQUALIZER_INTERNAL).is_set_up());
    adapter.set_paused(false);
    sounds.update(0.1f);
    EXPECT_TRUE(equalizer(ZYR::EQUALIZER_INTERNAL).is_set_up());
    EXPECT_TRUE(log.contains("Internal Equalizer Checking extensions...\n"));
    EXPECT_FALSE(equalizer(ZYR::EQUALIZER_EXTERNAL).is_set_up()) << "no sound joined it";
}

TEST_F(OpenALAdapterTest, DisableClosesTheDeviceAndTheNextSoundOpensItAgain)
{
    const std::string path = tone();
    ISound* cached = sounds.cache_sound(path.c_str(), ZYR::EQUALIZER_EXTERNAL);
    std::unique_ptr<ISound> owned(sounds.new_sound(path.c_str(), ZYR::EQUALIZER_EXTERNAL));
    owned->play(true);
    // The first update sets the equalizer up and the second attaches the sounds, so the disable
    // below starts from a fully connected state.
    sounds.update(0.1f);
    sounds.update(0.1f);
    log.clear();
    sounds.on_disable();
    EXPECT_TRUE(log.contains("Destroying OpenAL Context...\n"));
    EXPECT_TRUE(log.contains("Closing OpenAL Device...\n"));
    // Both sounds have left, including the owned one that still exists.
    EXPECT_EQ(0u, joined(ZYR::EQUALIZER_EXTERNAL));
    EXPECT_FALSE(equalizer(ZYR::EQUALIZER_EXTERNAL).is_set_up());
    // The caller's sound outlives the device: it is no longer loaded and does nothing.
    EXPECT_FALSE(owned->is_loaded());
    owned->set_gain(0.5f);
    owned->update(0.1f);
    EXPECT_FALSE(owned->is_playing());

    log.clear();
    sounds.on_enable();
    ISound* again = sounds.cache_sound(path.c_str(), ZYR::EQUALIZER_EXTERNAL);
    EXPECT_TRUE(log.contains("Opening OpenAL Device...\n")) << log.text();
    EXPECT_TRUE(again->is_loaded());
    static_cast<void>(cached); // deleted with the cache; only its address may come back
    // The old sound is deleted while the new device is open. It must not release names there, or
    // the play below could lose its source.
    owned.reset();
    again->play(false);
    EXPECT_TRUE(again->is_playing());
    // OpenAL errors are logged as operation, bar, name, so the absence of the bar means none was
    // reported.
    EXPECT_FALSE(log.contains(" | ")) << log.text();
}

TEST_F(OpenALAdapterTest, AnAdapterGoingFirstLeavesItsCallersSoundsHarmless)
{
    // Declared outside the block so that the sound outlives the adapter that made it.
    std::unique_ptr<ISound> owned;
    {
        OpenALAdapter shortLived(adapter);
        owned.reset(shortLived.new_sound(tone().c_str(), ZYR::EQUALIZER_ENGINE));
        shortLived.cache_sound(tone("cached.wav").c_str(), ZYR::EQUALIZER_ENGINE);
        shortLived.update(0.1f);
        shortLived.update(0.1f);
    }
    EXPECT_FALSE(owned->is_loaded());
    // Playing and then deleting the orphan must both pass without an OpenAL call that ends in a
    // logged error.
    owned->play(true);
    owned.reset();
    EXPECT_FALSE(log.contains(" | ")) << log.text();
}

} // namespace
