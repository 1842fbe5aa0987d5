/*
 * Checks ZYR::OpenALEqualizer on a real OpenAL device by reading effect parameters and source
 * gains back from the library. Sounds wait as pending until an update finds a loaded one to set up
 * with; that update creates the effect and its slot, and the next one writes the band gains and
 * attaches the sounds. The volume band is different: it scales the gain of sounds already
 * attached, so it reaches a sound one update later. on_disable() undoes all of this and forgets
 * sounds and view, which lets several tests reuse one equalizer. A subclass that hides parts of
 * EFX covers devices without a working effect.
 */
#include <AL/efx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "core/LambdaValueProvider.h"
#include "host/xplane/OpenALEqualizer.h"
#include "host/xplane/OpenALSound.h"

using namespace SoundTest;
using ZYR::LambdaValueProvider;
using ZYR::OpenALEqualizer;
using ZYR::OpenALSound;
using ZYR::Points;

namespace {

class OpenALEqualizerTest : public SoundFixture
{
protected:
    // The tag starts the equalizer's log lines, and the tests below match it literally.
    OpenALEqualizerTest() { equalizer.set_tag("Test Equalizer"); }
    // Releases the effect before the equalizer member and the base fixture are destroyed.
    ~OpenALEqualizerTest() override { equalizer.on_disable(); }

    // Reads one parameter back from the equalizer's effect. The sound only supplies the context:
    // the effect name means something on that sound's device alone.
    float effect_float(const OpenALSound& sound, ALenum parameter)
    {
        InContext context(sound);
        // EFX functions are an extension, so their addresses are asked for at run time while the
        // context is current.
        auto get = reinterpret_cast<LPALGETEFFECTF>(alGetProcAddress("alGetEffectf"));
        // A failed read leaves -1, which matches none of the gains or frequencies expected below.
        ALfloat value = -1.0f;
        get(equalizer.get_effect(), parameter, &value);
        return value;
    }

    // Constant curves: the provider's value does not matter.
    static Points flat(float y) { return {{0.0f, y}, {1.0f, y}}; }

    OpenALEqualizer equalizer;
    // A provider for flat curves. Equalizers are given it by reference, so it has to stay alive as
    // long as they may read it.
    LambdaValueProvider zero{[] { return 0.0f; }};
};

// A device that lacks the extension, one of its entry points, or the effect itself.
class PartialEfxEqualizer : public OpenALEqualizer
{
public:
    // The three switches are independent, and with their defaults the class behaves like its base.
    // They have to be set before the first update that finds a loaded sound, because that is when
    // the extension is looked up.
    bool extension = true;
    std::string missing;
    bool effect_refused = false;

protected:
    bool has_efx(ALCdevice* device) const override { return extension && OpenALEqualizer::has_efx(device); }
    void* find_efx_function(const char* name) const override
    {
        // Only the named function is hidden; the others still resolve, so a single gap has to be
        // enough to give up the effect.
        if (missing == name) {
            return nullptr;
        }
        if (effect_refused && std::string(name) == "alIsEffect") {
            return reinterpret_cast<void*>(&refuse);
        }
        return OpenALEqualizer::find_efx_function(name);
    }

private:
    // AL_APIENTRY gives it the calling convention of the function it replaces, as it is called
    // through that function's pointer type.
    static ALboolean AL_APIENTRY refuse(ALuint) { return AL_FALSE; }
};

TEST_F(OpenALEqualizerTest, WaitsForALoadedSoundBeforeItSetsUp)
{
    // A file without content gives a sound that exists but is not loaded, and so has no context to
    // set up in.
    OpenALSound broken(adapter, write_wav("broken.wav", {}).c_str());
    equalizer.add_sound(broken);
    // Loading the broken file logs a line of its own, so the log is emptied to show that the
    // updates add nothing.
    log.clear();
    equalizer.update(0.1f);
    equalizer.update(0.1f);
    EXPECT_FALSE(equalizer.is_set_up());
    EXPECT_EQ("", log.text());
}

TEST_F(OpenALEqualizerTest, TheFirstUpdateMakesTheEffectAndTheSecondSetsTheGains)
{
    OpenALSound sound(adapter, tone().c_str());
    equalizer.add_sound(sound);
    equalizer.add_gain_provider(ZYR::EQ_BAND_LOW, ZYR::EQ_POSITION_ALWAYS, zero, flat(2.0f));
    // This update only creates the effect and its slot. The gain of 2 is already registered but
    // must not show until the second update.
    equalizer.update(0.1f);
    ASSERT_TRUE(equalizer.is_set_up());
    ASSERT_TRUE(equalizer.has_effects());
    EXPECT_TRUE(log.contains("Test Equalizer Checking extensions...\n"));
    {
        // The block limits how long the sound's context is current; effect_float() below makes it
        // current for itself.
        InContext context(sound);
        auto isEffect = reinterpret_cast<LPALISEFFECT>(alGetProcAddress("alIsEffect"));
        auto isSlot = reinterpret_cast<LPALISAUXILIARYEFFECTSLOT>(alGetProcAddress("alIsAuxiliaryEffectSlot"));
        auto getEffecti = reinterpret_cast<LPALGETEFFECTI>(alGetProcAddress("alGetEffecti"));
        EXPECT_TRUE(isEffect(equalizer.get_effect()));
        EXPECT_TRUE(isSlot(equalizer.get_effect_slot()));
        ALint type = 0;
        getEffecti(equalizer.get_effect(), AL_EFFECT_TYPE, &type);
        EXPECT_EQ(AL_EFFECT_EQUALIZER, type);
    }
    // These corner and centre frequencies are written with the set-up and are the equalizer's own
    // choice, unlike the gains, which still hold the effect's default of 1.
    EXPECT_FLOAT_EQ(300.0f, effect_float(sound, AL_EQUALIZER_LOW_CUTOFF));
    EXPECT_FLOAT_EQ(450.0f, effect_float(sound, AL_EQUALIZER_MID1_CENTER));
    EXPECT_FLOAT_EQ(1200.0f, effect_float(sound, AL_EQUALIZER_MID2_CENTER));
    EXPECT_FLOAT_EQ(4000.0f, effect_float(sound, AL_EQUALIZER_HIGH_CUTOFF));
    EXPECT_FLOAT_EQ(1.0f, effect_float(sound, AL_EQUALIZER_LOW_GAIN)) << "the set-up frame sets no gains";
    EXPECT_EQ(1u, equalizer.get_pending_count());
    EXPECT_EQ(0u, equalizer.get_attached_count());

    // The gains are written and the sound is moved from pending to attached in the same update.
    equalizer.update(0.1f);
    EXPECT_FLOAT_EQ(2.0f, effect_float(sound, AL_EQUALIZER_LOW_GAIN));
    EXPECT_EQ(0u, equalizer.get_pending_count());
    EXPECT_EQ(1u, equalizer.get_attached_count());
    EXPECT_FALSE(log.contains(" | ")) << log.text();
}

TEST_F(OpenALEqualizerTest, WithoutAWorkingEffectSoundsPlayUnequalized)
{
    // An empty line means that the case is expected to log no reason; contains() then proves
    // nothing, and the count of line breaks below does the work.
    struct Case {
        std::string name;
        bool extension;
        std::string missing;
        bool refused;
        std::string line;
    };
    std::vector<Case> cases = {
        {"no EFX", false, "", false, ""},
        {"effect refused", true, "", true, "Test Equalizer Did not create OpenAL Equalizer Effect\n"}};
    // Each function is taken away on its own, because missing any one of them must have the same
    // result as missing them all.
    for (const char* function :
         {"alGenEffects", "alDeleteEffects", "alIsEffect", "alEffecti", "alEffectf", "alGenAuxiliaryEffectSlots",
          "alAuxiliaryEffectSloti", "alDeleteAuxiliaryEffectSlots"}) {
        cases.push_back({std::string("without ") + function, true, function, false,
                         "Test Equalizer OpenAL: Unable to get the extensions pointers\n"});
    }
    // One sound serves all cases. It can join each new equalizer because the previous one let it
    // go in on_disable().
    OpenALSound sound(adapter, tone().c_str());
    sound.set_gain(0.8f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartialEfxEqualizer partial;
        partial.set_tag("Test Equalizer");
        partial.extension = c.extension;
        partial.missing = c.missing;
        partial.effect_refused = c.refused;
        partial.add_sound(sound);
        partial.add_gain_provider(ZYR::EQ_BAND_VOLUME, ZYR::EQ_POSITION_ALWAYS, zero, flat(0.5f));
        partial.add_gain_provider(ZYR::EQ_BAND_LOW, ZYR::EQ_POSITION_ALWAYS, zero, flat(2.0f));
        log.clear();
        // Three frames would be enough to set up, attach and apply the volume if the effect
        // worked. They also show that a failed set-up is not tried again each frame.
        for (int frame = 0; frame < 3; ++frame) {
            partial.update(0.1f);
        }
        // Set up here means that the attempt was made; has_effects() tells whether it succeeded.
        EXPECT_TRUE(partial.is_set_up());
        EXPECT_FALSE(partial.has_effects());
        EXPECT_TRUE(log.contains("Test Equalizer Checking extensions...\n")) << log.text();
        EXPECT_TRUE(log.contains(c.line)) << log.text();
        // One line for the check alone, two when a reason follows. A repeated attempt would raise
        // the count.
        EXPECT_EQ(c.line.empty() ? 1 : 2, std::count(log.text().begin(), log.text().end(), '\n')) << log.text();
        // Never attached, so the volume band does not reach the sound either.
        EXPECT_EQ(1u, partial.get_pending_count());
        EXPECT_EQ(0u, partial.get_attached_count());
        // Had the volume band of 0.5 been applied, the source would read 0.4 instead of 0.8.
        EXPECT_FLOAT_EQ(0.8f, source_float(sound, AL_GAIN));
        sound.play(true);
        EXPECT_TRUE(sound.is_playing());
        sound.stop();
        partial.on_disable();
        EXPECT_FALSE(partial.is_set_up());
        EXPECT_FALSE(log.contains(" | ")) << log.text();
    }
}

TEST_F(OpenALEqualizerTest, ProvidersApplyInTheirViewAndMultiplyWithinABand)
{
    const struct {
        const char* name;
        // All providers of a case drive the low band through flat curves, so the second number is
        // the factor each contributes whenever its position matches the view. With no matching
        // provider the gain is 1.
        std::vector<std::pair<ZYR::EqualizerPosition, float>> providers;
        bool external;
        float expected_low;
    } cases[] = {
        {"no provider", {}, false, 1.0f},
        {"outside only, cockpit view", {{ZYR::EQ_POSITION_EXTERNAL, 2.0f}}, false, 1.0f},
        {"outside only, outside view", {{ZYR::EQ_POSITION_EXTERNAL, 2.0f}}, true, 2.0f},
        {"cockpit only, cockpit view", {{ZYR::EQ_POSITION_INTERNAL, 3.0f}}, false, 3.0f},
        {"cockpit only, outside view", {{ZYR::EQ_POSITION_INTERNAL, 3.0f}}, true, 1.0f},
        {"always, outside view", {{ZYR::EQ_POSITION_ALWAYS, 0.5f}}, true, 0.5f},
        {"two multiply", {{ZYR::EQ_POSITION_ALWAYS, 2.0f}, {ZYR::EQ_POSITION_ALWAYS, 3.0f}}, false, 6.0f},
        {"clamped high", {{ZYR::EQ_POSITION_ALWAYS, 10.0f}}, false, 7.943f},
        {"clamped low", {{ZYR::EQ_POSITION_ALWAYS, 0.1f}, {ZYR::EQ_POSITION_ALWAYS, 0.1f}}, false, 0.126f},
    };
    OpenALSound sound(adapter, tone().c_str());
    for (const auto& c : cases) {
        // on_disable() at the end of each pass drops the sound and the providers, so both are
        // added again. Without that, the factors of earlier cases would multiply into later ones.
        equalizer.add_sound(sound);
        for (const auto& p : c.providers) {
            equalizer.add_gain_provider(ZYR::EQ_BAND_LOW, p.first, zero, flat(p.second));
        }
        equalizer.update(0.1f);
        // The view only has to be set before the update that writes the gains. Products are
        // limited after multiplying: 0.1 times 0.1 is 0.01 and becomes 0.126, the lowest gain the
        // effect accepts, while 10 becomes 7.943, the highest.
        equalizer.set_view_is_external(c.external);
        equalizer.update(0.1f);
        EXPECT_FLOAT_EQ(c.expected_low, effect_float(sound, AL_EQUALIZER_LOW_GAIN)) << c.name;
        equalizer.on_disable();
    }
}

TEST_F(OpenALEqualizerTest, OneProviderDrivesEveryBandThroughItsCurve)
{
    OpenALSound sound(adapter, tone().c_str());
    sound.set_gain(0.5f);
    // The provider captures rpm by reference, so changing the variable is enough to move all five
    // curves at the next update.
    float rpm = 1000.0f;
    LambdaValueProvider engine([&] { return rpm; });
    equalizer.add_sound(sound);
    // Curves against engine speed: 0 to 2000.
    const Points rising = {{0.0f, 1.0f}, {2000.0f, 3.0f}};
    // The curves are given in the order low, mid 1, mid 2, high, volume. At 1000 the low curve is
    // halfway from 1 to 3 and gives 2, and the volume curve gives 0.5.
    equalizer.add_gain_provider(ZYR::EQ_POSITION_ALWAYS, engine, rising, flat(0.5f), flat(1.5f), flat(4.0f),
                                {{0.0f, 0.0f}, {2000.0f, 1.0f}});
    equalizer.update(0.1f);
    equalizer.update(0.1f);
    EXPECT_FLOAT_EQ(2.0f, effect_float(sound, AL_EQUALIZER_LOW_GAIN));
    EXPECT_FLOAT_EQ(0.5f, effect_float(sound, AL_EQUALIZER_MID1_GAIN));
    EXPECT_FLOAT_EQ(1.5f, effect_float(sound, AL_EQUALIZER_MID2_GAIN));
    EXPECT_FLOAT_EQ(4.0f, effect_float(sound, AL_EQUALIZER_HIGH_GAIN));
    // The sound was attached at the end of that update; it gets the volume from the next.
    EXPECT_FLOAT_EQ(0.5f, source_float(sound, AL_GAIN));
    equalizer.update(0.1f);
    EXPECT_FLOAT_EQ(0.25f, source_float(sound, AL_GAIN)); // volume 0.5 times gain 0.5
    rpm = 3000.0f;                                        // volume 1.5 is held at 1
    equalizer.update(0.1f);
    // At 3000 the input is beyond the last point. The low band stays at that point's 3; continuing
    // the slope would give 4.
    EXPECT_FLOAT_EQ(3.0f, effect_float(sound, AL_EQUALIZER_LOW_GAIN));
    EXPECT_FLOAT_EQ(0.5f, source_float(sound, AL_GAIN));
}

TEST_F(OpenALEqualizerTest, ALaterSoundIsAttachedAtTheEndOfTheNextUpdate)
{
    // The first sound brings the equalizer to its running state, so that the later one meets an
    // effect that already exists.
    OpenALSound first(adapter, tone().c_str());
    equalizer.add_sound(first);
    equalizer.add_gain_provider(ZYR::EQ_BAND_VOLUME, ZYR::EQ_POSITION_ALWAYS, zero, flat(0.5f));
    equalizer.update(0.1f);
    equalizer.update(0.1f);
    OpenALSound later(adapter, tone("later.wav").c_str());
    equalizer.add_sound(later);
    EXPECT_EQ(1u, equalizer.get_pending_count());
    // The volume is applied to attached sounds before pending ones are attached, so the later
    // sound is attached here but still has gain 1.
    equalizer.update(0.1f);
    EXPECT_EQ(2u, equalizer.get_attached_count());
    EXPECT_FLOAT_EQ(1.0f, source_float(later, AL_GAIN));
    equalizer.update(0.1f);
    EXPECT_FLOAT_EQ(0.5f, source_float(later, AL_GAIN));
    EXPECT_FLOAT_EQ(0.5f, source_float(first, AL_GAIN));
}

TEST_F(OpenALEqualizerTest, ASoundThatJoinedTwiceLeavesCompletely)
{
    // Held by pointer so that it can be deleted in the middle of the test, while the equalizer
    // lives on.
    std::unique_ptr<OpenALSound> sound(new OpenALSound(adapter, tone().c_str()));
    OpenALSound other(adapter, tone("other.wav").c_str());
    equalizer.add_sound(*sound);
    equalizer.add_sound(other);
    equalizer.add_sound(*sound);
    equalizer.update(0.1f);
    equalizer.update(0.1f);
    // Joining is not checked for duplicates: two entries for this sound and one for the other.
    EXPECT_EQ(3u, equalizer.get_attached_count());
    // Removal has to take out both entries. One left behind would point to a deleted sound after
    // the reset below.
    equalizer.remove_sound(*sound);
    EXPECT_EQ(1u, equalizer.get_attached_count());
    equalizer.add_sound(*sound);
    sound.reset(); // a deleted sound leaves by itself
    EXPECT_EQ(0u, equalizer.get_pending_count());
    // This update would touch the deleted sound if its pending entry had stayed.
    equalizer.update(0.1f);
    EXPECT_EQ(1u, equalizer.get_attached_count());
}

TEST_F(OpenALEqualizerTest, DisableReleasesTheEffectAndStartsAfresh)
{
    OpenALSound sound(adapter, tone().c_str());
    equalizer.add_sound(sound);
    equalizer.set_view_is_external(true);
    // A single update, so the effect exists while the sound is still pending; disabling has to
    // clear that list too.
    equalizer.update(0.1f);
    // The names are kept because they are needed for asking the library about them after the
    // release.
    const ALuint effect = equalizer.get_effect();
    const ALuint slot = equalizer.get_effect_slot();
    equalizer.on_disable();
    {
        // Only the equalizer was disabled. The sound and its context are still there to answer the
        // questions.
        InContext context(sound);
        auto isEffect = reinterpret_cast<LPALISEFFECT>(alGetProcAddress("alIsEffect"));
        auto isSlot = reinterpret_cast<LPALISAUXILIARYEFFECTSLOT>(alGetProcAddress("alIsAuxiliaryEffectSlot"));
        EXPECT_FALSE(isEffect(effect));
        EXPECT_FALSE(isSlot(slot));
    }
    EXPECT_FALSE(equalizer.is_set_up());
    EXPECT_FALSE(equalizer.is_view_external());
    EXPECT_EQ(0u, equalizer.get_pending_count());
    log.clear();
    // Forgetting the sounds means that an update alone cannot start the equalizer again; a sound
    // has to join first.
    equalizer.update(0.1f);
    EXPECT_FALSE(equalizer.is_set_up()) << "no sound has joined again";
    equalizer.add_sound(sound);
    equalizer.update(0.1f);
    EXPECT_TRUE(equalizer.is_set_up());
    EXPECT_TRUE(log.contains("Checking extensions"));
}

TEST_F(OpenALEqualizerTest, UpdatesGiveTheCallersContextBack)
{
    // Plays the part of the host, with a device and context of its own next to the sound's.
    ALCdevice* hostDevice = alcOpenDevice(nullptr);
    ASSERT_NE(nullptr, hostDevice);
    ALCcontext* hostContext = alcCreateContext(hostDevice, nullptr);
    alcMakeContextCurrent(hostContext);
    {
        OpenALSound sound(adapter, tone().c_str());
        equalizer.add_sound(sound);
        equalizer.add_gain_provider(ZYR::EQ_BAND_VOLUME, ZYR::EQ_POSITION_ALWAYS, zero, flat(0.5f));
        // The three frames take different paths: creating the effect, attaching the sound, and
        // writing its volume. Each has to restore the context that was current before.
        for (int frame = 0; frame < 3; ++frame) {
            equalizer.update(0.1f);
            EXPECT_EQ(hostContext, alcGetCurrentContext()) << "frame " << frame;
        }
        equalizer.on_disable();
        EXPECT_EQ(hostContext, alcGetCurrentContext()) << "on_disable";
    }
    // A context must not be current when it is destroyed, and the device can be closed only after
    // its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(hostContext);
    alcCloseDevice(hostDevice);
}

TEST_F(OpenALEqualizerTest, TeardownInEitherOrderTouchesNoDeadObject)
{
    // The device closes while the equalizer still holds its effect: no call into the dead context.
    OpenALSound::clear_cache();
    {
        // Declared in a block so that the sound is deleted after its device has closed and after
        // the equalizer has let it go.
        std::unique_ptr<OpenALSound> sound(new OpenALSound(adapter, tone().c_str()));
        equalizer.add_sound(*sound);
        equalizer.update(0.1f);
        OpenALSound::close_device();
        // The next update finds that the device is gone and drops back to not set up. The
        // on_disable() that follows must cope with having nothing left to release.
        equalizer.update(0.1f);
        EXPECT_FALSE(equalizer.is_set_up());
        equalizer.on_disable();
    }
    // An equalizer destroyed before its sounds.
    std::unique_ptr<OpenALSound> survivor(new OpenALSound(adapter, tone("survivor.wav").c_str()));
    {
        OpenALEqualizer shortLived;
        shortLived.add_sound(*survivor);
        shortLived.update(0.1f);
        // The second update attaches the sound, so this equalizer goes with an attached sound and
        // not just a pending one.
        shortLived.update(0.1f);
        shortLived.on_disable();
    }
    {
        // Destroyed without on_disable() while the sound is pending. The sound must not try to
        // leave this equalizer when it is deleted below.
        OpenALEqualizer undisabled;
        undisabled.add_sound(*survivor);
    }
    survivor.reset();
    EXPECT_FALSE(log.contains(" | ")) << log.text();
}

} // namespace
