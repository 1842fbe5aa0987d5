#pragma once
#include <vector>

#include "airframe/IGroundLockingRequest.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// Holds the parked aircraft: near the ground and at low speed it cancels the
// share of the aerodynamic and propeller forces that the registered requests ask for.
class GroundLocker : public IUpdate
{
public:
    explicit GroundLocker(ISimAdapter& adapter);
    ~GroundLocker() override;
    GroundLocker(const GroundLocker&) = delete;
    GroundLocker& operator=(const GroundLocker&) = delete;

    void set_use_gear_axial_force(bool use);
    // Kept by reference, not owned.
    void add_locking_request(const IGroundLockingRequest& request);
    void update(float dt) override;

private:
    ISimAdapter& mSimAdapter;
    std::vector<const IGroundLockingRequest*> mRequests;
    bool mUseGearAxialForce = true;
};

} // namespace ZYR
