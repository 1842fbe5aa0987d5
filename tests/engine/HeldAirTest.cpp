/*
 * Checks that a living HeldAir freezes one host's temperature, elevation and sea-level barometer,
 * and that its static readers return those frozen values. Pressure altitude and the cylinders'
 * outside air go through the same readers, so they stay frozen too. Holds nest by scope: the
 * innermost one decides, and destroying it brings back the one around it.
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/Cylinders.h"
#include "engine/HeldAir.h"
#include "engine/PressureAltitude.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class HeldAirTest : public EngineFixture
{
protected:
    void set_air(double oat_c, double elevation_m, double baro_inhg)
    {
        sim.set_value(DataId::weather_temperature_ambient_c, oat_c);
        sim.set_value(DataId::flightmodel_position_elevation, elevation_m);
        sim.set_value(DataId::weather_barometer_sealevel_inhg, baro_inhg);
    }
};

} // namespace

TEST_F(HeldAirTest, WithinAHoldTheAirIsTheOneReadAsItBeganAndOnlyForItsHost)
{
    FakeSimAdapter other;
    other.set_value(DataId::weather_temperature_ambient_c, -5.0);
    set_air(20.0, 1000.0, 29.92);
    // Taken before the hold from the same air, so the held result can be compared for exact
    // equality.
    const float feet = PressureAltitude::feet(sim);
    {
        const HeldAir air(sim);
        // The host moves the air only between frames; a change within the hold shows what is kept.
        set_air(-10.0, 3000.0, 28.5);
        EXPECT_EQ(HeldAir::oat_c(sim), 20.0f);
        EXPECT_EQ(HeldAir::elevation_m(sim), 1000.0);
        EXPECT_EQ(HeldAir::sealevel_baro_inhg(sim), 29.92f);
        EXPECT_EQ(PressureAltitude::feet(sim), feet);
        // 20 C held is 20 * 9 / 5 + 32 = 68 F; the live -10 C would give 14 F.
        EXPECT_FLOAT_EQ(Cylinders::outside_air_f(sim), 68.0f);
        EXPECT_EQ(HeldAir::oat_c(other), -5.0f) << "another host's air is read from it";
        {
            const HeldAir inner(other);
            EXPECT_EQ(HeldAir::oat_c(sim), -10.0f) << "the innermost hold is of the other host";
            EXPECT_EQ(HeldAir::oat_c(other), -5.0f);
        }
        EXPECT_EQ(HeldAir::oat_c(sim), 20.0f) << "the outer hold again";
    }
    EXPECT_EQ(HeldAir::oat_c(sim), -10.0f) << "read anew once released";
    EXPECT_EQ(HeldAir::elevation_m(sim), 3000.0);
    EXPECT_NE(PressureAltitude::feet(sim), feet);

    // Set before the hold is built, so the NaN itself is what gets held.
    sim.set_value(DataId::weather_temperature_ambient_c, std::nan(""));
    const HeldAir air(sim);
    EXPECT_FLOAT_EQ(Cylinders::outside_air_f(sim), 59.0f) << "a held air that is no number gets the fallback";
}
