#pragma once

#include <initializer_list>
#include <memory>

#include "core/CurveConverter.h"

namespace ZYR {

class RatioToRatioProvider : public CurveConverter<IRatioProvider, IRatioProvider>
{
public:
    ~RatioToRatioProvider() override;

    float get_ratioprovider_value() const override;

    static std::unique_ptr<RatioToRatioProvider> from_linear_interpolation(const IRatioProvider& source, Points points);

private:
    friend class CurveConverter<IRatioProvider, IRatioProvider>;
    explicit RatioToRatioProvider(const IRatioProvider& source);
};

} // namespace ZYR
