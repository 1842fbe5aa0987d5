/*
 * Stands in for the sound system without playing anything: the adapter makes sounds that store the
 * last values they were given and count the calls that drive them. Code under test works through
 * the ISound pointer, and the test then reads the public fields of the same object, reached
 * through find or the adapter's lists. Sounds from new_sound belong to the caller, those from
 * cache_sound to the adapter.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/ISound.h"
#include "host/ISoundAdapter.h"

namespace ZYRTest {

// A loaded sound that remembers how it was last driven.
class FakeSound : public ZYR::ISound
{
public:
    explicit FakeSound(std::string path = "", ZYR::EqualizerType type = ZYR::EQUALIZER_NONE)
        : path(std::move(path))
        , equalizer(type)
    {
    }
    // The time step is ignored, so neither offset nor playing changes as updates pass.
    void update(float) override { ++updates; }
    void play(bool loop) const override
    {
        playing = true;
        looping = loop;
        ++plays;
    }
    // Leaves looping and offset as they were, so a test can still see how the sound was last
    // played.
    void stop() const override
    {
        playing = false;
        ++stops;
    }
    void pause() const override
    {
        playing = false;
        ++pauses;
    }
    void set_base_gain(float value) override { base_gain = value; }
    void set_base_gain(float value, bool) override { base_gain = value; }
    void set_gain(float value, bool) override { gain = value; }
    void set_gain(float value) override { gain = value; }
    void set_pitch(float value) override { pitch = value; }
    void set_velocity(float, float, float) override {}
    // The camera is ignored; the coordinates are kept exactly as passed.
    void set_position(const ZYR::ISimCamera&, float px, float py, float pz) override
    {
        x = px;
        y = py;
        z = pz;
    }
    void set_cone_angles(float, float, float) override {}
    void set_rolloff_factor(float value) override { rolloff_factor = value; }
    void set_rolloff_start_distance(float value) override { rolloff_start = value; }
    float get_current_offset_ratio() const override { return offset; }
    void set_current_offset_ratio(float value) override { offset = value; }
    // A sound played without loop does not end by itself: this stays true until stop, pause or a
    // test's write to the field.
    bool is_playing() const override { return playing; }
    bool is_loaded() const override { return true; }

    std::string path;
    ZYR::EqualizerType equalizer;
    // Mutable because the interface declares play, stop and pause const.
    mutable bool playing = false;
    mutable bool looping = false;
    mutable int plays = 0;
    mutable int stops = 0;
    mutable int pauses = 0;
    int updates = 0;
    float base_gain = 1.0f;
    float gain = 0.0f;
    float pitch = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float rolloff_factor = 0.0f;
    float rolloff_start = 0.0f;
    float offset = 0.0f;
};

// Hands out FakeSounds and keeps a view of every one made; the caller owns and deletes them,
// so a test reads them only while their owner keeps them.
class FakeSoundAdapter : public ZYR::ISoundAdapter
{
public:
    ZYR::ISound* new_sound(const char* path, ZYR::EqualizerType type) override
    {
        auto* sound = new FakeSound(path, type);
        made.push_back(sound);
        return sound;
    }
    // Every call makes a new sound, even for a path seen before. Growth of the vector moves only
    // the owning pointers, so sounds handed out earlier stay valid as long as their entry does.
    ZYR::ISound* cache_sound(const char* path, ZYR::EqualizerType type) override
    {
        cached.push_back(std::make_unique<FakeSound>(path, type));
        return cached.back().get();
    }
    ZYR::IEqualizer* get_equalizer(ZYR::EqualizerType) override { return nullptr; }

    // The last sound made from a path ending with name; null when none.
    FakeSound* find(const std::string& name) const
    {
        // Reads the path of each sound from the newest back to the match, so those must still be
        // alive. The name is a plain suffix: "b.wav" also matches "ab.wav". Cached sounds are not
        // searched.
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            const std::string& p = (*it)->path;
            // The size check comes first because the unsigned subtraction would wrap for a path
            // shorter than the name.
            if (p.size() >= name.size() && p.compare(p.size() - name.size(), name.size(), name) == 0) {
                return *it;
            }
        }
        return nullptr;
    }

    std::vector<FakeSound*> made;
    std::vector<std::unique_ptr<FakeSound>> cached;
};

} // namespace ZYRTest
