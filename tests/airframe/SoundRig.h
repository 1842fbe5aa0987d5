/*
 * Puts a recorder between the airframe sounds and the real OpenAL layer. When a part asks for a
 * new sound, the adapter makes the real one, adds a record to its list and returns a wrapper that
 * notes calls in that record and passes them on. The fixture connects this adapter, the package
 * files and a camera to the host, and writes tones for the sounds to load. Records belong to the
 * adapter and stay after their sounds are deleted, so tests can look them up by file name at any
 * time.
 */
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "../host/SoundTestSupport.h"
#include "PackageFiles.h"
#include "core/GeneralSettings.h"
#include "core/Random.h"
#include "host/ISimCamera.h"
#include "host/ISound.h"
#include "host/xplane/OpenALAdapter.h"

namespace AirframeSoundTest {

// What a part asked of one of its sounds; kept after the sound is deleted.
struct SoundRecord {
    std::string path;
    ZYR::EqualizerType type = ZYR::EQUALIZER_NONE;
    // Not owned, and it dangles once the sound is deleted.
    const ZYR::OpenALSound* al = nullptr;
    int plays = 0;
    int looped_plays = 0;
    int stops = 0;
    int updates = 0;
    // -1 means never set, which keeps it apart from a real gain of 0. The pitch, rolloff and cone
    // angles below work the same way.
    float gain = -1.0f;
    float pitch = -1.0f;
    const ZYR::ISimCamera* camera = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Counts the calls, so a test can tell a sound placed once from one placed again with each
    // update.
    int positions = 0;
    float rolloff = -1.0f;
    float rolloff_start = -1.0f;
    float cone_inner = -1.0f;
    float cone_outer = -1.0f;
    // Starts at 0, a valid heading, so look at the cone angles to see whether a cone was given.
    float cone_heading = 0.0f;
    bool deleted = false;

    // The source as OpenAL has it.
    bool playing() const { return !deleted && al != nullptr && al->is_playing(); }
    // Call it only while the sound exists: unlike playing(), it follows al without a check.
    float al_gain() const { return SoundTest::source_float(*al, AL_GAIN); }
};

// Passes every call on to the OpenAL sound and writes it down.
class RecordingSound : public ZYR::ISound
{
public:
    // Takes ownership of inner. The record is only referred to and has to outlive this object.
    RecordingSound(ZYR::ISound* inner, SoundRecord& record)
        : mInner(inner)
        , mRecord(record)
    {
    }
    // Runs before mInner is destroyed, so the record is marked before its al pointer goes stale.
    ~RecordingSound() override { mRecord.deleted = true; }

    void update(float dt) override
    {
        ++mRecord.updates;
        mInner->update(dt);
    }
    void play(bool loop) const override
    {
        // Counts every call, looped or not: two looped starts and one single play give 3 here and
        // 2 in looped_plays.
        ++mRecord.plays;
        mRecord.looped_plays += loop ? 1 : 0;
        mInner->play(loop);
    }
    void stop() const override
    {
        ++mRecord.stops;
        mInner->stop();
    }
    void pause() const override { mInner->pause(); }
    // Passed on without a note, so the recorded gain is only what set_gain() was given.
    void set_base_gain(float gain) override { mInner->set_base_gain(gain); }
    void set_base_gain(float gain, bool switch_context) override { mInner->set_base_gain(gain, switch_context); }
    void set_gain(float gain, bool switch_context) override
    {
        mRecord.gain = gain;
        mInner->set_gain(gain, switch_context);
    }
    void set_gain(float gain) override
    {
        mRecord.gain = gain;
        mInner->set_gain(gain);
    }
    void set_pitch(float pitch) override
    {
        mRecord.pitch = pitch;
        mInner->set_pitch(pitch);
    }
    void set_velocity(float x, float y, float z) override { mInner->set_velocity(x, y, z); }
    void set_position(const ZYR::ISimCamera& camera, float x, float y, float z) override
    {
        // Keeps the address, so a test can check that it is the very camera it passed in.
        mRecord.camera = &camera;
        mRecord.x = x;
        mRecord.y = y;
        mRecord.z = z;
        ++mRecord.positions;
        mInner->set_position(camera, x, y, z);
    }
    void set_cone_angles(float heading_deg, float inner_deg, float outer_deg) override
    {
        mRecord.cone_heading = heading_deg;
        mRecord.cone_inner = inner_deg;
        mRecord.cone_outer = outer_deg;
        mInner->set_cone_angles(heading_deg, inner_deg, outer_deg);
    }
    void set_rolloff_factor(float factor) override
    {
        mRecord.rolloff = factor;
        mInner->set_rolloff_factor(factor);
    }
    void set_rolloff_start_distance(float distance_m) override
    {
        mRecord.rolloff_start = distance_m;
        mInner->set_rolloff_start_distance(distance_m);
    }
    float get_current_offset_ratio() const override { return mInner->get_current_offset_ratio(); }
    void set_current_offset_ratio(float ratio) override { mInner->set_current_offset_ratio(ratio); }
    bool is_playing() const override { return mInner->is_playing(); }
    bool is_loaded() const override { return mInner->is_loaded(); }

private:
    std::unique_ptr<ZYR::ISound> mInner;
    // Being a reference, it can be written even from the const methods play() and stop().
    SoundRecord& mRecord;
};

// The OpenAL sound layer with a record of every sound made through it.
class RecordingSounds : public ZYR::ISoundAdapter
{
public:
    explicit RecordingSounds(ZYR::ISimAdapter& adapter)
        : mReal(adapter)
    {
    }
    // The caller owns the returned wrapper, and the real sound through it.
    ZYR::ISound* new_sound(const char* path, ZYR::EqualizerType type) override
    {
        ZYR::ISound* inner = mReal.new_sound(path, type);
        mRecords.push_back(SoundRecord());
        // This reference stays valid as more sounds are made, because adding at the end of a deque
        // does not move its elements; a vector could move them.
        SoundRecord& record = mRecords.back();
        record.path = path;
        record.type = type;
        // The cast is not checked at run time and relies on the real adapter making OpenALSound
        // objects.
        record.al = static_cast<const ZYR::OpenALSound*>(inner);
        return new RecordingSound(inner, record);
    }
    ZYR::ISound* cache_sound(const char* path, ZYR::EqualizerType type) override
    {
        // No wrapper and no record here, so find() and count() do not see cached sounds.
        return mReal.cache_sound(path, type);
    }
    ZYR::IEqualizer* get_equalizer(ZYR::EqualizerType type) override { return mReal.get_equalizer(type); }

    // The latest sound whose path ends with the name; null when none was made.
    const SoundRecord* find(const std::string& name) const
    {
        // Goes from newest to oldest, because a part that is disabled and updated again makes a
        // second sound with the same path.
        for (auto it = mRecords.rbegin(); it != mRecords.rend(); ++it) {
            // The size test must come first: for a shorter path the subtraction would wrap round
            // to a huge position. Only the ending is compared, so "on.wav" would also match
            // "click_on.wav".
            if (it->path.size() >= name.size() &&
                it->path.compare(it->path.size() - name.size(), name.size(), name) == 0) {
                return &*it;
            }
        }
        return nullptr;
    }
    int count(const std::string& name) const
    {
        int n = 0;
        for (const SoundRecord& record : mRecords) {
            // Adds 1 for a match and 0 otherwise; deleted sounds count too.
            n += record.path.size() >= name.size() &&
                record.path.compare(record.path.size() - name.size(), name.size(), name) == 0;
        }
        return n;
    }
    const std::deque<SoundRecord>& records() const { return mRecords; }

private:
    ZYR::OpenALAdapter mReal;
    std::deque<SoundRecord> mRecords;
};

// A host with sound, a package sound folder in a temporary folder, a camera and the
// recorded OpenAL sound layer on its null back end.
class SoundRigFixture : public SoundTest::SoundFixture
{
protected:
    SoundRigFixture()
    {
        // The settings are a single shared instance, so one left by an earlier test is dropped
        // before this test reads any.
        ZYR::GeneralSettings::destroy_instance();
        ZYR::Random::set_source({});
        // A fixed seed gives every test the same random sequence.
        ZYR::Random::seed(1);
        // Has to exist before wav() writes into it.
        mkdir((folder.path() + "/sounds").c_str(), 0755);
        adapter.set_sound_adapter(&sounds);
        adapter.set_files_adapter(&files);
        adapter.set_sim_camera(&camera);
        // At 1 the sliders leave gains unscaled unless a test sets its own. The exterior volume is
        // not set here.
        adapter.set_value(ZYR::operation_sound_engine_volume_ratio, 1);
        adapter.set_value(ZYR::operation_sound_enviro_volume_ratio, 1);
        adapter.set_value(ZYR::aircraft_engine_acf_num_engines, 1);
    }
    ~SoundRigFixture() override { ZYR::GeneralSettings::destroy_instance(); }

    // A tone in the package's sound folder; its full path. Long enough that a one-shot sound
    // started in a test still plays at its end, however slow the machine: OpenAL runs in
    // real time, the tests in simulated time.
    std::string wav(const std::string& name)
    {
        // 30 seconds at 1000 samples a second.
        std::vector<std::int16_t> samples(30 * 1000);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Four samples high and four low make a square wave with a period of 8 samples, which
            // is 125 Hz.
            samples[i] = static_cast<std::int16_t>((i % 8 < 4) ? 8000 : -8000);
        }
        return write_wav("sounds/" + name, WavFixtures::wav(1, 1000, 16, WavFixtures::pcm16(samples)));
    }
    // Builds the path without writing a file, so it also serves for sounds that are meant to be
    // missing.
    std::string sound_path(const std::string& name) const { return folder.path() + "/sounds/" + name; }
    void set_view_external(bool external) { adapter.set_value(ZYR::graphics_view_view_is_external, external ? 1 : 0); }
    void set_replay(bool on) { adapter.set_value(ZYR::operation_prefs_replay_mode, on ? 1 : 0); }

    SoundTest::FakeCamera camera;
    ZYRTest::PackageFiles files{folder.path()};
    // Ready before the constructor body runs, which hands its address to the adapter.
    RecordingSounds sounds{adapter};
};

} // namespace AirframeSoundTest
