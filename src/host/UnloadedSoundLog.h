#pragma once
#include <string>

namespace ZYR {

class ISound;
class ISoundAdapter;

// Says once per path that a sound's file gave nothing to play. Quiet while the sound layer can
// play nothing at all: it has said why itself, and no file is to blame.
class UnloadedSoundLog
{
public:
    static void tell(const ISoundAdapter& sounds, const ISound* sound, const std::string& path);
};

} // namespace ZYR
