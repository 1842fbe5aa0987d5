#pragma once
#include <memory>
#include <string>

#include "host/ISound.h"
#include "host/ISoundAdapter.h"

namespace ZYR {

class ISimAdapter;

// Makes the airframe's sounds from the package's sound folder. Without a sound
// or files adapter (no sound layer) there is no sound and callers skip it.
class SoundLoader
{
public:
    SoundLoader() = delete;

    // The full path of a file in the package's sound folder; empty without a files adapter.
    static std::string path_of(const ISimAdapter& adapter, const char* name);
    static std::unique_ptr<ISound> load(ISimAdapter& adapter, const char* name, EqualizerType type);
    // Places the sound relative to the host camera; nothing without one.
    static void place(const ISimAdapter& adapter, ISound* sound, float x, float y, float z);
};

} // namespace ZYR
