/*
 * Resolves a sound name to a path and makes a sound the caller owns. A missing files adapter gives
 * an empty path, which create answers with null, so create_named needs no check of its own.
 */
#include "avionics/PartSounds.h"

#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "host/ISound.h"
#include "host/UnloadedSoundLog.h"

namespace ZYR {

std::string PartSounds::path(const ISimAdapter& adapter, const char* name)
{
    const ISimFilesAdapter* files = adapter.get_files_adapter();
    if (files == nullptr) {
        return std::string();
    }
    char buffer[ISimFilesAdapter::PATH_SIZE] = "";
    files->get_sound_path(buffer, sizeof buffer, name);
    return buffer;
}

std::unique_ptr<ISound> PartSounds::create(const ISimAdapter& adapter, const std::string& path, EqualizerType type)
{
    ISoundAdapter* sounds = adapter.get_sound_adapter();
    if (sounds == nullptr || path.empty()) {
        return nullptr;
    }
    std::unique_ptr<ISound> sound(sounds->new_sound(path.c_str(), type));
    // The sound is returned whether or not its file loaded, so a non-null result does not prove
    // that it can be heard.
    UnloadedSoundLog::tell(*sounds, sound.get(), path);
    return sound;
}

std::unique_ptr<ISound> PartSounds::create_named(const ISimAdapter& adapter, const char* name, EqualizerType type)
{
    return create(adapter, path(adapter, name), type);
}

void PartSounds::place(const ISimAdapter& adapter, ISound& sound, float x, float y, float z)
{
    // Without a camera the sound keeps the position it had.
    if (const ISimCamera* camera = adapter.get_sim_camera()) {
        sound.set_position(*camera, x, y, z);
    }
}

} // namespace ZYR
