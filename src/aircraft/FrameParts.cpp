/*
 * Hands the frame's parts to PartForwarding, which skips null entries.
 */
#include "aircraft/FrameParts.h"

#include "aircraft/PartForwarding.h"

namespace ZYR {

void FrameParts::update_all(const std::vector<IUpdate*>& parts, float dt)
{
    PartForwarding::update(parts, dt);
}

} // namespace ZYR
