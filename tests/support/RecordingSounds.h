#pragma once
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/ISimFilesAdapter.h"
#include "host/ISound.h"
#include "host/ISoundAdapter.h"

namespace ZYRTest {

using ZYR::EQUALIZER_NONE;
using ZYR::EqualizerType;
using ZYR::IEqualizer;
using ZYR::ISimCamera;
using ZYR::ISimFilesAdapter;
using ZYR::ISound;
using ZYR::ISoundAdapter;

// What happened to one sound, kept after its owner deleted it.
struct SoundRecord {
    std::string path;
    EqualizerType equalizer = EQUALIZER_NONE;
    int plays = 0;
    int loops = 0;
    int stops = 0;
    int updates = 0;
    bool playing = false;
    bool deleted = false;
    float gain = 1.0f;
    float base_gain = 1.0f;
    float pitch = 1.0f;
    float offset_ratio = 0.0f;
    float rolloff_factor = 1.0f;
    float rolloff_start = 1.0f;
    float cone_heading = 0.0f, cone_inner = 360.0f, cone_outer = 360.0f;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    bool placed = false;
    bool loaded = true;
};

// A sound that only records its commands; it "plays" until the test or stop() ends it.
class RecordingSound : public ISound
{
public:
    explicit RecordingSound(std::shared_ptr<SoundRecord> record)
        : mRecord(std::move(record))
    {
    }
    ~RecordingSound() override { mRecord->deleted = true; }

    void update(float) override { ++mRecord->updates; }
    void play(bool loop) const override
    {
        ++(loop ? mRecord->loops : mRecord->plays);
        mRecord->playing = true;
    }
    void stop() const override
    {
        ++mRecord->stops;
        mRecord->playing = false;
    }
    void pause() const override {}
    void set_base_gain(float gain) override { mRecord->base_gain = gain; }
    void set_base_gain(float gain, bool) override { mRecord->base_gain = gain; }
    void set_gain(float gain, bool) override { mRecord->gain = gain; }
    void set_gain(float gain) override { mRecord->gain = gain; }
    void set_pitch(float pitch) override { mRecord->pitch = pitch; }
    void set_velocity(float, float, float) override {}
    void set_position(const ISimCamera&, float x, float y, float z) override
    {
        mRecord->x = x;
        mRecord->y = y;
        mRecord->z = z;
        mRecord->placed = true;
    }
    void set_cone_angles(float heading, float inner, float outer) override
    {
        mRecord->cone_heading = heading;
        mRecord->cone_inner = inner;
        mRecord->cone_outer = outer;
    }
    void set_rolloff_factor(float factor) override { mRecord->rolloff_factor = factor; }
    void set_rolloff_start_distance(float distance) override { mRecord->rolloff_start = distance; }
    float get_current_offset_ratio() const override { return mRecord->offset_ratio; }
    void set_current_offset_ratio(float ratio) override { mRecord->offset_ratio = ratio; }
    bool is_playing() const override { return mRecord->playing; }
    bool is_loaded() const override { return mRecord->loaded; }

private:
    std::shared_ptr<SoundRecord> mRecord;
};

// Makes recording sounds and keeps every record, in creation order.
class RecordingSoundAdapter : public ISoundAdapter
{
public:
    ISound* new_sound(const char* path, EqualizerType type) override
    {
        auto record = std::make_shared<SoundRecord>();
        record->path = path;
        record->equalizer = type;
        record->loaded = loads;
        records.push_back(record);
        return new RecordingSound(record);
    }
    ISound* cache_sound(const char* path, EqualizerType type) override
    {
        auto& cached = cache[path];
        if (!cached) {
            cached.reset(new_sound(path, type));
        }
        return cached.get();
    }
    IEqualizer* get_equalizer(EqualizerType) override { return nullptr; }

    // The records whose path ends with the name, in creation order.
    std::vector<std::shared_ptr<SoundRecord>> named(const std::string& name) const
    {
        std::vector<std::shared_ptr<SoundRecord>> found;
        for (const auto& record : records) {
            if (record->path.size() >= name.size() &&
                record->path.compare(record->path.size() - name.size(), name.size(), name) == 0) {
                found.push_back(record);
            }
        }
        return found;
    }
    // The last record of that name; a test fails on a missing one.
    SoundRecord& last(const std::string& name) const
    {
        const auto found = named(name);
        if (found.empty()) {
            static SoundRecord none;
            none = SoundRecord();
            none.path = "<none: " + name + ">";
            return none;
        }
        return *found.back();
    }

    std::vector<std::shared_ptr<SoundRecord>> records;
    std::map<std::string, std::unique_ptr<ISound>> cache;
    // Whether the sounds made from now on find their file.
    bool loads = true;
};

// Sound paths as the host bridge forms them; other paths are empty.
class SoundFolderFiles : public ISimFilesAdapter
{
public:
    static constexpr const char* FOLDER = "/planes/Test/plugins/ZYR/data/sounds/";

    void get_configfile_path(char* out, std::size_t size) const override { write(out, size, ""); }
    void get_plane_path(char* out, std::size_t size) const override { write(out, size, "/planes/Test/"); }
    void get_plugin_path(char* out, std::size_t size) const override { write(out, size, ""); }
    void get_image_path(char* out, std::size_t size, const char*) const override { write(out, size, ""); }
    void get_sound_path(char* out, std::size_t size, const char* name) const override
    {
        write(out, size, std::string(FOLDER) + name);
    }
    void get_statefile_path(char* out, std::size_t size, const char*, const char*) const override
    {
        write(out, size, "");
    }
    void get_settingsfile_path(char* out, std::size_t size, const char*) const override { write(out, size, ""); }
    void get_menufile_path(char* out, std::size_t size, const char*) const override { write(out, size, ""); }
    void get_settings_folder_path(char* out, std::size_t size) const override { write(out, size, ""); }
    void get_directory_separator(char* out, std::size_t size) const override { write(out, size, "/"); }

private:
    static void write(char* out, std::size_t size, const std::string& text)
    {
        if (size > 0) {
            std::snprintf(out, size, "%s", text.size() < size ? text.c_str() : "");
        }
    }
};

} // namespace ZYRTest
