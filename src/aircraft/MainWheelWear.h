#pragma once
#include <memory>

namespace ZYR {

class BrakingDamage;
class BrakingSystem;
class GroundLocker;
class ISimAdapter;
class LandingGearContactDamage;
class LowStatusFailure;
class Tire;
class TireBrakedContactTip;
class TiresBrakedContactDamage;

// What wears a braked main wheel: hard touchdowns, touchdowns with the brakes on and brake
// heat, a failure once its status is gone, and the tip after a braked touchdown. The tire's
// chocks also hold the aircraft on the ground.
class MainWheelWear
{
public:
    MainWheelWear(ISimAdapter& adapter, Tire& tire, const BrakingSystem& brakes, GroundLocker& locker);
    ~MainWheelWear();
    MainWheelWear(const MainWheelWear&) = delete;
    MainWheelWear& operator=(const MainWheelWear&) = delete;

    // The aircraft steps these itself, in its own order across its wheels.
    LandingGearContactDamage& get_contact_damage() const { return *mContactDamage; }
    TiresBrakedContactDamage& get_braked_contact_damage() const { return *mBrakedContactDamage; }
    BrakingDamage& get_braking_damage() const { return *mBrakingDamage; }
    TireBrakedContactTip& get_braked_contact_tip() const { return *mBrakedContactTip; }

private:
    std::unique_ptr<LandingGearContactDamage> mContactDamage;
    std::unique_ptr<TiresBrakedContactDamage> mBrakedContactDamage;
    std::unique_ptr<BrakingDamage> mBrakingDamage;
    std::unique_ptr<LowStatusFailure> mFailure;
    std::unique_ptr<TireBrakedContactTip> mBrakedContactTip;
};

} // namespace ZYR
