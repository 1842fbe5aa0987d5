/*
 * Checks a sound and logs a failed file, remembering the paths already reported until the process
 * ends.
 */
#include "host/UnloadedSoundLog.h"

#include <set>

#include "core/Log.h"
#include "host/ISound.h"
#include "host/ISoundAdapter.h"

namespace ZYR {

void UnloadedSoundLog::tell(const ISoundAdapter& sounds, const ISound* sound, const std::string& path)
{
    // Returns before the path is recorded, so a failure can still be reported once playing becomes
    // possible.
    if (sound == nullptr || sound->is_loaded() || !sounds.can_play()) {
        return;
    }
    static std::set<std::string> told;
    if (told.insert(path).second) {
        Log::log() << "Sound " << path << " could not be loaded; it stays silent" << std::endl;
    }
}

} // namespace ZYR
