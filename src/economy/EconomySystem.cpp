/*
 * Puts together an account, a maintenance shop, a fuel market and rewards for one economy mode.
 * Each factory creates the bank first, because price lists and rewards hold plain references to
 * it. After that, update drives the shop and the rewards, while saving and loading pass through
 * the shop, the bank and the market. The getters lend out parts that this object goes on owning.
 */
#include "economy/EconomySystem.h"

#include "core/IRewardDataProvider.h"
#include "core/ImmediateFix.h"
#include "core/Quotation.h"
#include "economy/FSEconomyBank.h"
#include "economy/FlightHourReward.h"
#include "economy/FuelPriceList.h"
#include "economy/NullFuelMarket.h"
#include "economy/LandingReward.h"
#include "economy/NullBank.h"
#include "economy/StandaloneBank.h"
#include "economy/XCPLPBank.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// A null label becomes an empty string, so get_label can return a valid pointer in every mode.
EconomySystem::EconomySystem(ISimAdapter& adapter, EconomySystemType type, const char* label)
    : mSimAdapter(adapter)
    , mType(type)
    , mLabel(label != nullptr ? label : "")
{
}

EconomySystem::~EconomySystem()
{
    // The rewards pay into the bank: they go first.
    mRewards.clear();
    // A FuelPriceList also refers to the bank, so the market must go before it too.
    mFuelMarket.reset();
    mMaintainer.reset();
    mBank.reset();
}

std::unique_ptr<EconomySystem> EconomySystem::create_null(ISimAdapter& adapter)
{
    // The constructor is private, so std::make_unique cannot call it and the object is created
    // with new.
    std::unique_ptr<EconomySystem> economy(new EconomySystem(adapter, ECONOMY_NONE, ""));
    economy->mBank = std::make_unique<NullBank>();
    economy->mMaintainer = std::make_unique<ImmediateFix>();
    economy->mFuelMarket = std::make_unique<NullFuelMarket>();
    return economy;
}

std::unique_ptr<EconomySystem> EconomySystem::create_standalone(ISimAdapter& adapter,
                                                                const IRewardDataProvider& rewards, const char* label)
{
    std::unique_ptr<EconomySystem> economy(new EconomySystem(adapter, ECONOMY_STANDALONE, label));
    // The bank must exist before the lines below, which dereference mBank for the market and both
    // rewards.
    economy->mBank = std::make_unique<StandaloneBank>(rewards.get_bank_account_initial_amount());
    economy->mMaintainer = std::make_unique<Quotation>();
    // The airport buys fuel back at 90 % of its price.
    economy->mFuelMarket = std::make_unique<FuelPriceList>(adapter, *economy->mBank, 0.9);
    economy->mRewards.push_back(
        std::make_unique<FlightHourReward>(adapter, *economy->mBank, rewards.get_flight_hour_max_reward()));
    economy->mRewards.push_back(
        std::make_unique<LandingReward>(adapter, *economy->mBank, rewards.get_landing_max_reward()));
    return economy;
}

std::unique_ptr<EconomySystem> EconomySystem::create_fseconomy(ISimAdapter& adapter, const IFSEconomyIdProvider& ids,
                                                               const char* label)
{
    std::unique_ptr<EconomySystem> economy(new EconomySystem(adapter, ECONOMY_FSECONOMY, label));
    economy->mBank = std::make_unique<FSEconomyBank>(ids);
    economy->mMaintainer = std::make_unique<Quotation>();
    // FSEconomyBank refuses each withdrawal, so a market that charged it could sell no fuel.
    economy->mFuelMarket = std::make_unique<NullFuelMarket>();
    return economy;
}

std::unique_ptr<EconomySystem> EconomySystem::create_xcplpeconomy(ISimAdapter& adapter, const char* label)
{
    std::unique_ptr<EconomySystem> economy(new EconomySystem(adapter, ECONOMY_XCPLP, label));
    economy->mBank = std::make_unique<XCPLPBank>();
    economy->mMaintainer = std::make_unique<Quotation>();
    // Without a sale factor the default of 1.0 applies: fuel is bought back at its full price, not
    // at 90 % as in the stand-alone mode.
    economy->mFuelMarket = std::make_unique<FuelPriceList>(adapter, *economy->mBank);
    return economy;
}

EconomySystemType EconomySystem::get_type() const
{
    return mType;
}

const char* EconomySystem::get_label() const
{
    return mLabel.c_str();
}

IBank* EconomySystem::get_bank() const
{
    return mBank.get();
}

IMaintainer* EconomySystem::get_maintainer() const
{
    return mMaintainer.get();
}

IFuelMarket* EconomySystem::get_fuel_market() const
{
    return mFuelMarket.get();
}

std::size_t EconomySystem::get_reward_count() const
{
    return mRewards.size();
}

void EconomySystem::update(float dt)
{
    // Must stay above the pause check, or a repair already paid for would wait until the
    // simulation runs again.
    mMaintainer->update(dt);
    if (mSimAdapter.is_sim_paused() || mSimAdapter.get_int(DataId::operation_prefs_replay_mode) != 0) {
        return;
    }
    // In the stand-alone mode the flight-hour reward runs before the landing reward; in the other
    // modes the list is empty.
    for (const auto& reward : mRewards) {
        reward->update(dt);
    }
}

void EconomySystem::save_state(IDataReceiver& receiver) const
{
    // Rewards are not IStateful, so nothing of theirs is stored, and neither are the mode and the
    // label.
    mMaintainer->save_state(receiver);
    mBank->save_state(receiver);
    if (mFuelMarket) {
        mFuelMarket->save_state(receiver);
    }
}

void EconomySystem::load_state(const IDataProvider& provider)
{
    // The mode is not read here: the economy must already have been built by the matching factory.
    mMaintainer->load_state(provider);
    mBank->load_state(provider);
    if (mFuelMarket) {
        mFuelMarket->load_state(provider);
    }
}

} // namespace ZYR
