/*
 * Turns a sound name into a path, asks the host's sound adapter for the sound and hands ownership
 * to the caller. The placing variant builds on the plain one and sets the position once, from the
 * owner's coordinates at that moment.
 */
#include "engine/PartSound.h"

#include <string>

#include "core/system/System.h"
#include "engine/FiniteValues.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"
#include "host/ISimFilesAdapter.h"
#include "host/ISound.h"
#include "host/ISoundAdapter.h"
#include "host/UnloadedSoundLog.h"

namespace ZYR {

std::unique_ptr<ISound> PartSound::create(ISimAdapter& adapter, const char* name, EqualizerType equalizer)
{
    ISoundAdapter* sounds = adapter.get_sound_adapter();
    const ISimFilesAdapter* files = adapter.get_files_adapter();
    if (sounds == nullptr || files == nullptr) {
        // A missing files adapter gives null as well, since no path can be formed without it.
        return nullptr;
    }
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    files->get_sound_path(path, sizeof path, name);
    std::unique_ptr<ISound> sound(sounds->new_sound(path, equalizer));
    UnloadedSoundLog::tell(*sounds, sound.get(), path);
    return sound;
}

std::unique_ptr<ISound> PartSound::load(ISimAdapter& adapter, const char* name, const System& owner)
{
    std::unique_ptr<ISound> sound = create(adapter, name, EQUALIZER_ENGINE);
    if (sound) {
        // Without a camera the sound is still returned, just not placed, so null keeps meaning
        // that no sound was made.
        if (const ISimCamera* camera = adapter.get_sim_camera()) {
            sound->set_position(*camera, owner.get_x(), owner.get_y(), owner.get_z());
        }
    }
    return sound;
}

float PartSound::engine_volume(const ISimAdapter& adapter)
{
    return Helpers::limit_between(FiniteValues::host_float(adapter, DataId::operation_sound_engine_volume_ratio), 0.0f,
                                  1.0f);
}

} // namespace ZYR
