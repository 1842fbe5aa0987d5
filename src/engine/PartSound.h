#pragma once

#include <memory>

#include "host/ISoundAdapter.h"

namespace ZYR {

class ISimAdapter;
class ISound;
class System;

// Loads the sounds of engine and fuel parts from the package's sound folder.
class PartSound
{
public:
    PartSound() = delete;

    // A new sound in the engine equalizer, placed at the part's position; null without a
    // sound layer. A file that does not load is logged once per path and stays silent.
    static std::unique_ptr<ISound> load(ISimAdapter& adapter, const char* name, const System& owner);
    // The same, in any equalizer and not yet placed.
    static std::unique_ptr<ISound> create(ISimAdapter& adapter, const char* name, EqualizerType equalizer);
    // The host's engine volume, 0 to 1.
    static float engine_volume(const ISimAdapter& adapter);
};

} // namespace ZYR
