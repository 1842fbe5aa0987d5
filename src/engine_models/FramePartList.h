#pragma once

#include <memory>
#include <vector>

#include "core/IUpdate.h"

namespace ZYR {

// Lists the parts an engine model's frame steps, in the same walk the frame takes; the parts
// the variant did not build are left out.
struct FramePartList {
    std::vector<IUpdate*> parts;

    template <class Part>
    void operator()(const std::unique_ptr<Part>& part)
    {
        if (part) {
            parts.push_back(part.get());
        }
    }
};

} // namespace ZYR
