#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IRatioProvider.h"
#include "core/LinearInterpolation.h"
#include "core/Point.h"
#include "engine/IFuelFlowSpread.h"

namespace ZYR {

class IValueProvider;

// One named set of injectors (or a carburettor): how far each cylinder's fuel flow lies
// from the engine's mean, and how much the engine shakes with it.
class FuelFlowSpread : public IFuelFlowSpread, public IRatioProvider
{
public:
    explicit FuelFlowSpread(const char* name);
    ~FuelFlowSpread() override;

    const std::vector<FuelFlowSpreadData>& get_ff_spread_data() const override;
    // The vibration ratio.
    float get_ratioprovider_value() const override;

    void add_ff_spread_usg(unsigned cylinder, float usg_per_h);
    void set_vibrations_ratio(const IValueProvider& source, Points points);
    // 1 while no curve is set.
    float get_vibrations_ratio() const;
    const char* get_name() const;

private:
    std::vector<FuelFlowSpreadData> mSpreadData;
    const IValueProvider* mVibrationsSource = nullptr;
    std::unique_ptr<LinearInterpolation> mVibrationsCurve;
    std::string mName;
};

} // namespace ZYR
