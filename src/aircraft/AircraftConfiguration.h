/*
 * Holds what aircraft have in common and leaves the rest to virtual hooks that a definition fills
 * in. A definition sets its options through the setters, and init then builds it. That step is
 * separate from the constructor because a virtual call made while the base is being constructed
 * does not reach the derived class. Once built, the aircraft is driven through its enable, update,
 * save, load and visit calls. The auxiliary objects belong to the aircraft and are destroyed with
 * it.
 */
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/IActivated.h"
#include "core/IFSEconomyIdProvider.h"
#include "core/IRewardDataProvider.h"
#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "installer/setup/ISetupConfiguration.h"
#include "installer/setup/ProductId.h"

namespace ZYR {

class AnyEngineRunningTimeUpdater;
class EngineBeforeStartVisitor;
class ISimAdapter;
class Kneeboard;
class MessageQueue;
class Position3D;
class Towing;
class WalkAround;
class WeightAndBalance;

// The base of every aircraft definition: identity, hour meter, the stand-alone
// economy's parameters and the auxiliary objects every aircraft has. init fixes
// the order in which a definition builds itself.
class AircraftConfiguration : public IActivated,
                              public IStateful,
                              public ISystemVisitable,
                              public IUpdate,
                              public IRewardDataProvider,
                              public IFSEconomyIdProvider,
                              public ISetupConfiguration
{
public:
    // The size of the reason buffer is_system_supported fills.
    static constexpr int REASON_SIZE = 2048;

    AircraftConfiguration(ISimAdapter& adapter, const char* name, const char* friendly_id);
    // Virtual, so the owner of a definition from from_product_id can delete it through the base
    // pointer. The body has to be in a source file, since the types held by the unique_ptr members
    // are only declared here.
    ~AircraftConfiguration() override;
    AircraftConfiguration(const AircraftConfiguration&) = delete;
    AircraftConfiguration& operator=(const AircraftConfiguration&) = delete;

    // A new definition the caller owns, or null for an id without one.
    static AircraftConfiguration* from_product_id(ProductId id, ISimAdapter& adapter);

    void on_enable() override;
    void on_disable() override;
    float get_bank_account_initial_amount() const override;
    float get_landing_max_reward() const override;
    float get_flight_hour_max_reward() const override;
    const char* get_fseconomy_aircraft_id() const override;
    std::list<Position3D*> get_hotspot_positions_list() const override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    virtual void refresh_serial_number();
    virtual bool hide_ui() const;
    virtual bool is_system_installable() const;
    virtual bool is_system_uninstallable() const;
    bool is_direct_installation() const override;
    // Empties reason and answers true; a definition refusing a variant writes
    // the reason into the caller's buffer of REASON_SIZE characters.
    virtual bool is_system_supported(char* reason) const;
    // AircraftConfigurationAutostart calls this before the visitor's walk begins, so whatever is
    // set here is in place when the first system is visited.
    virtual void configure_autostart_visitor(EngineBeforeStartVisitor& visitor);
    // AircraftConfigurationAutostart calls this only after its visitor said the engines can start;
    // a direct call skips that check.
    virtual void autostart();

    // Once per object.
    void init();

    void set_name(const char* name);
    const char* name() const;
    void set_friendly_id(const char* id);
    const char* friendly_id() const override;
    void set_installation_hint_id(const char* id);
    const char* installation_hint_id() const override;
    const char* get_serial_number() const;
    void set_build_number(unsigned int build);
    unsigned int get_build_number() const;
    void set_bank_account_initial_amount(float amount);
    void set_landing_max_reward(float reward);
    void set_flight_hour_max_reward(float reward);
    void set_support_experimental_fm(bool supported);
    bool is_experimental_fm_supported() const override;
    void set_side_menu_offset(int offset);
    int get_side_menu_offset() const;
    void set_load_state_wait_s(float seconds);
    float get_load_state_wait_s() const;
    void suppress_default_hobbs_dref_update();
    double get_hobbs_seconds() const;
    void set_hobbs_seconds(double seconds);
    void set_fully_support_weightandbalance_window(bool supported);
    bool is_weightandbalance_window_fully_supported() const;
    // HostModelAircraft passes false from its constructor, so the choice is made before init can
    // run.
    void set_support_towing(bool supported);
    bool is_towing_supported() const;
    void set_fseconomy_aircraft_key(const char* key);
    bool is_initialised() const;

    // These getters give changeable parts even from a const aircraft, because a unique_ptr does
    // not pass its constness on to its object. They return references, so unlike get_towing they
    // have no null result to test for.
    WeightAndBalance& get_weight_and_balance() const;
    WalkAround& get_walkaround() const;
    Kneeboard& get_kneeboard() const;
    MessageQueue& get_message_queue() const;
    // Null when towing is not supported.
    Towing* get_towing() const;

protected:
    // A concrete definition has to write the four pure hooks in this section, if only with an
    // empty body, as HostModelAircraft does for three of them.
    virtual void create_systems() = 0;
    virtual void setup_kneeboard(Kneeboard& kneeboard) = 0;
    virtual void setup_towing(Towing& towing);
    virtual void setup_walkaround(WalkAround& walkaround) = 0;
    virtual void setup_weightandbalance(WeightAndBalance& weight_and_balance);
    virtual void register_messengers(MessageQueue& queue) = 0;

    // The serial number a definition draws in its refresh_serial_number.
    void set_serial_number(const char* serial);
    ISimAdapter& get_sim_adapter() const;

private:
    std::string mSerialNumber;
    // A reference, so the adapter has to outlive the aircraft.
    ISimAdapter& mSimAdapter;
    std::vector<unsigned int> mCommandHandles;
    // Raw pointers: destroying the list does not delete the positions.
    std::list<Position3D*> mHotSpots;
    std::string mName;
    std::string mFSEconomyKey;
    std::string mFriendlyId;
    std::string mInstallationHintId;
    // Built in this order, destroyed in the reverse one.
    std::unique_ptr<AnyEngineRunningTimeUpdater> mRunningTime;
    std::unique_ptr<WeightAndBalance> mWeightAndBalance;
    std::unique_ptr<MessageQueue> mMessageQueue;
    std::unique_ptr<WalkAround> mWalkAround;
    std::unique_ptr<Kneeboard> mKneeboard;
    std::unique_ptr<Towing> mTowing;
    int mSideMenuOffset = 0;
    unsigned int mBuildNumber = 0;
    // Seconds, so one hour is 3600. After 1000 hours (3,600,000 s) neighbouring float values lie
    // 0.25 s apart and adding a step of 0.02 s would change nothing; a double still takes it.
    double mHobbsSeconds = 0.0;
    float mLandingMaxReward = 250.0f;
    float mFlightHourMaxReward = 500.0f;
    float mLoadStateWait = 0.0f;
    float mBankAccountInitialAmount = 10000.0f;
    bool mDefaultHobbsUpdate = true;
    bool mExperimentalFmSupported = false;
    bool mWeightAndBalanceWindowSupported = true;
    // On from the start, so an aircraft that cannot be towed has to turn it off.
    bool mTowingSupported = true;
    bool mInitialised = false;
};

} // namespace ZYR
