#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/IStateful.h"
#include "core/IUpdate.h"
#include "economy/EconomySystemType.h"

namespace ZYR {

class IBank;
class IFSEconomyIdProvider;
class IFuelMarket;
class IMaintainer;
class IReward;
class IRewardDataProvider;
class ISimAdapter;

// One economy mode with its account, maintenance shop, fuel prices and rewards.
class EconomySystem : public IUpdate, public IStateful
{
public:
    // No money, immediate free repairs, no fuel prices, no rewards.
    static std::unique_ptr<EconomySystem> create_null(ISimAdapter& adapter);
    // The stand-alone account, quotations, fuel prices, flight-hour and landing rewards.
    static std::unique_ptr<EconomySystem> create_standalone(ISimAdapter& adapter, const IRewardDataProvider& rewards,
                                                            const char* label);
    // The FSEconomy account, quotations, no fuel prices, no rewards.
    static std::unique_ptr<EconomySystem> create_fseconomy(ISimAdapter& adapter, const IFSEconomyIdProvider& ids,
                                                           const char* label);
    // The X-CPL-Pilot account, quotations, fuel prices, no rewards.
    static std::unique_ptr<EconomySystem> create_xcplpeconomy(ISimAdapter& adapter, const char* label);

    ~EconomySystem() override;
    EconomySystem(const EconomySystem&) = delete;
    EconomySystem& operator=(const EconomySystem&) = delete;

    EconomySystemType get_type() const;
    const char* get_label() const;
    IBank* get_bank() const;
    IMaintainer* get_maintainer() const;
    // Never null: in a mode without fuel prices every quantity is free.
    IFuelMarket* get_fuel_market() const;
    std::size_t get_reward_count() const;

    // The shop every frame (it carries out bookings paid on a worker thread);
    // the rewards only outside pause and replay.
    void update(float dt) override;
    // Maintainer, bank, fuel market, in that order.
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

private:
    EconomySystem(ISimAdapter& adapter, EconomySystemType type, const char* label);

    ISimAdapter& mSimAdapter;
    EconomySystemType mType;
    std::string mLabel;
    std::unique_ptr<IBank> mBank;
    std::unique_ptr<IMaintainer> mMaintainer;
    std::unique_ptr<IFuelMarket> mFuelMarket;
    std::vector<std::unique_ptr<IReward>> mRewards;
};

} // namespace ZYR
