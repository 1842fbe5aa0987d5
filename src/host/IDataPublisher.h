#pragma once

#include <functional>

#include "host/IDataPublisherArray.h"

namespace ZYR {

// Publishes values as host data items through getter and setter functions. The name needs to
// live only for the call; getters and readers must not be empty.
class IDataPublisher
{
public:
    // Writable exactly when the setter is not empty.
    virtual void publish_int(const char* name, std::function<int()> getter, std::function<void(int)> setter) = 0;
    virtual void publish_int_array(const char* name, int size, std::function<void(IDataPublisherArray<int>&)> reader,
                                   std::function<void(IDataPublisherArray<int>&)> writer) = 0;
    // Writable exactly when the setter is not empty.
    virtual void publish_float(const char* name, std::function<float()> getter, std::function<void(float)> setter) = 0;
    virtual void publish_float_array(const char* name, int size,
                                     std::function<void(IDataPublisherArray<float>&)> reader,
                                     std::function<void(IDataPublisherArray<float>&)> writer) = 0;
    // Unregisters everything published so far.
    virtual void unpublish_data() = 0;
    virtual ~IDataPublisher() = default;
};

} // namespace ZYR
