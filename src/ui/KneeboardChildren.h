#pragma once
#include <memory>
#include <vector>

namespace ZYR {

// The kneeboard's parents own their children; readers get plain pointers in order.
template <typename R, typename T>
std::vector<R*> kneeboard_children(const std::vector<std::unique_ptr<T>>& owned)
{
    std::vector<R*> children;
    children.reserve(owned.size());
    for (const auto& child : owned) {
        children.push_back(child.get());
    }
    return children;
}

} // namespace ZYR
