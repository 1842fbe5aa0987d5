#pragma once

// How strongly a part holds the parked aircraft, per side, 0 to 1. The ground
// locker only adds the ratios up.
class IGroundLockingRequest
{
public:
    virtual float get_right_ground_locking_request_ratio() const = 0;
    virtual float get_left_ground_locking_request_ratio() const = 0;
    virtual ~IGroundLockingRequest() = default;
};
