#pragma once
#include <memory>

#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "installer/setup/ProductId.h"

namespace ZYR {
class AircraftConfiguration;
}

namespace ZYRTest {

// One aircraft definition of the registry built on the fake adapter, enabled and
// started, flying in cruise: what a test needs to run whole aircraft frame by frame.
class FlyingAircraft
{
public:
    explicit FlyingAircraft(ZYR::ProductId product, int engines = 1);
    ~FlyingAircraft();
    FlyingAircraft(const FlyingAircraft&) = delete;
    FlyingAircraft& operator=(const FlyingAircraft&) = delete;

    // Null when the registry builds no definition for the product.
    ZYR::AircraftConfiguration* get() const { return mAircraft.get(); }
    // The host's values of cruise at 100 kt, 2000 ft above the ground, engines running.
    void set_cruise();
    // Standing still on the ground with the engines stopped, where state loads apply.
    void set_parked();
    // Frames of the aircraft, the host's time advancing with them.
    void run(int frames, float dt = 0.05f);

    LogCapture log;
    PackageFiles files;
    FakeCamera camera;
    ZYR::FakeSimAdapter sim;

private:
    std::unique_ptr<ZYR::AircraftConfiguration> mAircraft;
    int mEngines;
};

} // namespace ZYRTest
