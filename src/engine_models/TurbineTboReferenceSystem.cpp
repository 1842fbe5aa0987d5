/*
 * Caps a system's remaining hours at those of a reference part and takes its running state from
 * that part.
 */
#include "engine_models/TurbineTboReferenceSystem.h"

#include <cstdio>

namespace ZYR {

TurbineTboReferenceSystem::TurbineTboReferenceSystem(ISimAdapter& adapter, const System& reference, unsigned engine)
    : System(adapter)
    , mReference(reference)
{
    char text[48];
    std::snprintf(text, sizeof text, "TBO Ref System #%u", engine);
    set_name(text);
    std::snprintf(text, sizeof text, "tborefsystem[%u]", engine);
    set_id(text);
}

TurbineTboReferenceSystem::~TurbineTboReferenceSystem() = default;

void TurbineTboReferenceSystem::update(float dt)
{
    System::update(dt);
    // Compared after the base update, so the cap applies to the hours that update leaves: 120 here
    // against 80 on the reference becomes 80.
    if (get_tbo_h() > mReference.get_tbo_h()) {
        set_tbo_h(mReference.get_tbo_h());
    }
}

bool TurbineTboReferenceSystem::is_running() const
{
    return mReference.is_running();
}

} // namespace ZYR
