#pragma once

#include "core/IRatioProvider.h"

namespace ZYR {

// A settable constant ratio, stored unclamped.
class RatioProvider : public IRatioProvider
{
public:
    RatioProvider();
    ~RatioProvider() override;

    void set_ratio(float ratio);
    float get_ratioprovider_value() const override;

private:
    float m_ratio;
};

} // namespace ZYR
