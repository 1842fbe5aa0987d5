/*
 * Builds the wear of one braked main wheel and attaches it to a tire that already exists. This
 * object keeps ownership of the damages and the failure; the tire is handed references to them.
 */
#include "aircraft/MainWheelWear.h"

#include "airframe/BrakingDamage.h"
#include "airframe/BrakingSystem.h"
#include "airframe/GroundLocker.h"
#include "airframe/LandingGearContactDamage.h"
#include "airframe/Tire.h"
#include "airframe/TireBrakedContactTip.h"
#include "airframe/TiresBrakedContactDamage.h"
#include "core/system/LowStatusFailure.h"

namespace ZYR {

MainWheelWear::MainWheelWear(ISimAdapter& adapter, Tire& tire, const BrakingSystem& brakes, GroundLocker& locker)
    : mContactDamage(std::make_unique<LandingGearContactDamage>(adapter, 3.0f, 11.0f))
    , mBrakedContactDamage(std::make_unique<TiresBrakedContactDamage>(adapter, tire, brakes, 0.2f))
    , mBrakingDamage(std::make_unique<BrakingDamage>(brakes, adapter, 10.0f, 60.0f, 150.0f))
    , mFailure(std::make_unique<LowStatusFailure>(tire, 0.0f))
{
    tire.add_damage(*mContactDamage);
    tire.add_damage(*mBrakedContactDamage);
    tire.add_damage(*mBrakingDamage);
    tire.add_failure(*mFailure);
    locker.add_locking_request(tire);
    // Made in the body rather than in the initialiser list, so the tire already has its damages
    // and its failure when the tip is constructed.
    mBrakedContactTip = std::make_unique<TireBrakedContactTip>(adapter, tire, brakes);
}

MainWheelWear::~MainWheelWear() = default;

} // namespace ZYR
