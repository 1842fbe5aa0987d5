#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "FakeSound.h"
#include "PackageFiles.h"
#include "PanelGraphics.h"
#include "installer/setup/ProductId.h"

namespace ZYR {
class AircraftConfiguration;
}

namespace ZYRTest {

// One aircraft definition flown on the fake host adapter, in process, with the package's
// fonts and images, sounds that play nowhere, and its panels and windows drawn each frame.
// The fake flies nothing: set_cruise gives the host values of a level cruise, which the
// aircraft's own parts then work on. For tests and benchmarks over the whole fleet.
class FakeFlight
{
public:
    // Every aircraft package with a definition, and the engines its host model has.
    struct Aircraft {
        ZYR::ProductId product;
        const char* name;
        int engines;
    };
    static std::vector<Aircraft> fleet();
    // A test name of the package's: its letters and digits.
    static std::string test_name(const Aircraft& aircraft);

    // Builds the definition; the host values of set_cruise are given before it is built.
    explicit FakeFlight(const Aircraft& aircraft);
    ~FakeFlight();
    FakeFlight(const FakeFlight&) = delete;
    FakeFlight& operator=(const FakeFlight&) = delete;

    // 700 ft above the ground at 85 kt, engines running at cruise power on a standard day,
    // battery, generators and avionics on, tanks half full.
    void set_cruise();
    // Its engines' part alone, on any fake host: the engines running at 2400 rpm and 75 %
    // throttle, mixture rich, magnetos on, a standard day, battery on, two full tanks.
    static void set_cruising_engines(ZYR::FakeSimAdapter& sim, int engines);
    // The aircraft's frame, then its panels (both passes) and shown windows, then the clock.
    void frame(float dt);
    void frames(int count, float dt);

    ZYR::AircraftConfiguration& aircraft() const { return *mAircraft; }

    // The wall clock of the parts when the flight starts (a day in 2026).
    static constexpr double WALL_CLOCK_START_S = 1.78e9;

    const Aircraft description;
    ZYR::FakeSimAdapter sim;
    PackageFiles files;
    FakeCamera camera;
    FakeSoundAdapter sounds;
    PanelGraphics graphics;

private:
    std::unique_ptr<ZYR::AircraftConfiguration> mAircraft;
};

// How a test prints an aircraft of the fleet.
inline void PrintTo(const FakeFlight::Aircraft& aircraft, std::ostream* out)
{
    *out << aircraft.name;
}

} // namespace ZYRTest
