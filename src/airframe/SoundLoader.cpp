/*
 * Turns file names into sound objects owned by the caller, and reads the volumes that scale them.
 * load() forms the path and hands it to load_path(), which asks the sound adapter for the sound;
 * load_engine_set() repeats this for a numbered series and places each one. A null sound is a
 * normal result throughout, so callers test before use.
 */
#include "airframe/SoundLoader.h"

#include <cmath>

#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "host/UnloadedSoundLog.h"

namespace ZYR {

std::string SoundLoader::path_of(const ISimAdapter& adapter, const char* name)
{
    ISimFilesAdapter* files = adapter.get_files_adapter();
    if (files == nullptr) {
        return "";
    }
    // Starts as an empty string, so the result is still valid text if the adapter writes nothing
    // into it.
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    files->get_sound_path(path, sizeof path, name);
    return path;
}

std::unique_ptr<ISound> SoundLoader::load(const ISimAdapter& adapter, const char* name, EqualizerType type)
{
    // Without a sound layer nothing is made, and no path needs forming every frame.
    if (adapter.get_sound_adapter() == nullptr || adapter.get_files_adapter() == nullptr) {
        return nullptr;
    }
    // The temporary string lives until load_path() returns, so the pointer from c_str() stays
    // valid for the call.
    return load_path(adapter, path_of(adapter, name).c_str(), type);
}

std::unique_ptr<ISound> SoundLoader::load_path(const ISimAdapter& adapter, const char* path, EqualizerType type)
{
    ISoundAdapter* sounds = adapter.get_sound_adapter();
    if (sounds == nullptr) {
        return nullptr;
    }
    // A std::string must not be built from a null pointer, so null becomes an empty name.
    const std::string name = path != nullptr ? path : "";
    std::unique_ptr<ISound> sound(sounds->new_sound(name.c_str(), type));
    // Told of the result even when it is null, which is why this comes before the return.
    UnloadedSoundLog::tell(*sounds, sound.get(), name);
    return sound;
}

void SoundLoader::place(const ISimAdapter& adapter, ISound* sound, float x, float y, float z)
{
    ISimCamera* camera = adapter.get_sim_camera();
    if (sound != nullptr && camera != nullptr) {
        sound->set_position(*camera, x, y, z);
    }
}

void SoundLoader::load_engine_set(const ISimAdapter& adapter, const char* pattern, std::unique_ptr<ISound>* sounds,
                                  int count, float x, float y, float z)
{
    for (int i = 0; i < count; ++i) {
        // File numbers start at 1 and slots at 0: a count of 6 fills sounds[0] to sounds[5] from
        // files 1 to 6. The caller's array must have room for count entries.
        sounds[i] = load(adapter, Helpers::format(pattern, i + 1).c_str(), EQUALIZER_ENGINE);
        place(adapter, sounds[i].get(), x, y, z);
        if (sounds[i]) {
            sounds[i]->set_rolloff_factor(0.5f);
        }
    }
}

void SoundLoader::release(std::unique_ptr<ISound>* sounds, int count)
{
    for (int i = 0; i < count; ++i) {
        if (sounds[i]) {
            sounds[i]->stop();
        }
        // Leaves the slot null, so releasing the same set twice does no harm.
        sounds[i].reset();
    }
}

float SoundLoader::master_volume(const ISimAdapter& adapter)
{
    if (!adapter.is_data_active(DataId::valdren_sound_master_volume_knob)) {
        return 1.0f;
    }
    return finite_or(adapter.get_float(DataId::valdren_sound_master_volume_knob), 1.0f);
}

float SoundLoader::engine_volume(const ISimAdapter& adapter)
{
    // The finite test comes first because NaN cannot be ordered against the limits; such a volume
    // becomes 0, which is silence.
    return Helpers::limit_between(finite_or(adapter.get_float(DataId::operation_sound_engine_volume_ratio), 0.0f), 0.0f,
                                  1.0f);
}

float SoundLoader::finite_or(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace ZYR
