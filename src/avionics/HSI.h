#pragma once

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class IGyroDataSource;
class ISimAdapter;

// The HDG, NAV and GS warning flags of a horizontal situation indicator, which the host's
// HSI lacks: each a ratio (1 in view, 0 hidden) that crosses its travel in 0.1 s.
class HSI : public IUpdate, public ISystemVisitable
{
public:
    HSI(ISimAdapter& adapter, const IGyroDataSource& gyro);
    void update(float dt) override;
    ~HSI() override;
    void accept(ISystemVisitor& visitor) override;

    float get_hdg_flag_ratio() const;
    float get_nav_flag_ratio() const;
    float get_gs_flag_ratio() const;
    // One step of a flag toward its target at 10 per second.
    float get_animated_value(float current, float target, float dt) const;

protected:
    ISimAdapter& get_adapter() const;

private:
    float step(float current, float target, float dt) const;

    ISimAdapter& mAdapter;
    const IGyroDataSource& mGyro;
    float mHdgFlag = 1.0f;
    float mNavFlag = 1.0f;
    float mGsFlag = 1.0f;
};

} // namespace ZYR
