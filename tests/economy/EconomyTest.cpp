/*
 * Checks the economy layer piece by piece: accounts, fuel prices, flight-hour and landing rewards,
 * the landing and engine-time records, and the system that joins a bank, a maintainer, a fuel
 * market and rewards for each mode. The simulator is faked: a test writes data values, calls
 * update() with a chosen time step and compares balances or records before and after. Fuel prices
 * come from a file in a temporary folder that the files adapter points to, so that file is written
 * before a price list is built.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "FileTestSupport.h"
#include "SettingsFolder.h"
#include "TempDir.h"
#include "core/DataContainer.h"
#include "core/IFSEconomyIdProvider.h"
#include "core/IRewardDataProvider.h"
#include "core/Quotation.h"
#include "economy/EconomyRecords.h"
#include "economy/EconomySystem.h"
#include "economy/FSEconomyBank.h"
#include "economy/FuelPriceList.h"
#include "economy/IBank.h"
#include "economy/IFuelMarket.h"
#include "economy/StandaloneBank.h"
#include "economy/XCPLPBank.h"
#include "host/INavDataAdapter.h"
#include "host/ISimFilesAdapter.h"

namespace ZYR {
namespace {

// Round figures for steps of 10 s: 360 an hour pays exactly 1 a step, and a landing pays a share
// of 300.
class Rewards : public IRewardDataProvider
{
public:
    float get_bank_account_initial_amount() const override { return 5000.0f; }
    float get_flight_hour_max_reward() const override { return 360.0f; }
    float get_landing_max_reward() const override { return 300.0f; }
};

class Key : public IFSEconomyIdProvider
{
public:
    const char* get_fseconomy_aircraft_id() const override { return key.c_str(); }
    std::string key;
};

class EconomyTest : public CoreTest::CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        sim.set_files_adapter(&files);
    }
    // Simulates an aircraft with a single engine. The on-ground flag is the opposite of airborne,
    // and both flags are rewritten in each call, so neither carries over from an earlier step.
    void fly(bool airborne, bool engine)
    {
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, engine ? 1 : 0);
        sim.set_value(DataId::flightmodel_failures_onground_any, airborne ? 0 : 1);
    }

    ZYRTest::TempDir dir;
    SettingsFolder files{dir.path()};
    Rewards rewards;
    Key key;
};

TEST_F(EconomyTest, EachModeHasItsParts)
{
    struct Case {
        std::unique_ptr<EconomySystem> economy;
        EconomySystemType type;
        bool quotation;
        bool fuel;
        std::size_t rewards;
    };
    Case cases[] = {
        {EconomySystem::create_null(sim), ECONOMY_NONE, false, false, 0},
        {EconomySystem::create_standalone(sim, rewards, "cub"), ECONOMY_STANDALONE, true, true, 2},
        {EconomySystem::create_fseconomy(sim, key, "cub"), ECONOMY_FSECONOMY, true, false, 0},
        {EconomySystem::create_xcplpeconomy(sim, "cub"), ECONOMY_XCPLP, true, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.economy->get_type(), c.type);
        EXPECT_NE(c.economy->get_bank(), nullptr);
        // The casts tell the real shop and price list from whatever the other modes use. A null
        // maintainer also gives false; a fuel market, by contrast, must exist in each mode.
        EXPECT_EQ(dynamic_cast<Quotation*>(c.economy->get_maintainer()) != nullptr, c.quotation) << c.type;
        ASSERT_NE(c.economy->get_fuel_market(), nullptr) << c.type;
        EXPECT_EQ(dynamic_cast<FuelPriceList*>(c.economy->get_fuel_market()) != nullptr, c.fuel) << c.type;
        EXPECT_EQ(c.economy->get_reward_count(), c.rewards) << c.type;
    }
    EXPECT_DOUBLE_EQ(cases[1].economy->get_bank()->get_balance(), 5000.0);
}

TEST_F(EconomyTest, TheShopIsUpdatedEveryFrameEvenPausedButRewardsAreNot)
{
    auto economy = EconomySystem::create_standalone(sim, rewards, "cub");
    auto* quotation = static_cast<Quotation*>(economy->get_maintainer());
    fly(true, true);
    // Mode 0 flies, 1 is paused and 2 is in replay. The queue must empty in all three, but the
    // balance grows only in mode 0.
    for (int mode = 0; mode < 3; ++mode) {
        sim.set_paused(mode == 1);
        sim.set_value(DataId::operation_prefs_replay_mode, mode == 2 ? 1 : 0);
        // A booking paid on a worker thread waits for the main thread's update.
        std::thread([quotation] { quotation->enqueue(); }).join();
        // join() has returned, so the booking is in the queue by now and this check cannot race
        // with the thread.
        ASSERT_TRUE(quotation->has_pending());
        const double before = economy->get_bank()->get_balance();
        economy->update(10.0f);
        EXPECT_FALSE(quotation->has_pending()) << mode;
        // 360 an hour: one per 10 s while flying, nothing paused or in replay.
        EXPECT_DOUBLE_EQ(economy->get_bank()->get_balance() - before, mode == 0 ? 1.0 : 0.0) << mode;
    }
}

TEST_F(EconomyTest, RewardsForFlyingAndLanding)
{
    auto economy = EconomySystem::create_standalone(sim, rewards, "cub");
    IBank& bank = *economy->get_bank();
    struct Step {
        bool airborne;
        bool engine;
        float height_ft;
        double paid;
    };
    // 10 s a step: a touchdown's rate is the height lost in its last step.
    const Step steps[] = {
        {false, true, 0, 0.0},   // on the ground: no flight-hour reward
        {true, false, 100, 0.0}, // gliding: none either
        {true, true, 25, 1.0},   // 10 s of flight
        {false, true, 0, 225.0}, // touchdown at 150 fpm: three quarters of 300, no flight time
        {true, true, 5, 1.0},    // a bounce
        {false, true, 0, 0.0},   // 10 s after lift-off: the same landing, not paid again
        {true, true, 300, 1.0},  //
        {true, true, 150, 1.0},  //
        {false, false, 0, 0.0},  // 900 fpm: too hard for a reward
    };
    for (const Step& step : steps) {
        fly(step.airborne, step.engine);
        // The fake takes metres. A touchdown from 25 ft loses 25 ft in 10 s, which is 150 ft a
        // minute.
        sim.set_value(DataId::flightmodel_position_y_agl, step.height_ft * 0.3048);
        const double before = bank.get_balance();
        economy->update(10.0f);
        EXPECT_NEAR(bank.get_balance() - before, step.paid, 1e-6) << step.airborne << step.engine << step.height_ft;
    }
}

TEST_F(EconomyTest, SavesItsShopBankAndPricesAndReadsThemBack)
{
    auto economy = EconomySystem::create_standalone(sim, rewards, "cub");
    ASSERT_TRUE(economy->get_bank()->withdraw(1200.0, "repairs"));
    DataContainer saved;
    economy->save_state(saved);
    // 5000 - 1200 = 3800. The second system starts at 5000 as well, so finding 3800 there proves
    // that it was read.
    EXPECT_DOUBLE_EQ(saved.get_double(StandaloneBank::KEY_BALANCE), 3800.0);
    auto other = EconomySystem::create_standalone(sim, rewards, "cub");
    other->load_state(saved);
    EXPECT_DOUBLE_EQ(other->get_bank()->get_balance(), 3800.0);
    // A damaged balance keeps the one there is.
    DataContainer damaged;
    // The C library's number parsers accept this text as NaN, which compares false with
    // everything, so a parsed value must still be checked before it replaces a balance.
    damaged.set_string(StandaloneBank::KEY_BALANCE, "nan");
    other->load_state(damaged);
    EXPECT_DOUBLE_EQ(other->get_bank()->get_balance(), 3800.0);
}

TEST_F(EconomyTest, AccountsRefuseWhatTheyCannotPay)
{
    StandaloneBank bank(100.0);
    struct Case {
        double amount;
        bool paid;
    };
    // The order matters: 40 leaves 60, so 61 is one too many, and the final 60 empties the account
    // exactly. That last case also shows that a successful withdrawal clears the error of the
    // failed ones before it.
    const Case cases[] = {{40.0, true},
                          {61.0, false},
                          {-5.0, false},
                          {std::nan(""), false},
                          {std::numeric_limits<double>::infinity(), false},
                          {60.0, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(bank.can_spend(c.amount), c.paid) << c.amount;
        EXPECT_EQ(bank.withdraw(c.amount, "test"), c.paid) << c.amount;
        EXPECT_EQ(std::string(bank.get_error()).empty(), c.paid) << c.amount;
    }
    EXPECT_DOUBLE_EQ(bank.get_balance(), 0.0);
    // A NaN would spoil the balance for good and a negative deposit would be a hidden withdrawal;
    // both leave it at 0.
    bank.deposit(std::nan(""), "bad");
    bank.deposit(-3.0, "bad");
    EXPECT_DOUBLE_EQ(bank.get_balance(), 0.0);
}

TEST_F(EconomyTest, TheOnlineAccountsAnswerAnErrorInsteadOfGuessingTheirService)
{
    FSEconomyBank fse(key);
    fse.refresh();
    EXPECT_STREQ(fse.get_error(), FSEconomyBank::ERROR_NO_KEY);
    // The provider is asked at each refresh, so setting the key now changes the error from the
    // missing key to the missing service.
    key.key = "ABC";
    fse.refresh();
    EXPECT_STREQ(fse.get_error(), FSEconomyBank::ERROR_NO_SERVICE);
    EXPECT_FALSE(fse.withdraw(1.0, "repairs"));
    XCPLPBank career;
    EXPECT_FALSE(career.withdraw(1.0, "repairs"));
    EXPECT_STREQ(career.get_error(), XCPLPBank::ERROR_NO_PROTOCOL);
}

TEST_F(EconomyTest, FuelPricesComeFromTheUsersFile)
{
    ZYRTest::write_file(dir.path() + "/fuel_prices.cfg",
                        "# prices per litre\nLFPG=2.5\r\ndefault=1.75\nKJFK=abc\nEGLL=-3\n=4\nEDDF=1.9");
    StandaloneBank bank(0.0);
    FuelPriceList prices(sim, bank);
    // LFPG has a Windows line ending and EDDF ends the file without a newline; both still count.
    // KJFK is not a number and EGLL is negative, so they get the default like the unlisted XXXX.
    // The nameless price of 4 is not used for the empty code.
    const struct {
        const char* airport;
        double price;
    } cases[] = {{"LFPG", 2.5}, {"EDDF", 1.9}, {"KJFK", 1.75}, {"EGLL", 1.75}, {"XXXX", 1.75}, {"", 1.75}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(prices.get_price_per_litre(c.airport), c.price) << c.airport;
    }
    EXPECT_EQ(logger.count("Ignoring the fuel price line"), 2);
    std::remove((dir.path() + "/fuel_prices.cfg").c_str());
    FuelPriceList none(sim, bank);
    EXPECT_DOUBLE_EQ(none.get_price_per_litre("LFPG"), 0.0);
}

TEST_F(EconomyTest, FuelIsPricedAtTheNearestAirportAndBookedWithTheBank)
{
    struct Airport : INavDataAdapter {
        void get_nearest_airport_icao(char* out) const override { std::strcpy(out, icao); }
        bool is_valid_airport_icao(char*) const override { return true; }
        const char* icao = "LFPG";
    } nav;
    sim.set_navdata_adapter(&nav);
    ZYRTest::write_file(dir.path() + "/fuel_prices.cfg", "LFPG=2.5\ndefault=2\n");
    StandaloneBank bank(100.0);
    // The last argument is the share of the price paid for fuel sold back: -50 l at 2.5 gives -50
    // * 2.5 * 0.9 = -112.5, while buying 50 l costs the full 125.
    FuelPriceList market(sim, bank, 0.9);
    const struct {
        float litres;
        double price;
    } cases[] = {{50.0f, 125.0}, {-50.0f, -112.5}, {0.0f, 0.0}, {std::nanf(""), 0.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(market.get_price_lt(c.litres), c.price) << c.litres;
    }
    nav.icao = "";
    EXPECT_DOUBLE_EQ(market.get_price_lt(10.0f), 20.0) << "no airport: the default price";
    nav.icao = "LFPG";

    // 20 l cost 50 and leave 50; selling 20 l brings 45 and makes 95; 100 l would cost 250, so
    // nothing is booked.
    EXPECT_TRUE(market.buy_lt(20.0f));
    EXPECT_DOUBLE_EQ(bank.get_balance(), 50.0);
    EXPECT_TRUE(market.buy_lt(-20.0f));
    EXPECT_DOUBLE_EQ(bank.get_balance(), 95.0);
    EXPECT_FALSE(market.buy_lt(100.0f)) << "more than the balance";
    EXPECT_DOUBLE_EQ(bank.get_balance(), 95.0);
    EXPECT_STRNE(bank.get_error(), "");
    EXPECT_STREQ(bank.get_currency(), "$");

    // Without an economy fuel is free: the price is 0 and a purchase succeeds with nothing in the
    // account.
    std::unique_ptr<EconomySystem> none = EconomySystem::create_null(sim);
    EXPECT_DOUBLE_EQ(none->get_fuel_market()->get_price_lt(50.0f), 0.0);
    EXPECT_TRUE(none->get_fuel_market()->buy_lt(50.0f));
    EXPECT_DOUBLE_EQ(none->get_bank()->get_balance(), 0.0);
}

TEST_F(EconomyTest, RecordsKeepTheLandingsAndTheEngineTime)
{
    // Best means nearest to zero: -120 replaces -300, but -500 does not replace -120. The bounce
    // at the end would count as -60 (5 ft in 5 s) and beat -120, yet it belongs to the landing
    // before it and changes neither value.
    EconomyRecords records(sim);
    struct Step {
        bool airborne;
        float height_ft;
        float dt;
        double last;
        double best;
    };
    // A touchdown's rate is the height lost in its last step.
    const Step steps[] = {
        {true, 300, 60, 0, 0},       {false, 0, 60, -300, -300},  {true, 120, 60, -300, -300},
        {false, 0, 60, -120, -120},  {true, 500, 60, -120, -120}, {false, 0, 60, -500, -120},
        {true, 5, 5, -500, -120},    {false, 0, 5, -500, -120}, // a bounce: the same landing
    };
    for (const Step& step : steps) {
        fly(step.airborne, true);
        sim.set_value(DataId::flightmodel_position_y_agl, step.height_ft * 0.3048);
        records.update(step.dt);
        EXPECT_NEAR(records.get_last_fpm(), step.last, 1e-3) << step.height_ft;
        EXPECT_NEAR(records.get_best_fpm(), step.best, 1e-3) << step.height_ft;
    }
    // Six steps of 60 s and two of 5 s make 370; the engine ran in all of them, on the ground too.
    EXPECT_DOUBLE_EQ(records.get_elapsed_time_s(), 370.0);
    // Starts the elapsed time again from 0 and leaves the 370 s as the record, as the next update
    // of 60 s shows.
    records.reset_max_time();
    records.update(60.0f);
    EXPECT_DOUBLE_EQ(records.get_elapsed_time_s(), 60.0);
    EXPECT_DOUBLE_EQ(records.get_record_time_s(), 370.0);
    sim.set_paused(true);
    records.update(60.0f);
    EXPECT_DOUBLE_EQ(records.get_elapsed_time_s(), 60.0);

    DataContainer saved;
    records.save_state(saved);
    EXPECT_NEAR(saved.get_double(EconomyRecords::KEY_LAST_FPM), -500.0, 1e-3);
    EXPECT_NEAR(saved.get_double(EconomyRecords::KEY_BEST_FPM), -120.0, 1e-3);
    // Compares everything from the record time to the end of the text, so these two must be the
    // last entries, in this order and with ten decimals.
    EXPECT_EQ(saved.to_string().substr(saved.to_string().find("economy.records.recordtime")),
              "economy.records.recordtime=370.0000000000\neconomy.records.elapsedtime=60.0000000000\n");
    EconomyRecords loaded(sim);
    DataContainer partial;
    partial.set_double(EconomyRecords::KEY_BEST_FPM, -42.0);
    loaded.load_state(saved);
    // Loading replaces the whole set: a key missing from the second container gives 0 and not the
    // value loaded just before, so the last rate goes from -500 to 0.
    loaded.load_state(partial);
    EXPECT_DOUBLE_EQ(loaded.get_best_fpm(), -42.0);
    EXPECT_DOUBLE_EQ(loaded.get_last_fpm(), 0.0);
    EXPECT_DOUBLE_EQ(loaded.get_record_time_s(), 0.0);
}

} // namespace
} // namespace ZYR
