#pragma once

#include <memory>

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/RatioProvider.h"
#include "core/ValueProvider.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;
class ISound;

// The manual primer plunger of a radial engine: pulled out at once, it goes back in at
// one full travel per second and delivers priming fuel while it moves in.
class HandPrimer : public IUpdate, public ISystemVisitable
{
public:
    HandPrimer(ISimAdapter& adapter, const IRatioProvider& fill, unsigned engine, float x, float y, float z);
    ~HandPrimer() override;

    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;

    void set_handle_ratio(float ratio);
    float get_handle_ratio() const;
    // The plunger drawn full of fuel, for the cockpit animation.
    float get_handle_fill_ratio() const;
    const ValueProvider& get_fuelflow_valueprovider() const;
    const RatioProvider& get_fuelflow_ratioprovider() const;
    unsigned get_number() const;

private:
    ISimAdapter& mSim;
    const IRatioProvider& mFillProvider;
    unsigned mNumber;
    float mX;
    float mY;
    float mZ;
    float mHandleRatio = 0.0f;
    float mPreviousHandleRatio = 0.0f;
    float mCommandedHandleRatio = 0.0f;
    ValueProvider mFuelflowValueprovider;
    RatioProvider mFuelflowRatioprovider;
    std::unique_ptr<ISound> mSound;
    bool mSoundCreated = false;
};

} // namespace ZYR
