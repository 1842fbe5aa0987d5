#pragma once
#include <memory>
#include <string>

#include "host/ISound.h"
#include "host/ISoundAdapter.h"

namespace ZYR {

class ISimAdapter;

// Makes the airframe's and the engine's sounds through the host's sound layer. The package
// ships no recordings of its own, so a file that is not there is usual: it is logged once
// per path and its sound stays silent. Without a sound layer there is no sound and callers
// skip it.
class SoundLoader
{
public:
    SoundLoader() = delete;

    // The full path of a file in the package's sound folder; empty without a files adapter.
    static std::string path_of(const ISimAdapter& adapter, const char* name);
    // A file of the package's sound folder; null without a sound or files adapter.
    static std::unique_ptr<ISound> load(const ISimAdapter& adapter, const char* name, EqualizerType type);
    // A file by its full path; null without a sound adapter.
    static std::unique_ptr<ISound> load_path(const ISimAdapter& adapter, const char* path, EqualizerType type);
    // Places the sound relative to the host camera; nothing without one.
    static void place(const ISimAdapter& adapter, ISound* sound, float x, float y, float z);
    // Numbered engine sounds (pattern with one %d, from 1), placed at x, y, z with a roll-off of 0.5.
    static void load_engine_set(const ISimAdapter& adapter, const char* pattern, std::unique_ptr<ISound>* sounds,
                                int count, float x, float y, float z);
    // Stops and frees every sound of a set.
    static void release(std::unique_ptr<ISound>* sounds, int count);
    // The outside model's master volume, where the loaded package has one, else 1.
    static float master_volume(const ISimAdapter& adapter);
    // The host's engine volume, 0 to 1.
    static float engine_volume(const ISimAdapter& adapter);
    // A gain or pitch that is not a finite number gives the fallback.
    static float finite_or(float value, float fallback);
};

} // namespace ZYR
