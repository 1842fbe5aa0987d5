#pragma once
#include <vector>

#include "host/IDataPublisherArray.h"

namespace ZYR {

// The elements of one array transfer, with a flag per element telling which
// ones the reader wrote.
template <class T>
class DataPublisherArray : public IDataPublisherArray<T>
{
public:
    // Copies count elements from values; a null source starts them at 0.
    DataPublisherArray(const T* values, int count)
        : mValues(count > 0 ? count : 0, T())
        , mWritten(mValues.size(), false)
    {
        if (values != nullptr) {
            for (std::size_t i = 0; i < mValues.size(); ++i) {
                mValues[i] = values[i];
            }
        }
    }
    ~DataPublisherArray() override = default;

    T get_at(int index) const override { return contains(index) ? mValues[index] : T(); }

    void set_at(int index, T value) override
    {
        if (contains(index)) {
            mValues[index] = value;
            mWritten[index] = true;
        }
    }

    int length() const { return static_cast<int>(mValues.size()); }
    bool is_written(int index) const { return contains(index) && mWritten[index]; }

private:
    bool contains(int index) const { return index >= 0 && index < length(); }

    std::vector<T> mValues;
    std::vector<bool> mWritten;
};

} // namespace ZYR
