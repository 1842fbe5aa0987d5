/*
 * Steps a selection round a list; an invalid index gives 0, so an empty list never reaches the
 * modulo.
 */
#include "engine/CyclicIndex.h"

namespace ZYR {

bool CyclicIndex::is_valid(int index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

int CyclicIndex::next(int index, std::size_t count)
{
    if (!is_valid(index, count)) {
        return 0;
    }
    return static_cast<int>((static_cast<std::size_t>(index) + 1) % count);
}

} // namespace ZYR
