#pragma once

#include "core/IUpdate.h"
#include "core/IValueProvider.h"

namespace ZYR {

class Carburettor;

// Carburettor ice narrows the intake: the MAP falls, lagged, by up to a half, and to 0 at 0.9 ice.
class CarburettorIceMapProvider : public IValueProvider, public IUpdate
{
public:
    CarburettorIceMapProvider(const Carburettor& carburettor, const IValueProvider& upstream);
    ~CarburettorIceMapProvider() override;

    float get_valueprovider_value() const override;
    void update(float dt) override;

private:
    const Carburettor& mCarburettor;
    const IValueProvider& mUpstream;
    float mMap = 0.0f;
    float mIceFreeRatio = 1.0f;
};

} // namespace ZYR
