#pragma once

#include "airframe/IGroundLockingRequest.h"
#include "core/system/System.h"

namespace ZYR {

// One tie-down rope; while attached it holds the parked aircraft.
class TieDown : public System, public IGroundLockingRequest
{
public:
    TieDown(ISimAdapter& adapter, unsigned index, float right_ratio, float left_ratio);
    ~TieDown() override;

    void toggle();
    void set_enabled(bool enabled);
    unsigned get_index() const;
    // 2 both sides, 1 right only, 0 otherwise: what the outside model's cover items expect.
    int get_position() const;

    void accept(ISystemVisitor& visitor) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

    float get_right_ground_locking_request_ratio() const override;
    float get_left_ground_locking_request_ratio() const override;

private:
    unsigned mIndex;
    float mRightRatio;
    float mLeftRatio;
    bool mEnabled = true;
};

} // namespace ZYR
