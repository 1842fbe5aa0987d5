/*
 * Declares a crank mechanism that takes the pilot's action through act_over_handle(), moves on
 * with time in update(), and offers its cover, stowage and rotation as plain numbers to read.
 */
#pragma once
#include <array>

#include "core/IRunnable.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/IValueUpdater.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;

// The SF260's emergency gear crank under its cover: remove the cover, unstow
// the handle, turn it 27 times (one second a turn), stow it again.
class SF260EmergencyLGExtension : public IUpdate, public ISystemVisitable, public IValueUpdater, public IRunnable
{
public:
    SF260EmergencyLGExtension(ISimAdapter& adapter, const IRatioProvider& gear_ratio);
    ~SF260EmergencyLGExtension() override;
    SF260EmergencyLGExtension(const SF260EmergencyLGExtension&) = delete;
    SF260EmergencyLGExtension& operator=(const SF260EmergencyLGExtension&) = delete;

    void act_over_handle();
    float get_handle_cover_removed_ratio() const;
    float get_handle_stowage_ratio() const;
    float get_handle_rotation_angle() const;

    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;
    double get_value_diff(float dt) const override;
    bool is_running() const override;

private:
    // Both references are held for the object's whole life, so the adapter and the gear ratio
    // provider must outlive it.
    ISimAdapter& mSimAdapter;
    const IRatioProvider& mGearRatio;
    std::array<unsigned, 2> mHandles{};
    bool mCoverRemoved = false;
    // The defaults come in pairs: mHandleStowed true goes with mStowageRatio 1, and mCoverRemoved
    // false with mCoverRemovedRatio 0. Change one and its partner must change too.
    bool mHandleStowed = true;
    bool mRunning = false;
    float mSecondsPerTurn = 27.0f;
    float mCoverRemovedRatio = 0.0f;
    float mTurnRemaining = 0.0f;
    float mStowageRatio = 1.0f;
    float mValueDiff = 0.0f;
};

} // namespace ZYR
