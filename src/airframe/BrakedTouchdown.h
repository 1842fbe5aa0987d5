#pragma once

namespace ZYR {

class BrakingSystem;
class ISimAdapter;
class Tire;

// Watches one tyre for touchdowns on braked wheels: faster than 5.6 m/s with a
// braking ratio above 0.2. Off the ground once higher than 2 m.
class BrakedTouchdown
{
public:
    BrakedTouchdown(const ISimAdapter& adapter, const Tire& tire, const BrakingSystem& brakes);

    // This frame's braking ratio when the tyre has just touched down braked, else 0.
    float update();

private:
    const ISimAdapter& mSimAdapter;
    const Tire& mTire;
    const BrakingSystem& mBrakes;
    bool mWasOnGround = true;
};

} // namespace ZYR
