#pragma once

#include <cstddef>

namespace ZYR {

// Per-cylinder records kept in step with another part's list of the same cylinders. Made in
// that list's order, with no cylinder number twice, the match of an entry is the record at its
// own place: the one a search from the front would find.
class CylinderOrder
{
public:
    CylinderOrder() = delete;

    // Whether no two items carry the same number (number(item) gives it).
    template <class Items, class Number>
    static bool is_unique(const Items& items, Number number)
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (number(items[j]) == number(items[i])) {
                    return false;
                }
            }
        }
        return true;
    }
};

} // namespace ZYR
