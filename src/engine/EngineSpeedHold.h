#pragma once

namespace ZYR {

class Cylinders;

// Holds an engine's speed for one frame of its model: within it, every part that takes the
// speed from the cylinders gets the host's value read as the frame began, instead of a host
// read each (the speed is asked dozens of times a frame).
class EngineSpeedHold
{
public:
    explicit EngineSpeedHold(Cylinders& cylinders);
    ~EngineSpeedHold();

    EngineSpeedHold(const EngineSpeedHold&) = delete;
    EngineSpeedHold& operator=(const EngineSpeedHold&) = delete;

private:
    Cylinders& mCylinders;
};

} // namespace ZYR
