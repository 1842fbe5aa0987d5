#pragma once

namespace ZYR {

// The elements of one transfer of a published array, by absolute index.
template <class T>
class IDataPublisherArray
{
public:
    // 0 outside the view.
    virtual T get_at(int index) const = 0;
    // Ignored outside the view.
    virtual void set_at(int index, T value) = 0;
    virtual ~IDataPublisherArray() = default;
};

} // namespace ZYR
