/*
 * Tests how time spent in the 'red box' eats into the remaining life of the cylinders.
 * RedboxDamage turns the power ratio and the EGT's offset from peak into a rate of wear. One test
 * calls that rate function directly; the other steps update() second by second and watches the
 * loss and the warning appear and stop together.
 */
#include <cmath>
#include <string>

#include "MixtureFixture.h"
#include "engine/RedboxDamage.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class RedboxDamageTest : public MixtureFixture
{
protected:
    RedboxDamageTest()
        : cylinders(0, sim, 2700, 40000, true)
        , redbox(sim, power, egt, cylinders)
    {
    }
    void SetUp() override
    {
        MixtureFixture::SetUp();
        set_damages(true);
        cylinders.set_maximum_tbo_h(2000);
        cylinders.set_tbo_h(100);
    }
    std::string message() const
    {
        char buffer[IMessenger::BUFFER_SIZE] = "";
        const int length = redbox.get_message(buffer);
        return length > 0 ? buffer : "";
    }

    Cylinders cylinders;
    RedboxDamage redbox;
};

} // namespace

TEST_F(RedboxDamageTest, RateByPowerAndOffsetFromPeak)
{
    // The excess is (power - limit) / (1 - limit), and the limit depends on the offset. At 0.8
    // power and 150 F the limit is 0.75 - 0.05 * 30 / 55 = 0.7227, which gives 0.0773 / 0.2773 =
    // 0.2787. Power at or below the limit gives 0.
    struct Case {
        float power;
        float offset_f;
        double excess;
    } cases[] = {
        {0.8f, 150, (0.8 - (0.75 - 0.05 * 30 / 55)) / (1 - (0.75 - 0.05 * 30 / 55))},
        {0.8f, 100, 0.15 / 0.35},
        {0.8f, 300, 0},
        {0.85f, 200, 0.25},
        {0.9f, -30, (0.9 - (0.75 + 0.05 * 5 / 15)) / (1 - (0.75 + 0.05 * 5 / 15))},
        {0.95f, -70, 0},
        {0.6f, 0, 0},
        {0.65f, 0, 0},
        {0.7f, 0, 0.05 / 0.35}, // at peak the rich curve holds its 100 F value
    };
    for (const Case& c : cases) {
        // 100 is the remaining life in hours from SetUp(), and 36000 is ten times the seconds in
        // an hour, so the less life is left, the faster the rate.
        EXPECT_NEAR(redbox.get_rate(c.power, c.offset_f), c.excess / (100 * 36000.0), 1e-13)
            << c.power << " " << c.offset_f;
    }
    EXPECT_NEAR(redbox.get_rate(0.8f, 150), 0.2787 / 3.6e6, 1e-9);
    // A run-out engine keeps a finite rate, one hour's worth.
    cylinders.set_tbo_h(0);
    EXPECT_NEAR(redbox.get_rate(0.8f, 100), 0.15 / 0.35 / 36000.0, 1e-11);
    EXPECT_TRUE(std::isfinite(redbox.get_rate(1.0f, 100)));
}

TEST_F(RedboxDamageTest, ActsAfterTenSecondsInsideWithItsMessage)
{
    EXPECT_STREQ(redbox.get_description(), "Cylinders 1 redbox Damage");
    run(20, 0.5f);
    ASSERT_NEAR(egt.get_reference_diff_from_peak_f(), 100.0f, 0.5f);
    const double rate = redbox.get_rate(power.get_current_best_power_ratio(), 100.0f);
    ASSERT_GT(rate, 0.0);
    // Ten whole seconds inside have no effect yet: the loss and the message both wait for the
    // eleventh update.
    for (int i = 0; i < 10; ++i) {
        redbox.update(1.0f);
        EXPECT_EQ(redbox.get_value_diff(1.0f), 0.0) << i;
        EXPECT_EQ(message(), "");
    }
    redbox.update(1.0f);
    EXPECT_NEAR(redbox.get_value_diff(1.0f), -rate, rate * 0.01);
    EXPECT_EQ(message(),
              "The engine is inside the 'red box'. Reduce power or lean/enrich mixture to further extend "
              "the engine life. Get more information in the Engine section of ZYR's manual.");
    redbox.set_is_single_engine(false);
    EXPECT_EQ(message().substr(0, 36), "Engine 1 is inside the 'red box'. Re");
    set_damages(false);
    EXPECT_EQ(redbox.get_value_diff(1.0f), 0.0);
    set_damages(true);

    // 108 hp in watts is a ratio of 0.6, under the 0.65 limit at 100 F. The power manager has to
    // be updated first, since redbox takes its ratio from there.
    best_w.set_value(0.6f * 180.0f * 745.7f);
    power.update(0.1f);
    redbox.update(1.0f);
    EXPECT_EQ(redbox.get_value_diff(1.0f), 0.0) << "stops at once below the limit";
    EXPECT_EQ(message(), "");
}
