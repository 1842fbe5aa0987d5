/*
 * Checks ZYR::OpenALSound from loading a WAV file to outliving its device, mostly by reading
 * source and buffer values back from OpenAL. Sounds share one device and context, opened by the
 * first sound that needs them and closed by close_device(). Setters write to the source at once,
 * while update() does what depends on the host's state: muting, placement around the listener,
 * cone direction and Doppler velocity. Operations make the sounds' context current only for their
 * own duration and then give the caller's back. Errors are found through the log, where a bar
 * separates the operation from the name.
 */
#include <AL/efx.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "SoundTestSupport.h"
#include "host/xplane/OpenALSound.h"

using namespace SoundTest;
using namespace WavFixtures;
using ZYR::OpenALSound;

namespace {

// Adds nothing to the shared fixture, but gives these tests a suite name of their own.
class OpenALSoundTest : public SoundFixture
{};

TEST_F(OpenALSoundTest, LoadsEveryPcmFileIntoAMonoBuffer)
{
    // Size is counted in bytes after stereo has become mono. Four 8-bit stereo bytes are 2 frames
    // and leave 2 bytes; eight 16-bit samples are 4 frames and leave 8 bytes. Five 16-bit samples
    // hold 2 whole frames, so the odd one is dropped and 4 bytes remain.
    const struct {
        const char* name;
        Bytes file;
        ALint bits;
        ALint rate;
        ALint size;
    } cases[] = {
        {"8-bit mono", wav(1, 11025, 8, {1, 2, 3, 4, 5, 6}), 8, 11025, 6},
        {"16-bit mono", wav(1, 22050, 16, pcm16({1, 2, 3})), 16, 22050, 6},
        {"8-bit stereo", wav(2, 8000, 8, {1, 2, 3, 4}), 8, 8000, 2},
        {"16-bit stereo of 4 frames", wav(2, 44100, 16, pcm16({1, 2, 3, 4, 5, 6, 7, 8})), 16, 44100, 8},
        {"16-bit stereo with a partial frame", wav(2, 44100, 16, pcm16({1, 2, 3, 4, 5})), 16, 44100, 4},
    };
    for (const auto& c : cases) {
        // Each pass overwrites the same file. That is fine because the sound is constructed
        // directly and not through the cache, which would return the earlier sound for the same
        // path.
        OpenALSound sound(adapter, write_wav("sound.wav", c.file).c_str());
        ASSERT_TRUE(sound.is_loaded()) << c.name << "\n" << log.text();
        EXPECT_EQ(c.bits, buffer_int(sound, AL_BITS)) << c.name;
        // Mono matters because OpenAL places only mono buffers in space.
        EXPECT_EQ(1, buffer_int(sound, AL_CHANNELS)) << c.name;
        EXPECT_EQ(c.rate, buffer_int(sound, AL_FREQUENCY)) << c.name;
        EXPECT_EQ(c.size, buffer_int(sound, AL_SIZE)) << c.name;
    }
    // Conversion to mono must also keep the data size valid for the format; otherwise filling the
    // buffer would log an error.
    EXPECT_FALSE(log.contains(" | ")) << log.text();
}

TEST_F(OpenALSoundTest, ABrokenFileLeavesAFailedSoundThatIgnoresEveryCommand)
{
    const Bytes good = wav(1, 8000, 16, pcm16({1, 2, 3, 4}));
    // Each file breaks at a later step of loading than the ones before it, from the signature to
    // the format, the data and the sample size, and the message names the step that failed.
    const struct {
        const char* name;
        Bytes file;
        const char* line;
    } cases[] = {
        {"empty", {}, "Could not find WAVE signature in wave file.\n"},
        {"not a WAV", Bytes(64, 'x'), "Could not find WAVE signature in wave file.\n"},
        {"no fmt", riff(chunk("data", {1, 2})), "Could not find FMT  chunk in wave file.\n"},
        {"cut in fmt", truncated(good, 30), "Could not find FMT  chunk in wave file.\n"},
        {"no data", riff(fmt(1, 8000, 8)), "I could not find the DATA chunk.\n"},
        {"24 bits", wav(1, 8000, 24, {1, 2, 3}), "Must have 8 or 16 bit sounds.\n"},
    };
    FakeCamera camera;
    for (const auto& c : cases) {
        log.clear();
        OpenALSound sound(adapter, write_wav("broken.wav", c.file).c_str());
        EXPECT_FALSE(sound.is_loaded()) << c.name;
        EXPECT_TRUE(log.contains(c.line)) << c.name << "\n" << log.text();
        // From here on each command has to return without touching OpenAL, as there is no source
        // to work on. A call with an invalid name would leave an error in the log.
        sound.set_position(camera, 1.0f, 2.0f, 3.0f);
        sound.play(true);
        sound.set_gain(0.5f);
        sound.set_pitch(2.0f);
        sound.set_current_offset_ratio(0.5f);
        sound.update(0.1f);
        EXPECT_FALSE(sound.is_playing()) << c.name;
        // A ratio was set just above, so reading 0 shows that a failed sound neither keeps it nor
        // divides by an empty buffer's size.
        EXPECT_FLOAT_EQ(0.0f, sound.get_current_offset_ratio()) << c.name;
        EXPECT_FALSE(log.contains(" | ")) << c.name << "\n" << log.text();
    }
}

TEST_F(OpenALSoundTest, MissingFilesFailQuietlyAndAHostWithoutSoundIsToldOncePerDevice)
{
    // The owner of a missing file's sound names the file: the sound layer has nothing to add.
    OpenALSound missing(adapter, (folder.path() + "/none.wav").c_str());
    EXPECT_FALSE(missing.is_loaded());
    EXPECT_EQ(std::string::npos, log.text().find("WAVE")) << log.text();
    // A folder can be opened on some systems but not read as a file, so it is tried apart from the
    // missing file.
    OpenALSound folderPath(adapter, folder.path().c_str());
    EXPECT_FALSE(folderPath.is_loaded());
    // can_play() is about the host and the device, so files that failed to load do not change it.
    EXPECT_TRUE(OpenALSound::can_play(adapter));

    const std::string silence = "The simulator has no sound (sim/operation/sound/has_sound is 0): the plug-in's "
                                "sounds stay silent\n";
    ZYR::OpenALSound::close_device();
    log.clear();
    adapter.set_value(ZYR::operation_sound_has_sound, 0);
    // The log is not cleared inside the loop, so the count equals the pass number. Two sounds per
    // pass add a single line, and closing the device makes the next pass report again.
    for (int enabled = 1; enabled <= 2; ++enabled) {
        ZYR::OpenALSound::close_device();
        OpenALSound silent(adapter, tone().c_str());
        OpenALSound second(adapter, tone().c_str());
        EXPECT_FALSE(silent.is_loaded());
        EXPECT_FALSE(second.is_loaded());
        // The host is asked before any device is opened, so nothing was opened that would need
        // closing.
        EXPECT_EQ(nullptr, silent.get_device());
        EXPECT_FALSE(OpenALSound::can_play(adapter));
        EXPECT_EQ(enabled, log.count(silence)) << log.text();
    }
    EXPECT_FALSE(log.contains("Opening OpenAL Device")) << log.text();
}

TEST_F(OpenALSoundTest, ANewSourceIsAtTheListenerWithUnitGainAndPitch)
{
    OpenALSound sound(adapter, tone().c_str());
    ASSERT_TRUE(sound.is_loaded());
    EXPECT_FLOAT_EQ(1.0f, source_float(sound, AL_GAIN));
    EXPECT_FLOAT_EQ(1.0f, source_float(sound, AL_PITCH));
    EXPECT_FLOAT_EQ(1.0f, source_float(sound, AL_ROLLOFF_FACTOR));
    EXPECT_FLOAT_EQ(1.0f, source_float(sound, AL_ROOM_ROLLOFF_FACTOR));
    // With a relative source the position is measured from the listener, so the zero vector keeps
    // the sound at the ear wherever the listener is.
    EXPECT_EQ(AL_TRUE, source_int(sound, AL_SOURCE_RELATIVE));
    EXPECT_EQ((std::vector<float>{0.0f, 0.0f, 0.0f}), source_vector(sound, AL_POSITION));
    EXPECT_TRUE(log.contains("Opening OpenAL Device...\n"));
    EXPECT_TRUE(log.contains("Creating OpenAL context...\n"));
}

TEST_F(OpenALSoundTest, GainIsBaseTimesGainAndMutedWhileTheHostIsSilentOrPaused)
{
    // Base and gain are each held within 0 to 1 before they are multiplied: base 2 with gain 0.4
    // gives 0.4 and not 0.8, and gain 1.5 gives 1. Either a silent or a paused host brings the
    // result to 0 without an update.
    const struct {
        float base;
        float gain;
        int sound_on;
        bool paused;
        float expected;
    } cases[] = {
        {1.0f, 0.5f, 1, false, 0.5f}, {0.5f, 0.5f, 1, false, 0.25f}, {1.0f, 1.5f, 1, false, 1.0f},
        {2.0f, 0.4f, 1, false, 0.4f}, {0.5f, -1.0f, 1, false, 0.0f}, {1.0f, 0.8f, 0, false, 0.0f},
        {1.0f, 0.8f, 1, true, 0.0f},
    };
    const std::string path = tone();
    for (const auto& c : cases) {
        adapter.set_value(ZYR::operation_sound_sound_on, c.sound_on);
        adapter.set_paused(c.paused);
        // A new sound for each case, so that no level from the case before can carry over.
        OpenALSound sound(adapter, path.c_str());
        sound.set_base_gain(c.base);
        sound.set_gain(c.gain);
        EXPECT_FLOAT_EQ(c.expected, source_float(sound, AL_GAIN))
            << "base " << c.base << ", gain " << c.gain << ", sound on " << c.sound_on << ", paused " << c.paused;
    }
}

TEST_F(OpenALSoundTest, AMutedSoundReturnsToItsLevelAtTheFirstUpdateAfterTheHostSoundIsBack)
{
    OpenALSound sound(adapter, tone().c_str());
    sound.set_base_gain(0.5f);
    // The level to return to is 0.5 times 0.8, or 0.4. The sound has to remember it, since muting
    // overwrites the gain on the source.
    sound.set_gain(0.8f);
    adapter.set_value(ZYR::operation_sound_sound_on, 0);
    sound.update(0.1f);
    EXPECT_FLOAT_EQ(0.0f, source_float(sound, AL_GAIN));
    adapter.set_value(ZYR::operation_sound_sound_on, 1);
    // The host's sound is back on but the pause holds, so this update must leave the source muted.
    adapter.set_paused(true);
    sound.update(0.1f);
    EXPECT_FLOAT_EQ(0.0f, source_float(sound, AL_GAIN)) << "nothing happens while paused";
    adapter.set_paused(false);
    sound.update(0.1f);
    EXPECT_FLOAT_EQ(0.4f, source_float(sound, AL_GAIN));
}

TEST_F(OpenALSoundTest, PitchIsWrittenOnlyWhenItChangesByMoreThanAMillionth)
{
    OpenALSound sound(adapter, tone().c_str());
    sound.set_pitch(1.5f);
    EXPECT_FLOAT_EQ(1.5f, source_float(sound, AL_PITCH));
    {
        InContext context(sound);
        // Writes past the sound, which still believes the pitch is 1.5. The source's 2 then shows
        // whether the next call wrote anything.
        alSourcef(sound.get_source_id(), AL_PITCH, 2.0f); // behind the sound's back
    }
    // The change of half a millionth is below the limit, so nothing is written and the source
    // keeps 2. The step to 1.25 is above it and replaces the value.
    sound.set_pitch(1.5f + 5e-7f);
    EXPECT_FLOAT_EQ(2.0f, source_float(sound, AL_PITCH));
    sound.set_pitch(1.25f);
    EXPECT_FLOAT_EQ(1.25f, source_float(sound, AL_PITCH));
}

TEST_F(OpenALSoundTest, RollOffAndVelocityReachTheSource)
{
    OpenALSound sound(adapter, tone().c_str());
    // The start distance has a lower limit of 0.01: 0 and -3 are raised to it, and 0.01 itself and
    // larger values pass unchanged. A reference distance of 0 would switch distance attenuation
    // off in OpenAL's inverse model.
    for (const auto& c : {std::make_pair(0.0f, 0.01f), std::make_pair(-3.0f, 0.01f), std::make_pair(0.01f, 0.01f),
                          std::make_pair(0.02f, 0.02f), std::make_pair(12.5f, 12.5f)}) {
        sound.set_rolloff_start_distance(c.first);
        EXPECT_FLOAT_EQ(c.second, source_float(sound, AL_REFERENCE_DISTANCE)) << c.first;
    }
    sound.set_rolloff_factor(3.5f);
    EXPECT_FLOAT_EQ(3.5f, source_float(sound, AL_ROLLOFF_FACTOR));
    // The factor goes to the room roll-off as well, so that reflected sound fades with distance
    // like the direct sound.
    EXPECT_FLOAT_EQ(3.5f, source_float(sound, AL_ROOM_ROLLOFF_FACTOR));
    sound.set_velocity(1.0f, -2.0f, 3.0f);
    EXPECT_EQ((std::vector<float>{1.0f, -2.0f, 3.0f}), source_vector(sound, AL_VELOCITY));
}

TEST_F(OpenALSoundTest, PlaybackPositionIsARatioOfTheBuffer)
{
    OpenALSound sound(adapter, tone().c_str()); // 16000 bytes
    sound.play(true);
    EXPECT_TRUE(sound.is_playing());
    EXPECT_EQ(AL_TRUE, source_int(sound, AL_LOOPING));
    // Paused so that the position stays where it is put; a playing source would move on between
    // the write and the read.
    sound.pause();
    EXPECT_FALSE(sound.is_playing());
    // The end of the buffer is not a valid offset, so ratios of 1 and above land on the last
    // 16-bit sample, at byte 16000 - 2 = 15998. Negative ratios go to the start. The order makes
    // each of these limits a real move from the position before.
    for (const auto& c : {std::make_pair(0.5f, 0.5f), std::make_pair(-0.5f, 0.0f), std::make_pair(0.25f, 0.25f),
                          std::make_pair(2.0f, 15998.0f / 16000.0f), std::make_pair(1.0f, 15998.0f / 16000.0f)}) {
        sound.set_current_offset_ratio(c.first);
        EXPECT_FLOAT_EQ(c.second, sound.get_current_offset_ratio()) << c.first;
    }
    sound.stop();
    EXPECT_FALSE(sound.is_playing());
    sound.play(false);
    EXPECT_EQ(AL_FALSE, source_int(sound, AL_LOOPING));
    EXPECT_FALSE(log.contains(" | ")) << log.text();
}

// One listener pose and the place, relative to that listener, where the sound should be heard.
// Both headings are in every case, so that using the wrong one gives a wrong result.
struct PlacementCase {
    const char* name;
    int external;
    bool control;
    float camera_heading;
    float head_heading;
    std::vector<float> expected;
};

TEST_F(OpenALSoundTest, APositionedSoundIsPlacedAroundTheListener)
{
    // The sound 2 m ahead of the listener (z grows towards the tail).
    const PlacementCase cases[] = {
        {"pilot's head, looking ahead", 0, false, 90.0f, 0.0f, {0.0f, 0.5f, -2.0f}},
        {"pilot's head, looking right", 0, false, 0.0f, 90.0f, {-2.0f, 0.5f, 0.0f}},
        {"pilot's head, looking back", 0, false, 0.0f, 180.0f, {0.0f, 0.5f, 2.0f}},
        {"outside camera looking left", 1, false, -90.0f, 0.0f, {2.0f, 0.5f, 0.0f}},
        {"camera in control", 0, true, 90.0f, 0.0f, {-2.0f, 0.5f, 0.0f}},
    };
    // The camera and the pilot's head are at the same point, so the cases differ only in which
    // heading is used. The camera's applies outside or when it has control, and the head's
    // otherwise.
    FakeCamera camera;
    camera.x = 10.0f;
    camera.y = 1.0f;
    camera.z = 5.0f;
    adapter.set_value(ZYR::graphics_view_pilots_head_x, 10.0f);
    adapter.set_value(ZYR::graphics_view_pilots_head_y, 1.0f);
    adapter.set_value(ZYR::graphics_view_pilots_head_z, 5.0f);
    OpenALSound sound(adapter, tone().c_str());
    // Relative to the listener this is (0, 0.5, -2): half a metre up and 2 m ahead. A listener who
    // turns 90 degrees to the right has it on the left, at (-2, 0.5, 0).
    sound.set_position(camera, 10.0f, 1.5f, 3.0f);
    for (const PlacementCase& c : cases) {
        adapter.set_value(ZYR::graphics_view_view_is_external, c.external);
        camera.control = c.control;
        camera.heading = c.camera_heading;
        adapter.set_value(ZYR::graphics_view_pilots_head_psi, c.head_heading);
        // The position is worked out in update() from the host's current view, so the sound need
        // not be placed again when the listener turns.
        sound.update(0.02f);
        const std::vector<float> position = source_vector(sound, AL_POSITION);
        for (int k = 0; k < 3; ++k) {
            // The rotation goes through sine and cosine, which do not give exact zeros at 90 or
            // 180 degrees.
            EXPECT_NEAR(c.expected[k], position[k], 1e-5) << c.name << ", axis " << k;
        }
    }
}

TEST_F(OpenALSoundTest, AConeTurnsWithTheListener)
{
    FakeCamera camera;
    OpenALSound sound(adapter, tone().c_str());
    sound.set_position(camera, 0.0f, 0.0f, -1.0f);
    // OpenAL's default inner angle of 360 radiates evenly, and it has to remain until cone angles
    // are given.
    sound.update(0.02f);
    EXPECT_FLOAT_EQ(360.0f, source_float(sound, AL_CONE_INNER_ANGLE)) << "no cone yet";
    const struct {
        float listener_heading;
        float cone_heading;
        std::vector<float> direction;
    } cases[] = {
        {0.0f, 0.0f, {0.0f, 0.0f, -1.0f}},   // along the nose, listener looking ahead
        {0.0f, 90.0f, {1.0f, 0.0f, 0.0f}},   // to the right wing
        {90.0f, 0.0f, {-1.0f, 0.0f, 0.0f}},  // the nose is on the left of a listener looking right
        {90.0f, 90.0f, {0.0f, 0.0f, -1.0f}}, // the right wing is ahead of them
        {180.0f, 0.0f, {0.0f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        // The camera is neither outside nor in control, so the pilot's head supplies the
        // listener's heading.
        adapter.set_value(ZYR::graphics_view_pilots_head_psi, c.listener_heading);
        sound.set_cone_angles(c.cone_heading, 30.0f, 90.0f);
        sound.update(0.02f);
        const std::vector<float> direction = source_vector(sound, AL_DIRECTION);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.direction[k], direction[k], 1e-5)
                << "listener " << c.listener_heading << ", cone " << c.cone_heading << ", axis " << k;
        }
    }
    // The angles describe the cone's width and do not depend on where the listener looks, so one
    // check after the loop is enough.
    EXPECT_FLOAT_EQ(30.0f, source_float(sound, AL_CONE_INNER_ANGLE));
    EXPECT_FLOAT_EQ(90.0f, source_float(sound, AL_CONE_OUTER_ANGLE));
}

TEST_F(OpenALSoundTest, ASoundWithoutCameraStaysAtTheListener)
{
    // The head is moved away from the origin, so a sound that was placed without a camera would
    // show a position other than zero.
    adapter.set_value(ZYR::graphics_view_pilots_head_x, 4.0f);
    OpenALSound sound(adapter, tone().c_str());
    sound.set_cone_angles(45.0f, 30.0f, 90.0f);
    sound.update(0.02f);
    EXPECT_EQ((std::vector<float>{0.0f, 0.0f, 0.0f}), source_vector(sound, AL_POSITION));
    // The cone waits for a camera too: the angles were set and an update has run, yet the source
    // still radiates evenly.
    EXPECT_FLOAT_EQ(360.0f, source_float(sound, AL_CONE_INNER_ANGLE));
}

TEST_F(OpenALSoundTest, DopplerVelocityRunsOnlyInTheChaseAndCircleViews)
{
    FakeCamera camera;
    adapter.set_value(ZYR::graphics_view_view_is_external, 1);
    OpenALSound sound(adapter, tone().c_str());
    // The sound stays at z -10, so its place relative to the camera changes only as the camera
    // moves. From -1 to -2 the relative z goes from -9 to -8, and in half a second that is +2.
    sound.set_position(camera, 0.0f, 0.0f, -10.0f);
    // The camera closes in along z: a step of 1 m in a 0.5 s frame is 2 m/s.
    const struct {
        int view_type;
        float camera_z;
        float dt;
        float expected_z;
    } frames[] = {
        {1000, 0.0f, 0.5f, 0.0f},                             // another view
        {1015, -1.0f, 0.5f, 0.0f},                            // first frame in the view
        {1015, -2.0f, 0.5f, 2.0f}, {1015, -4.0f, 0.5f, 3.0f}, // mean of 2 and 4
        {1015, -4.0f, 0.0f, 3.0f},                            // a frame without time leaves the averages
        {1026, -5.0f, 0.5f, 0.0f}, {1020, -6.0f, 0.5f, 0.0f}, // averages start afresh
        {1020, -7.0f, 0.5f, 2.0f},
    };
    // The zero-length frame guards against a division by zero: it must neither add a sample nor
    // clear the mean of 3.
    for (const auto& f : frames) {
        adapter.set_value(ZYR::graphics_view_view_type, f.view_type);
        camera.z = f.camera_z;
        sound.update(f.dt);
        const std::vector<float> velocity = source_vector(sound, AL_VELOCITY);
        // The camera moves only along z, so any speed along x would come from mixed-up axes.
        EXPECT_FLOAT_EQ(0.0f, velocity[0]) << f.view_type << " at " << f.camera_z;
        EXPECT_FLOAT_EQ(f.expected_z, velocity[2]) << f.view_type << " at " << f.camera_z;
    }
}

TEST_F(OpenALSoundTest, EveryOperationGivesTheCallersContextBack)
{
    // The host's own OpenAL use, on its own device.
    ALCdevice* hostDevice = alcOpenDevice(nullptr);
    ASSERT_NE(nullptr, hostDevice);
    ALCcontext* hostContext = alcCreateContext(hostDevice, nullptr);
    // Made current before the first sound exists, so that opening the sounds' own device is
    // covered as well.
    ASSERT_TRUE(alcMakeContextCurrent(hostContext));

    FakeCamera camera;
    // One of the view types with Doppler velocity, so that update() also runs through that part.
    adapter.set_value(ZYR::graphics_view_view_type, 1015);
    // Held by pointer so that destruction can be one of the operations in the table.
    std::unique_ptr<OpenALSound> sound(new OpenALSound(adapter, tone().c_str()));
    EXPECT_EQ(hostContext, alcGetCurrentContext()) << "construction";
    // If both contexts were the same, the comparisons below would pass without proving anything.
    ASSERT_NE(hostContext, sound->get_context());
    // The order matters at the end: destruction must be last, because the other entries use the
    // sound.
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"play", [&] { sound->play(true); }},
        {"pause", [&] { sound->pause(); }},
        {"stop", [&] { sound->stop(); }},
        {"set_gain", [&] { sound->set_gain(0.3f); }},
        {"set_base_gain", [&] { sound->set_base_gain(0.3f); }},
        {"set_pitch", [&] { sound->set_pitch(0.7f); }},
        {"set_velocity", [&] { sound->set_velocity(1, 2, 3); }},
        {"set_rolloff_factor", [&] { sound->set_rolloff_factor(2); }},
        {"set_rolloff_start_distance", [&] { sound->set_rolloff_start_distance(2); }},
        {"set_current_offset_ratio", [&] { sound->set_current_offset_ratio(0.5f); }},
        {"get_current_offset_ratio", [&] { sound->get_current_offset_ratio(); }},
        {"is_playing", [&] { sound->is_playing(); }},
        {"update",
         [&] {
             // Position and cone are set first so that update() has them to write. It is called
             // twice because the first frame in a view only records where the sound was.
             sound->set_position(camera, 1, 2, 3);
             sound->set_cone_angles(10, 20, 30);
             sound->update(0.1f);
             sound->update(0.1f);
         }},
        {"cache", [&] { OpenALSound::load_from_cache(tone("cached.wav").c_str(), adapter); }},
        {"clear_cache", [&] { OpenALSound::clear_cache(); }},
        {"destruction", [&] { sound.reset(); }},
    };
    for (const auto& operation : operations) {
        operation.second();
        // Checked after each operation and not once at the end, so that a failure names the one
        // that kept its own context.
        EXPECT_EQ(hostContext, alcGetCurrentContext()) << operation.first;
    }
    EXPECT_FALSE(log.contains(" | ")) << log.text();
    // The sounds' context is destroyed here, which must not disturb the one that belongs to the
    // host.
    OpenALSound::close_device();
    EXPECT_EQ(hostContext, alcGetCurrentContext()) << "close_device";
    // The host's context is released before it is destroyed, and its device is closed last.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(hostContext);
    alcCloseDevice(hostDevice);
}

TEST_F(OpenALSoundTest, TheCacheKeepsOneSoundPerPathText)
{
    const std::string path = tone();
    OpenALSound* first = OpenALSound::load_from_cache(path.c_str(), adapter);
    EXPECT_EQ(first, OpenALSound::load_from_cache(path.c_str(), adapter));
    // The doubled slash leads to the same file but is a different text. The cache compares texts
    // and does not resolve paths, so the file is loaded a second time.
    const std::string samePlace = folder.path() + "//tone.wav";
    OpenALSound* second = OpenALSound::load_from_cache(samePlace.c_str(), adapter);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->is_loaded());
    OpenALSound* broken = OpenALSound::load_from_cache((folder.path() + "/none.wav").c_str(), adapter);
    EXPECT_FALSE(broken->is_loaded());
    // A failed sound is cached like any other: asking again returns the same object and does not
    // try the file again.
    EXPECT_EQ(broken, OpenALSound::load_from_cache((folder.path() + "/none.wav").c_str(), adapter));
}

TEST_F(OpenALSoundTest, ASoundOutlivingItsDeviceTouchesNothingOfTheNextOne)
{
    // Held by pointer because the moment of deletion, after the next device has opened, is the
    // point of the test.
    std::unique_ptr<OpenALSound> old(new OpenALSound(adapter, tone().c_str()));
    ASSERT_TRUE(old->is_loaded());
    OpenALSound::close_device();
    EXPECT_TRUE(log.contains("Destroying OpenAL Context...\n"));
    EXPECT_TRUE(log.contains("Closing OpenAL Device...\n"));
    // Closing the device invalidates the sounds that still exist; they are not deleted, since they
    // belong to their callers.
    EXPECT_FALSE(old->is_loaded());
    // These calls come while no context exists at all, and must return without reaching OpenAL.
    old->play(true);
    old->set_gain(0.2f);

    // Opens a device again, as it is the first sound after the close.
    OpenALSound next(adapter, tone("next.wav").c_str());
    ASSERT_TRUE(next.is_loaded());
    EXPECT_FALSE(old->is_loaded()) << "a new context does not revive an old sound";
    // Names start afresh in a new context, so the old sound's names may be the new one's.
    old.reset();
    // Played after the old sound's deletion. If that had deleted its names in the new context,
    // this source could be gone.
    next.play(true);
    EXPECT_TRUE(next.is_playing());
    {
        InContext context(next);
        EXPECT_TRUE(alIsSource(next.get_source_id()));
    }
    // The buffer is checked as well as the source, because both kinds of name can coincide with
    // the old sound's.
    EXPECT_EQ(16000, buffer_int(next, AL_SIZE));
    EXPECT_FALSE(log.contains(" | ")) << log.text();
}

TEST_F(OpenALSoundTest, ErrorsAreLoggedWithTheOperationAndName)
{
    OpenALSound sound(adapter, tone().c_str());
    // Each case provokes one kind of OpenAL error: a source name that was never generated, a
    // parameter that does not exist and a gain below 0.
    const struct {
        std::function<void()> provoke;
        const char* line;
    } cases[] = {
        {[] { alSourcef(987654, AL_GAIN, 1.0f); }, "op | name: Invalid name\n"},
        {[&] { alSourcef(sound.get_source_id(), 0x7fff, 1.0f); }, "op | name: Invalid enum\n"},
        {[&] { alSourcef(sound.get_source_id(), AL_GAIN, -1.0f); }, "op | name: Invalid value\n"},
    };
    // OpenAL keeps its error state per context, so the faulty call and the check need the same one
    // current.
    InContext context(sound);
    for (const auto& c : cases) {
        log.clear();
        // OpenAL holds the first error until it is read, so one left over would hide the error
        // provoked here.
        OpenALSound::clearErrors();
        c.provoke();
        EXPECT_TRUE(OpenALSound::checkError("op", "name")) << c.line;
        // The log puts a prefix ending in a bracket and a space before the message; the comparison
        // starts after it and covers the whole rest.
        EXPECT_EQ(c.line, log.text().substr(log.text().find("] ") + 2));
        // Reading an error resets it, so a second check finds nothing and one fault is not
        // reported twice.
        EXPECT_FALSE(OpenALSound::checkError("op", "name")) << "read once";
    }
}

} // namespace
