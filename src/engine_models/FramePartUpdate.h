#pragma once

#include <memory>

namespace ZYR {

// Steps one part of an engine model's frame. The models walk their frame order with it in
// code written out call by call, so each part keeps its own call site.
struct FramePartUpdate {
    float dt;

    template <class Part>
    void operator()(const std::unique_ptr<Part>& part) const
    {
        part->update(dt);
    }
};

} // namespace ZYR
