/*
 * Reports a failure after the oil pressure has stayed above a limit for longer than a set time.
 * The update keeps the timer from the shown pressure, and is_failing only compares it.
 */
#include "fuel_oil_prop/OilSystemHighPressFailure.h"

#include "core/system/SimulationState.h"
#include "fuel_oil_prop/OilSystem.h"
#include "host/ISimAdapter.h"

namespace ZYR {

OilSystemHighPressFailure::OilSystemHighPressFailure(const OilSystem* oil, const ISimAdapter& adapter, float limit_psi,
                                                     float limit_seconds)
    : mOilSystem(oil)
    , mSimAdapter(adapter)
    , mLimitPsi(limit_psi)
    , mLimitSeconds(limit_seconds)
{
    // A null oil system is accepted: the name stays empty, the timer never moves and no failure is
    // reported.
    const std::string name = oil ? oil->name() : "";
    mMessage = name +
        " is failing because of a too high oil pressure. Tip: warm up the oil before requesting more power "
        "and use the proper oil for the current season.";
    mDescription = name + " high press failure.";
}

OilSystemHighPressFailure::~OilSystemHighPressFailure() = default;

void OilSystemHighPressFailure::update(float dt)
{
    if (mOilSystem == nullptr || SimulationState::is_halted(mSimAdapter)) {
        return;
    }
    if (mOilSystem->get_press_psi() > mLimitPsi) {
        mSecondsOver += dt;
    } else {
        // Only unbroken time counts: a single update at or below the limit starts the timer again
        // from 0.
        mSecondsOver = 0.0f;
    }
}

bool OilSystemHighPressFailure::is_failing() const
{
    // The timer also runs with damages off, so switching them on can report a failure at once.
    return SimulationState::damages_on() && mSecondsOver > mLimitSeconds;
}

const char* OilSystemHighPressFailure::get_message() const
{
    return mMessage.c_str();
}

const char* OilSystemHighPressFailure::get_description() const
{
    return mDescription.c_str();
}

float OilSystemHighPressFailure::get_seconds_over() const
{
    return mSecondsOver;
}

} // namespace ZYR
