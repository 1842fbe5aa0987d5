#pragma once
#include <memory>

namespace ZYR {

class ISimAdapter;
class ISound;
class System;

// Makes a stall warning's sound: the internal equalizer, at the warning's place, rolloff 2.
class StallWarningSound
{
public:
    StallWarningSound() = delete;

    static std::unique_ptr<ISound> load(ISimAdapter& adapter, const char* name, const System& warning);
};

} // namespace ZYR
