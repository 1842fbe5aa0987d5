#include "airframe/SoundLoader.h"

#include <set>

#include "core/Log.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"

namespace ZYR {

std::string SoundLoader::path_of(const ISimAdapter& adapter, const char* name)
{
    ISimFilesAdapter* files = adapter.get_files_adapter();
    if (files == nullptr) {
        return "";
    }
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    files->get_sound_path(path, sizeof path, name);
    return path;
}

std::unique_ptr<ISound> SoundLoader::load(ISimAdapter& adapter, const char* name, EqualizerType type)
{
    ISoundAdapter* sounds = adapter.get_sound_adapter();
    if (sounds == nullptr || adapter.get_files_adapter() == nullptr) {
        return nullptr;
    }
    const std::string path = path_of(adapter, name);
    std::unique_ptr<ISound> sound(sounds->new_sound(path.c_str(), type));
    if (sound && !sound->is_loaded()) {
        static std::set<std::string> logged;
        if (logged.insert(path).second) {
            Log::log() << "Sound " << path << " is missing; that sound stays silent" << std::endl;
        }
    }
    return sound;
}

void SoundLoader::place(const ISimAdapter& adapter, ISound* sound, float x, float y, float z)
{
    ISimCamera* camera = adapter.get_sim_camera();
    if (sound != nullptr && camera != nullptr) {
        sound->set_position(*camera, x, y, z);
    }
}

} // namespace ZYR
