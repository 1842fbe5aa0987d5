/*
 * Moves the primer plunger and reports fuel flow while it goes in. set_handle_ratio() only stores
 * a request; the next unpaused update() moves the handle, compares it with the previous position
 * and sets both flow providers. Others read the flow through references to those providers, so
 * they must not outlive this object.
 */
#include "fuel_oil_prop/HandPrimer.h"

#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "engine/FiniteValues.h"
#include "engine/PartSound.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"
#include "host/ISound.h"

namespace ZYR {

namespace {
// The flow at a fill ratio of 1; a ratio of 0.5 gives 0.007575.
const float mPrimerFlowKgs = 0.01515f;
}

HandPrimer::HandPrimer(ISimAdapter& adapter, const IRatioProvider& fill, unsigned engine, float x, float y, float z)
    : mSim(adapter)
    , mFillProvider(fill)
    , mNumber(engine)
    , mX(x)
    , mY(y)
    , mZ(z)
{
}

HandPrimer::~HandPrimer() = default;

void HandPrimer::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void HandPrimer::update(float dt)
{
    if (mSim.is_sim_paused()) {
        return;
    }
    if (mSoundCreated) {
        if (mSound) {
            mSound->set_gain(0.6f);
            mSound->update(dt);
        }
    } else {
        // Set before the attempt, so a sound that cannot be created is not tried again every
        // frame.
        mSoundCreated = true;
        mSound = PartSound::create(mSim, "primer.wav", EQUALIZER_INTERNAL);
        if (mSound && mSim.get_sim_camera() != nullptr) {
            mSound->set_position(*mSim.get_sim_camera(), mX, mY, mZ);
        }
    }

    // Pulling out is immediate, pushing in is gradual: from 1 with a request of 0, a dt of 0.1
    // gives 0.9.
    if (mCommandedHandleRatio >= mHandleRatio) {
        mHandleRatio = mCommandedHandleRatio;
    } else {
        mHandleRatio = Helpers::limit_between(mHandleRatio - dt, 0.0f, 1.0f);
    }

    // The tolerance is tiny so that the small step of a short frame still counts as movement.
    if (Helpers::float_eq(mPreviousHandleRatio, mHandleRatio, 1e-9f)) {
        mFuelflowValueprovider.set_value(0.0f);
        mFuelflowRatioprovider.set_ratio(0.0f);
    } else if (mPreviousHandleRatio > mHandleRatio) {
        const float fill = FiniteValues::or_fallback(mFillProvider.get_ratioprovider_value(), 0.0f);
        mFuelflowValueprovider.set_value(fill * mPrimerFlowKgs);
        mFuelflowRatioprovider.set_ratio(fill);
    }
    mPreviousHandleRatio = mHandleRatio;
}

void HandPrimer::set_handle_ratio(float ratio)
{
    // The fallback comes before the limit, so a non-finite request becomes 0.
    mCommandedHandleRatio = Helpers::limit_between(FiniteValues::or_fallback(ratio, 0.0f), 0.0f, 1.0f);
}

float HandPrimer::get_handle_ratio() const
{
    return mHandleRatio;
}

float HandPrimer::get_handle_fill_ratio() const
{
    return mFillProvider.get_ratioprovider_value() > 0.0f ? mHandleRatio : 0.0f;
}

const ValueProvider& HandPrimer::get_fuelflow_valueprovider() const
{
    return mFuelflowValueprovider;
}

const RatioProvider& HandPrimer::get_fuelflow_ratioprovider() const
{
    return mFuelflowRatioprovider;
}

unsigned HandPrimer::get_number() const
{
    return mNumber;
}

} // namespace ZYR
