#pragma once

namespace ZYR {

class IEqualizer;
class ISound;

// The equalizer a sound joins; any other value joins none.
enum EqualizerType : int {
    EQUALIZER_NONE = 0,
    EQUALIZER_INTERNAL = 1,
    EQUALIZER_EXTERNAL = 2,
    EQUALIZER_ENGINE = 3,
};

// Makes sounds from WAV files (full paths) and keeps one shared sound per path.
class ISoundAdapter
{
public:
    // Owned and deleted by the caller; returned even when it failed to load.
    virtual ISound* new_sound(const char* path, EqualizerType type) = 0;
    // The shared sound of the path, loaded on first use; owned by the cache.
    virtual ISound* cache_sound(const char* path, EqualizerType type) = 0;
    // Null for a type other than internal, external or engine.
    virtual IEqualizer* get_equalizer(EqualizerType type) = 0;
    // False while no sound can play at all (the host's sound off, no audio device): a sound
    // that failed then says nothing of its file, and the sound layer has said why.
    virtual bool can_play() const { return true; }
    virtual ~ISoundAdapter() = default;
};

} // namespace ZYR
