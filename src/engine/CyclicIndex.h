#pragma once

#include <cstddef>

namespace ZYR {

// The selection among the kits or types of a part, stepped round by its hangar job.
class CyclicIndex
{
public:
    CyclicIndex() = delete;

    static bool is_valid(int index, std::size_t count);
    // The one after index, the first after the last; 0 when index names none.
    static int next(int index, std::size_t count);
};

} // namespace ZYR
