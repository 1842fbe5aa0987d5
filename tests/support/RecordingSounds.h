/*
 * Stands in for the host's sound output and sound paths, so that a test can read back what code
 * did with its sounds. The adapter creates a record for each new sound, keeps it in its list and
 * shares it with the sound object, whose calls then change it. Since both hold the same record, a
 * test can read it after the sound is gone, or write to it to change what the sound reports. The
 * equalizers store gain curves and work out a gain only when asked.
 */
#pragma once
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"
#include "host/IEqualizer.h"
#include "host/ISimFilesAdapter.h"
#include "host/ISound.h"
#include "host/ISoundAdapter.h"

namespace ZYRTest {

using ZYR::EQUALIZER_ENGINE;
using ZYR::EQUALIZER_EXTERNAL;
using ZYR::EQUALIZER_INTERNAL;
using ZYR::EQUALIZER_NONE;
using ZYR::EqualizerBand;
using ZYR::EqualizerPosition;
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
    // Set by the first set_position and not cleared by the sound, so a sound placed at 0, 0, 0
    // differs from one that was never placed.
    bool placed = false;
    bool loaded = true;
};

// A sound that only records its commands; it "plays" until the test or stop() ends it.
class RecordingSound : public ISound
{
public:
    // Shares ownership of the record, which must not be null: every recording method and the
    // destructor write through it unchecked.
    explicit RecordingSound(std::shared_ptr<SoundRecord> record)
        : mRecord(std::move(record))
    {
    }
    ~RecordingSound() override { mRecord->deleted = true; }

    void update(float) override { ++mRecord->updates; }
    void play(bool loop) const override
    {
        // The conditional picks the counter itself, not a copy, so play(true) raises loops and
        // leaves plays alone. A repeated play counts again even while the sound is playing.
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
    // The flag is dropped, so both overloads leave the same trace.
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
    // No time passes here: a sound played once still reports true after any number of updates,
    // until stop() is called or a test clears the record's flag.
    bool is_playing() const override { return mRecord->playing; }
    bool is_loaded() const override { return mRecord->loaded; }

private:
    std::shared_ptr<SoundRecord> mRecord;
};

// Keeps every curve it is given and computes a band's gain from them, unclamped.
class RecordingEqualizer : public IEqualizer
{
public:
    struct Curve {
        EqualizerBand band;
        EqualizerPosition position;
        // Not owned: the provider must outlive the curve, because gain() reads it on each call.
        // Disabling the equalizer drops these pointers.
        const ZYR::IValueProvider* provider;
        ZYR::Points points;
    };

    void on_enable() override {}
    void on_disable() override
    {
        curves.clear();
        ++disables;
    }
    void add_gain_provider(EqualizerBand band, EqualizerPosition position, const ZYR::IValueProvider& provider,
                           ZYR::Points points) override
    {
        curves.push_back({band, position, &provider, std::move(points)});
    }
    void add_gain_provider(EqualizerPosition position, const ZYR::IValueProvider& provider, ZYR::Points low,
                           ZYR::Points mid1, ZYR::Points mid2, ZYR::Points high, ZYR::Points volume) override
    {
        // Goes through the single-band overload, so one call leaves five curves with the same
        // position and provider.
        add_gain_provider(ZYR::EQ_BAND_LOW, position, provider, std::move(low));
        add_gain_provider(ZYR::EQ_BAND_MID1, position, provider, std::move(mid1));
        add_gain_provider(ZYR::EQ_BAND_MID2, position, provider, std::move(mid2));
        add_gain_provider(ZYR::EQ_BAND_HIGH, position, provider, std::move(high));
        add_gain_provider(ZYR::EQ_BAND_VOLUME, position, provider, std::move(volume));
    }
    void set_view_is_external(bool is_external) override { external = is_external; }
    void update(float) override {}

    // The product of the band's curves that apply in the given view, at the providers' values now.
    float gain(EqualizerBand band, bool external_view) const
    {
        // Starting from 1 means that a band without an applicable curve leaves the volume
        // unchanged.
        float product = 1.0f;
        for (const Curve& curve : curves) {
            // A curve for every view passes at once. Otherwise the curve's being external must
            // equal the view's: an external curve heard from inside gives true == false and is
            // skipped, while a curve of any other position applies inside only.
            const bool applies = curve.position == ZYR::EQ_POSITION_ALWAYS ||
                (curve.position == ZYR::EQ_POSITION_EXTERNAL) == external_view;
            if (curve.band == band && applies) {
                // The provider is read now, so the same curves can give another gain after its
                // value changes. Two curves that yield 0.5 and 0.8 give 0.4, and results above 1
                // stay as they are.
                product *= ZYR::LinearInterpolation(curve.points).get_y_value(curve.provider->get_valueprovider_value());
            }
        }
        return product;
    }

    std::vector<Curve> curves;
    int disables = 0;
    // Only records the last view set; gain() goes by its own argument instead.
    bool external = false;
};

// Makes recording sounds and keeps every record, in creation order.
class RecordingSoundAdapter : public ISoundAdapter
{
public:
    // The caller owns the returned sound. The record stays in the list whatever happens to the
    // sound.
    ISound* new_sound(const char* path, EqualizerType type) override
    {
        auto record = std::make_shared<SoundRecord>();
        record->path = path;
        record->equalizer = type;
        // Copied at creation, so changing the switch later does not affect sounds that already
        // exist.
        record->loaded = loads;
        records.push_back(record);
        return new RecordingSound(record);
    }
    // The adapter keeps ownership, so callers must not delete the result. The path alone is the
    // key: the type matters on the first request, and later ones get that same sound and add no
    // record.
    ISound* cache_sound(const char* path, EqualizerType type) override
    {
        // Looking up a new path inserts an empty pointer, which the test below then fills.
        auto& cached = cache[path];
        if (!cached) {
            cached.reset(new_sound(path, type));
        }
        return cached.get();
    }
    IEqualizer* get_equalizer(EqualizerType type) override
    {
        switch (type) {
        case EQUALIZER_INTERNAL:
            return &internal;
        case EQUALIZER_EXTERNAL:
            return &external;
        case EQUALIZER_ENGINE:
            return &engine;
        default:
            // Reached for EQUALIZER_NONE, so callers must expect null.
            return nullptr;
        }
    }

    // The records whose path ends with the name, in creation order.
    std::vector<std::shared_ptr<SoundRecord>> named(const std::string& name) const
    {
        std::vector<std::shared_ptr<SoundRecord>> found;
        for (const auto& record : records) {
            // The length is compared first because the subtraction would wrap around for a path
            // shorter than the name. Only the ending counts: "horn.wav" also finds "airhorn.wav",
            // unless the name passed starts with a slash.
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
            // Static so that the returned reference stays valid. It is reset on each miss, which
            // clears anything a test wrote to it but also changes what an earlier miss returned.
            static SoundRecord none;
            none = SoundRecord();
            none.path = "<none: " + name + ">";
            return none;
        }
        // The local list ends here, but the adapter's own list still holds the record, so the
        // reference remains good while the adapter keeps it.
        return *found.back();
    }

    std::vector<std::shared_ptr<SoundRecord>> records;
    std::map<std::string, std::unique_ptr<ISound>> cache;
    RecordingEqualizer internal;
    RecordingEqualizer external;
    RecordingEqualizer engine;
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
    // Writes the whole text or an empty string, never a cut-off path. "/planes/Test/" has 13
    // characters and needs a size of at least 14 for the ending zero; with 13 the result is empty.
    // A size of 0 leaves the buffer untouched.
    static void write(char* out, std::size_t size, const std::string& text)
    {
        if (size > 0) {
            std::snprintf(out, size, "%s", text.size() < size ? text.c_str() : "");
        }
    }
};

} // namespace ZYRTest
