#pragma once

#include "core/IValueProvider.h"

namespace ZYR {

class ISimAdapter;

// The first link of a MAP chain: the ambient pressure, inHg.
class AspiratedMapProvider : public IValueProvider
{
public:
    explicit AspiratedMapProvider(ISimAdapter& adapter);
    ~AspiratedMapProvider() override;

    float get_valueprovider_value() const override;

private:
    ISimAdapter& mAdapter;
};

} // namespace ZYR
