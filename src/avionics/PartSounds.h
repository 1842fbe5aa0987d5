#pragma once

#include <memory>
#include <string>

#include "host/ISoundAdapter.h"

namespace ZYR {

class ISimAdapter;
class ISound;

// The package sounds of the electrical parts, lights and gauges.
class PartSounds
{
public:
    PartSounds() = delete;

    // The full path of a file of the package's sound folder; empty without a files adapter.
    static std::string path(const ISimAdapter& adapter, const char* name);
    // A new sound of that path, owned by the caller; null without a sound adapter or path.
    // A file that does not load is logged once per path and stays silent.
    static std::unique_ptr<ISound> create(const ISimAdapter& adapter, const std::string& path, EqualizerType type);
    // The same for a file of the sound folder.
    static std::unique_ptr<ISound> create_named(const ISimAdapter& adapter, const char* name, EqualizerType type);
    // Places the sound relative to the aircraft, heard from the host camera (when there is one).
    static void place(const ISimAdapter& adapter, ISound& sound, float x, float y, float z);
};

} // namespace ZYR
