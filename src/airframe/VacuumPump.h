#pragma once
#include <memory>

#include "core/IValueProvider.h"
#include "core/system/IntDatarefBasedFailure.h"
#include "core/LinearInterpolation.h"
#include "core/system/System.h"

namespace ZYR {

// An engine-driven vacuum pump: suction from the engine's speed into the
// host's gauge, wear and failure in both directions with the host's own.
class VacuumPump : public System, public IValueProvider
{
public:
    VacuumPump(ISimAdapter& adapter, unsigned engine_number);
    ~VacuumPump() override;

    // x engine speed in rad/s, y inHg.
    void set_vacuum_linear_interpolation(Points points);
    unsigned get_engine_number() const;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;
    void overhaul() override;
    float get_valueprovider_value() const override;

private:
    unsigned mEngine;
    float mVacuum = 0.2f;
    std::unique_ptr<LinearInterpolation> mCurve;
    DataId mGauge;
    DataId mFailureId;
    IntDatarefBasedFailure mHostFailure;
};

} // namespace ZYR
