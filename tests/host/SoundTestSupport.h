/*
 * Lets sound tests look at the OpenAL state behind a sound and gives them a fixture with a fake
 * host, a temporary folder and a log capture. The four readers query the source or its buffer
 * while an InContext holds the sound's context current, so the caller's context is back once they
 * return. The fixture switches sound on before a test starts and releases the shared cache and
 * device after it.
 */
#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "WavFixtures.h"
#include "host/xplane/OpenALSound.h"

namespace SoundTest {

using ZYRTest::FakeCamera;

// The sound's own context made current for checks, the caller's given back.
class InContext
{
public:
    explicit InContext(const ZYR::OpenALSound& sound)
        : m_callers(alcGetCurrentContext())
    {
        // The caller's context was saved by the initializer, which runs before this body; read
        // after this call it would be the sound's own.
        alcMakeContextCurrent(sound.get_context());
    }
    ~InContext() { alcMakeContextCurrent(m_callers); }

private:
    ALCcontext* m_callers;
};

inline float source_float(const ZYR::OpenALSound& sound, ALenum parameter)
{
    InContext context(sound);
    // OpenAL leaves the output alone when a query fails, so an unlikely start value shows the
    // failure.
    ALfloat value = -12345.0f;
    alGetSourcef(sound.get_source_id(), parameter, &value);
    return value;
}

inline std::vector<float> source_vector(const ZYR::OpenALSound& sound, ALenum parameter)
{
    InContext context(sound);
    ALfloat v[3] = {-12345.0f, -12345.0f, -12345.0f};
    alGetSource3f(sound.get_source_id(), parameter, &v[0], &v[1], &v[2]);
    return {v[0], v[1], v[2]};
}

inline ALint source_int(const ZYR::OpenALSound& sound, ALenum parameter)
{
    InContext context(sound);
    ALint value = -12345;
    alGetSourcei(sound.get_source_id(), parameter, &value);
    return value;
}

inline ALint buffer_int(const ZYR::OpenALSound& sound, ALenum parameter)
{
    InContext context(sound);
    // Buffer 0 stands for no buffer attached.
    ALint buffer = 0;
    alGetSourcei(sound.get_source_id(), AL_BUFFER, &buffer);
    ALint value = -12345;
    alGetBufferi(static_cast<ALuint>(buffer), parameter, &value);
    return value;
}

// A host with sound, a folder of WAV files, and a shared device closed after each test.
class SoundFixture : public ::testing::Test
{
protected:
    SoundFixture()
    {
        adapter.set_value(ZYR::operation_sound_has_sound, 1);
        adapter.set_value(ZYR::operation_sound_sound_on, 1);
    }
    ~SoundFixture() override
    {
        // The cache goes before the device. The fixture's members still exist here, since they are
        // destroyed after this body.
        ZYR::OpenALSound::clear_cache();
        ZYR::OpenALSound::close_device();
    }

    std::string write_wav(const std::string& name, const WavFixtures::Bytes& bytes)
    {
        const std::string path = folder.path() + "/" + name;
        EXPECT_TRUE(WavFixtures::write_file(path, bytes)) << path;
        return path;
    }

    // One second of a 16-bit mono tone.
    std::string tone(const std::string& name = "tone.wav")
    {
        std::vector<std::int16_t> samples(8000);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Eight samples up, eight down: a square wave of 500 Hz at 8000 samples a second.
            samples[i] = static_cast<std::int16_t>((i % 16 < 8) ? 8000 : -8000);
        }
        return write_wav(name, WavFixtures::wav(1, 8000, 16, WavFixtures::pcm16(samples)));
    }

    ZYRTest::LogCapture log;
    ZYR::FakeSimAdapter adapter;
    ZYRTest::TempDir folder;
};

} // namespace SoundTest
