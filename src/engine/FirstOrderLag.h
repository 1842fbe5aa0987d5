#pragma once

namespace ZYR {

// One step of a first-order lag: value moves by (target - value) x min(dt, cap) x rate.
class FirstOrderLag
{
public:
    FirstOrderLag() = delete;

    static float step(float value, float target, float dt, float cap, float rate);
};

} // namespace ZYR
