#pragma once

#include <vector>

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"
#include "engine/IFuelPump.h"

namespace ZYR {

class IRatioProvider;
class IRpmProvider;
class ISimAdapter;
class IValueUpdater;

// The hand-operated fuel pump of a radial engine: each upward stroke of the handle builds
// pressure, less as the pressure rises; a turning engine bleeds it away. The pressure
// reaches the fuel lines through the engine's pressure target, never as an "on" pump.
class WobblePump : public IUpdate, public IFuelPump, public ISystemVisitable
{
public:
    WobblePump(ISimAdapter& adapter, const IRpmProvider& rpm, const IRatioProvider& fuel_available, unsigned engine,
               float x, float y, float z);
    ~WobblePump() override;

    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;
    bool is_on() const override;
    unsigned number() const override;

    void set_handle_ratio(float ratio);
    float get_handle_ratio() const;
    float get_current_boost_psi() const;
    // Kept by reference; the caller keeps it alive.
    void add_boost_updater(const IValueUpdater& updater);

private:
    ISimAdapter& mSim;
    const IRpmProvider& mRpmProvider;
    unsigned mNumber;
    float mHandleRatio = 0.0f;
    float mPreviousHandleRatio = 0.0f;
    float mCurrentBoostPsi = 0.0f;
    std::vector<const IValueUpdater*> mBoostUpdaters;
    LinearInterpolation mPsiPerStroke;
};

} // namespace ZYR
