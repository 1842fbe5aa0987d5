#pragma once

#include <memory>
#include <vector>

#include "engine/PolynomialPowerProvider.h"

namespace ZYR {

// Best power from power tables at several pressure altitudes, blended between them.
class MultiAltitudePowerProvider : public PowerProvider
{
public:
    explicit MultiAltitudePowerProvider(ISimAdapter& adapter);
    ~MultiAltitudePowerProvider() override;

    void update(float dt) override;
    float get_valueprovider_value() const override;

    // The new table, owned here, for the caller to fill. One at an altitude filed already is
    // logged and left out of the value, but still returned.
    PolynomialPowerProvider* add_polynomial_power_provider(float altitude_ft, const IManifoldPressureProvider& map,
                                                           const IRpmProvider& rpm, unsigned engine_number);

private:
    std::vector<float> mAltitudeKeys;
    std::vector<std::unique_ptr<PolynomialPowerProvider>> mProviders;
    std::vector<std::unique_ptr<PolynomialPowerProvider>> mUnfiled;
    float mValue = 0.0f;
};

} // namespace ZYR
