/*
 * Turns handle movement into boost pressure. set_handle_ratio stores the new position, and the
 * next unpaused update compares it with the previous one: a rise adds pressure, a still handle
 * lets a turning engine drain it. Registered updaters then add their differences, and the result
 * is kept finite and not below zero.
 */
#include "fuel_oil_prop/WobblePump.h"

#include "helpers/Helpers.h"
#include "core/ISystemVisitor.h"
#include "core/IValueUpdater.h"
#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

WobblePump::WobblePump(ISimAdapter& adapter, const IRpmProvider& rpm, const IRatioProvider&, unsigned engine, float,
                       float, float)
    : mSim(adapter)
    , mRpmProvider(rpm)
    , mNumber(engine)
    , mPsiPerStroke({{0.0f, 1.3f}, {1.0f, 1.05f}, {2.0f, 0.95f}, {3.0f, 0.8f}, {4.0f, 0.7f}, {5.0f, 0.6f}})
{
}

WobblePump::~WobblePump() = default;

void WobblePump::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void WobblePump::update(float dt)
{
    if (mSim.is_sim_paused()) {
        return;
    }
    if (Helpers::float_eq(mPreviousHandleRatio, mHandleRatio, 1e-9f)) {
        const float rpm = FiniteValues::or_fallback(mRpmProvider.get_rpm(), 0.0f);
        // The loss is 0.5 psi per second at 1500 rpm and grows with speed; a standing engine holds
        // the pressure.
        if (rpm > 0.0f && mCurrentBoostPsi > 0.0f) {
            mCurrentBoostPsi += rpm / -1500.0f * dt * 0.5f;
            if (mCurrentBoostPsi < 0.0f) {
                mCurrentBoostPsi = 0.0f;
            }
        }
        // A released handle sinks back by itself.
        if (mHandleRatio > 0.0f) {
            // The sinking slows as the handle nears the bottom, so below 0.01 it is set to 0 to
            // come to an end.
            mHandleRatio -= mHandleRatio * dt;
            if (mHandleRatio < 0.01f) {
                mHandleRatio = 0.0f;
            }
            mPreviousHandleRatio = mHandleRatio;
        }
    } else if (mHandleRatio > mPreviousHandleRatio) {
        // A full stroke from 0 psi adds 1.3 psi, half a stroke at 2 psi adds 0.475. A downward
        // move matches neither branch and leaves the pressure alone.
        mCurrentBoostPsi += (mHandleRatio - mPreviousHandleRatio) * mPsiPerStroke.get_y_value(mCurrentBoostPsi);
    }
    mPreviousHandleRatio = mHandleRatio;

    double boost = mCurrentBoostPsi;
    for (const IValueUpdater* updater : mBoostUpdaters) {
        boost += updater->get_value_diff(dt);
    }
    // A sum that is not finite drops the boost to 0, so one bad updater value does not stay in the
    // stored pressure.
    mCurrentBoostPsi = FiniteValues::or_fallback(static_cast<float>(boost), 0.0f);
    if (mCurrentBoostPsi < 0.0f) {
        mCurrentBoostPsi = 0.0f;
    }
}

bool WobblePump::is_on() const
{
    return false;
}

unsigned WobblePump::number() const
{
    return mNumber;
}

void WobblePump::set_handle_ratio(float ratio)
{
    mHandleRatio = Helpers::limit_between(FiniteValues::or_fallback(ratio, 0.0f), 0.0f, 1.0f);
}

float WobblePump::get_handle_ratio() const
{
    return mHandleRatio;
}

float WobblePump::get_current_boost_psi() const
{
    return mCurrentBoostPsi;
}

void WobblePump::add_boost_updater(const IValueUpdater& updater)
{
    mBoostUpdaters.push_back(&updater);
}

} // namespace ZYR
