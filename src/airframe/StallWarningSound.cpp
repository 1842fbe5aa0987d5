/*
 * Loads a sound for a warning system and, if there is one, fixes it at that system's position.
 */
#include "airframe/StallWarningSound.h"

#include "airframe/SoundLoader.h"
#include "core/system/System.h"
#include "host/ISound.h"

namespace ZYR {

std::unique_ptr<ISound> StallWarningSound::load(ISimAdapter& adapter, const char* name, const System& warning)
{
    std::unique_ptr<ISound> sound = SoundLoader::load(adapter, name, EQUALIZER_INTERNAL);
    if (sound) {
        // The position is read once, so the warning must have its place before this call.
        SoundLoader::place(adapter, sound.get(), warning.get_x(), warning.get_y(), warning.get_z());
        sound->set_rolloff_factor(2.0f);
    }
    return sound;
}

} // namespace ZYR
