#pragma once

namespace ZYR {

// A value in the unit its creator documents.
class IValueProvider
{
public:
    virtual float get_valueprovider_value() const = 0;
    virtual ~IValueProvider() = default;
};

} // namespace ZYR
