/*
 * Turns the stopwatch into a flight timer by watching the host's ground contact after each base
 * update.
 */
#include "avionics/GTX330FlightTimeStrategy.h"

#include "host/ISimAdapter.h"

namespace ZYR {

GTX330FlightTimeStrategy::GTX330FlightTimeStrategy(ISimAdapter& adapter, const IRatioProvider& power,
                                                   const BitmapFont& font)
    : GTX330CountUpStrategy(adapter, power, font, 2, "FLIGHT TIME", 260)
{
}

GTX330FlightTimeStrategy::~GTX330FlightTimeStrategy() = default;

void GTX330FlightTimeStrategy::update(float dt)
{
    GTX330CountUpStrategy::update(dt);
    const bool on_ground = get_adapter().get_int(DataId::flightmodel_failures_onground_any) != 0;
    // Acts only on a change of ground contact, so between changes a START/STOP press keeps its
    // effect.
    if (mWasOnGround && !on_ground) {
        set_running(true);
    } else if (!mWasOnGround && on_ground) {
        set_running(false);
    }
    mWasOnGround = on_ground;
}

} // namespace ZYR
