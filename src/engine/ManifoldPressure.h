#pragma once

#include <memory>

#include "core/IManifoldPressureProvider.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class IRpmProvider;
class ISimAdapter;
class IValueProvider;

// The manifold pressure of a piston engine: follows the end of its chain of MAP
// providers with a lag and shows it to the host, blended with the ambient pressure
// while the engine turns slowly.
class ManifoldPressure : public IUpdate,
                         public IRatioProvider,
                         public IManifoldPressureProvider,
                         public ISystemVisitable
{
public:
    ManifoldPressure(ISimAdapter& adapter, const IValueProvider& map_provider, const IRpmProvider& rpm,
                     float reference_map, unsigned engine_number);
    ~ManifoldPressure() override;

    void update(float dt) override;
    float get_ratioprovider_value() const override;
    float get_map() const override;
    void accept(ISystemVisitor& visitor) override;

    void set_max_map_provider(const IValueProvider& provider);
    void set_external_press_vs_rpm(Points points);
    unsigned get_engine_number() const;

private:
    ISimAdapter& mAdapter;
    const IValueProvider* mMapProvider;
    const IRpmProvider& mRpmProvider;
    float mReferenceMap;
    float mMap = 0.0f;
    unsigned mEngineNumber;
    std::unique_ptr<LinearInterpolation> mExternalPressVsRpm;
};

} // namespace ZYR
