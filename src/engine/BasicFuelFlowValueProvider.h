#pragma once

#include <memory>

#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class IRatioProvider;

// A base fuel flow: a curve of a ratio (normally the mixture lever), kg/s.
class BasicFuelFlowValueProvider : public IValueProvider
{
public:
    BasicFuelFlowValueProvider();
    ~BasicFuelFlowValueProvider() override;

    float get_valueprovider_value() const override;

    void set_ff_function_kgs(const IRatioProvider& ratio, Points kgs);
    void set_ff_function_pph(const IRatioProvider& ratio, Points pph);
    void set_ff_function_gph(const IRatioProvider& ratio, Points gph);

private:
    const IRatioProvider* mRatio = nullptr;
    std::unique_ptr<LinearInterpolation> mCurve;
};

} // namespace ZYR
