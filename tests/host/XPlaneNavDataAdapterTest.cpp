#include <gtest/gtest.h>

#include <cstring>

#include "FakeSimAdapter.h"
#include "StandinHost.h"
#include "host/xplane/XPlaneNavDataAdapter.h"

using namespace ZYR;
using zyr_standin::Host;

namespace {

class XPlaneNavDataAdapterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host::get().reset();
        // Only the airports a test adds itself can then be found.
        Host::get().clear_airports();
    }
    void TearDown() override { Host::get().reset(); }
    std::string nearest(float latitude, float longitude)
    {
        sim.set_value(flightmodel_position_latitude, latitude);
        sim.set_value(flightmodel_position_longitude, longitude);
        char out[2048];
        // Filling the buffer with 'x' exposes a missing terminator: even the "no airport" answer
        // must write an empty string.
        std::memset(out, 'x', sizeof out);
        navdata.get_nearest_airport_icao(out);
        return out;
    }
    // Takes a copy because the adapter wants a writable char pointer; &icao[0] is valid for an
    // empty string too.
    bool valid(std::string icao) { return navdata.is_valid_airport_icao(&icao[0]); }

    FakeSimAdapter sim;
    XPlaneNavDataAdapter navdata{sim};
};

} // namespace

TEST_F(XPlaneNavDataAdapterTest, EmptyDatabaseHasNoAirport)
{
    EXPECT_EQ("", nearest(47.5f, 8.5f));
    EXPECT_FALSE(valid("LSZH"));
}

TEST_F(XPlaneNavDataAdapterTest, NearestAirportAndKnownIdentifiers)
{
    Host::get().add_airport("LSZH", "Zurich", 47.4647f, 8.5492f);
    Host::get().add_airport("LSGG", "Geneva", 46.2381f, 6.1090f);
    Host::get().add_airport("LSZB", "Bern", 46.9141f, 7.4971f);
    struct Case {
        float latitude, longitude;
        const char* airport;
    };
    const Case cases[] = {{47.4f, 8.6f, "LSZH"}, {46.3f, 6.2f, "LSGG"}, {46.9f, 7.4f, "LSZB"}};
    for (const Case& c : cases) {
        const std::string found = nearest(c.latitude, c.longitude);
        EXPECT_EQ(c.airport, found);
        EXPECT_TRUE(valid(found));
    }
    struct Id {
        const char* icao;
        bool valid;
    };
    // Only whole identifiers count: "LSZ" is a prefix of a known one and "LSZHX" extends it, and
    // both must fail.
    const Id ids[] = {{"LSZH", true}, {"LSZ", false}, {"", false}, {"KSEA", false}, {"LSZHX", false}};
    for (const Id& id : ids)
        EXPECT_EQ(id.valid, valid(id.icao)) << id.icao;
}
