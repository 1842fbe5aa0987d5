#pragma once
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "airframe/IGroundLockingRequest.h"
#include "core/IHotSpotsProvider.h"
#include "core/IMessenger.h"
#include "core/IUpdate.h"
#include "core/system/JoystickHelper.h"

namespace ZYR {

class BrakingSystem;
class ISimAdapter;
class INoticeBox;
class Position3D;
class Steering;
class TieDown;
class Tire;

// Tow mode: the user moves the parked aircraft with the joystick as with a tow
// bar; the pitch axis pushes or pulls, the roll axis turns the steered wheel,
// and the view sits beside the tow bar.
class Towing : public IUpdate, public IMessenger, public IHotSpotsProvider
{
public:
    // Makes the box that tells why tow mode was refused.
    using NoticeBoxFactory = std::function<std::unique_ptr<INoticeBox>()>;

    explicit Towing(ISimAdapter& adapter);
    ~Towing() override;
    Towing(const Towing&) = delete;
    Towing& operator=(const Towing&) = delete;

    // Without one the refusal goes to the log.
    void set_notice_box_factory(NoticeBoxFactory factory);
    void set_towing_camera_position(float x, float y, float z, float heading, float pitch, float roll);
    void set_max_pull_force(float force);
    void set_inversion(bool inverted);
    void set_steering_camera_range_coeff(float coeff);
    void set_steering(Steering& steering);
    void set_max_steer_deg(float degrees);
    void add_tiedown_reference(const TieDown& tiedown);
    void add_tire_reference(const Tire& tire);
    // A pre-heater holds the aircraft exactly while it is shown.
    void add_preheater_reference(const IGroundLockingRequest& preheater);
    void add_brakingsystem_reference(const BrakingSystem& brakes);

    // False when refused (not on the ground with engines off, or no camera position).
    bool start_towing();
    void end_towing();
    bool is_towing() const;
    float get_pull_force() const { return mPullForce; }
    float get_max_pull_force() const { return mMaxPullForce; }
    float get_steering_angle() const { return mSteeringAngle; }

    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;
    std::list<Position3D*> get_hotspot_positions_list() const override;

private:
    bool camera_allowed() const;
    bool any_tiedown() const;
    bool any_chock() const;
    bool any_preheater() const;
    bool blocked() const;
    void place_camera();

    ISimAdapter& mSimAdapter;
    JoystickHelper mJoystick;
    std::unique_ptr<Position3D> mCameraPosition;
    std::list<Position3D*> mHotSpots;
    const BrakingSystem* mBrakes = nullptr;
    std::vector<const TieDown*> mTieDowns;
    std::vector<const Tire*> mTires;
    std::vector<const IGroundLockingRequest*> mPreheaters;
    Steering* mSteering = nullptr;
    NoticeBoxFactory mNoticeBoxFactory;
    std::unique_ptr<INoticeBox> mRefusal;
    float mMaxPullForce = 2500.0f;
    float mSpeedFactor = 1.5f;
    float mCameraRangeCoeff = 0.75f;
    float mMaxSteerDeg = 0.0f;
    float mInversion = 1.0f;
    float mPullForce = 0.0f;
    float mSteeringAngle = 0.0f;
    bool mTowing = false;
    bool mNoCameraLogged = false;
};

} // namespace ZYR
