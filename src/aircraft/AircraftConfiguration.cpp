/*
 * Holds what one aircraft definition sets and owns the systems that belong to it, from weight and
 * balance to towing and the engine running time. The constructor builds these and registers the
 * kneeboard commands; init() later runs the setup hooks once, so a setting it reads, such as
 * towing support, must be in place by then. From there update() advances the message queue,
 * towing, weight and balance and the Hobbs time, while save_state() and load_state() carry the
 * serial number, Hobbs time and FSEconomy key to and from a data store.
 */
#include "aircraft/AircraftConfiguration.h"

#include "airframe/Towing.h"
#include "core/DataContainer.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "engine/AnyEngineRunningTimeUpdater.h"
#include "host/ISimAdapter.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardSection.h"
#include "ui/MessageQueue.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {

namespace {

// Save and load share these keys; with a changed key, values stored under the old one would no
// longer be found.
const char* const KEY_SERIAL = "aircraft.serialnumber";
const char* const KEY_HOBBS = "aircraft.hobbs";
const char* const KEY_FSECONOMY = "aircraft.fseconomyid";

// The kneeboard commands act on their begin phase and are always handled.
ISimAdapter::CommandHandler begin_only(std::function<void()> action)
{
    return [action](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            action();
        }
        return ISimAdapter::COMMAND_HANDLED;
    };
}

} // namespace

// Null texts become empty strings, because a std::string must not be built from null. The adapter
// is kept by reference and must outlive this object, whose destructor still calls it.
AircraftConfiguration::AircraftConfiguration(ISimAdapter& adapter, const char* name, const char* friendly_id)
    : mSimAdapter(adapter)
    , mName(name != nullptr ? name : "")
    , mFriendlyId(friendly_id != nullptr ? friendly_id : "")
    , mRunningTime(std::make_unique<AnyEngineRunningTimeUpdater>(adapter))
    , mWeightAndBalance(std::make_unique<WeightAndBalance>(adapter))
    , mMessageQueue(std::make_unique<MessageQueue>(adapter))
    , mWalkAround(std::make_unique<WalkAround>(adapter))
    , mKneeboard(std::make_unique<Kneeboard>())
    , mTowing(std::make_unique<Towing>(adapter))
{
    // The handlers capture the kneeboard itself, not this object; it lives on the heap behind
    // mKneeboard, so the reference holds until the destructor resets it.
    Kneeboard& kneeboard = *mKneeboard;
    mCommandHandles.push_back(
        adapter.on_command(CommandId::kneeboard_next_section, begin_only([&kneeboard] { kneeboard.next_section(); })));
    mCommandHandles.push_back(
        adapter.on_command(CommandId::kneeboard_prev_section, begin_only([&kneeboard] { kneeboard.prev_section(); })));
    mCommandHandles.push_back(adapter.on_command(CommandId::kneeboard_next_page, begin_only([&kneeboard] {
                                                     // Without a current section the press does nothing
                                                     // but still counts as handled.
                                                     if (KneeboardSection* section = kneeboard.get_current_section()) {
                                                         section->go_forward();
                                                     }
                                                 })));
    mCommandHandles.push_back(adapter.on_command(CommandId::kneeboard_prev_page, begin_only([&kneeboard] {
                                                     if (KneeboardSection* section = kneeboard.get_current_section()) {
                                                         section->go_backward();
                                                     }
                                                 })));
    // Virtual dispatch does not reach a definition's override from here: the
    // base's serial number, which a definition replaces in its own constructor.
    AircraftConfiguration::refresh_serial_number();
}

AircraftConfiguration::~AircraftConfiguration()
{
    // The handlers go first: they refer to the kneeboard, which a command arriving after its reset
    // would find destroyed. The systems then go in the reverse of the order in which the
    // constructor lists them.
    for (unsigned int handle : mCommandHandles) {
        mSimAdapter.unregister_command(handle);
    }
    mTowing.reset();
    mKneeboard.reset();
    mWalkAround.reset();
    mMessageQueue.reset();
    mWeightAndBalance.reset();
    mRunningTime.reset();
}

void AircraftConfiguration::on_enable() {}

// Towing and the walkaround are ended, not paused: on_enable() above starts neither again.
void AircraftConfiguration::on_disable()
{
    mTowing->end_towing();
    mWalkAround->end_walkaround();
}

float AircraftConfiguration::get_bank_account_initial_amount() const
{
    return mBankAccountInitialAmount;
}

float AircraftConfiguration::get_landing_max_reward() const
{
    return mLandingMaxReward;
}

float AircraftConfiguration::get_flight_hour_max_reward() const
{
    return mFlightHourMaxReward;
}

const char* AircraftConfiguration::get_fseconomy_aircraft_id() const
{
    return mFSEconomyKey.c_str();
}

// Returns a copy of the list but not of the positions it points at. init() adds the walkaround's
// positions and then the towing's, so before that call they are missing.
std::list<Position3D*> AircraftConfiguration::get_hotspot_positions_list() const
{
    return mHotSpots;
}

void AircraftConfiguration::save_state(IDataReceiver& receiver) const
{
    mWeightAndBalance->save_state(receiver);
    receiver.set_string(KEY_SERIAL, mSerialNumber.c_str());
    receiver.set_double(KEY_HOBBS, mHobbsSeconds);
    // An empty key is left out, and load_state() clears the key when it finds none, so an aircraft
    // without one comes back without one.
    if (!mFSEconomyKey.empty()) {
        receiver.set_string(KEY_FSECONOMY, mFSEconomyKey.c_str());
    }
}

void AircraftConfiguration::load_state(const IDataProvider& provider)
{
    mWeightAndBalance->load_state(provider);
    // A missing serial number or Hobbs time leaves the present value, so a serial number set by a
    // definition survives a store that has none.
    if (provider.has_key(KEY_SERIAL)) {
        provider.get_string(KEY_SERIAL, mSerialNumber);
    }
    if (provider.has_number(KEY_HOBBS)) {
        mHobbsSeconds = provider.get_double(KEY_HOBBS);
    }
    if (provider.has_key(KEY_FSECONOMY)) {
        provider.get_string(KEY_FSECONOMY, mFSEconomyKey);
    } else {
        // Unlike the two values above, a missing entry resets the key; otherwise one set earlier
        // would stay.
        mFSEconomyKey.clear();
    }
}

void AircraftConfiguration::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
    mWeightAndBalance->accept(visitor);
}

void AircraftConfiguration::update(float dt)
{
    mMessageQueue->update(dt);
    mTowing->update(dt);
    mWeightAndBalance->update(dt);
    // Summed in double: near 1,000,000 seconds a float's steps are 0.0625 apart, so adding a frame
    // of 0.016 would change nothing. The cast below loses that precision only in the host's copy.
    mHobbsSeconds += mRunningTime->get_value_diff(dt);
    // Suppressing this write does not stop the count, which is still saved.
    if (mDefaultHobbsUpdate) {
        mSimAdapter.set_float(DataId::time_hobbs_time, static_cast<float>(mHobbsSeconds));
    }
}

void AircraftConfiguration::refresh_serial_number()
{
    mSerialNumber = " /// ";
}

bool AircraftConfiguration::hide_ui() const
{
    return false;
}

bool AircraftConfiguration::is_system_installable() const
{
    return true;
}

bool AircraftConfiguration::is_system_uninstallable() const
{
    return is_system_installable();
}

bool AircraftConfiguration::is_direct_installation() const
{
    return false;
}

bool AircraftConfiguration::is_system_supported(char* reason) const
{
    // The reason is optional; a given buffer needs room for at least the terminating zero.
    if (reason != nullptr) {
        reason[0] = '\0';
    }
    return true;
}

void AircraftConfiguration::configure_autostart_visitor(EngineBeforeStartVisitor&) {}

void AircraftConfiguration::autostart() {}

void AircraftConfiguration::init()
{
    if (mInitialised) {
        return;
    }
    // Set before the hooks run, so that a hook which calls init() again returns at once instead of
    // setting up twice.
    mInitialised = true;
    mMessageQueue->add_messenger(*mTowing);
    create_systems();
    setup_weightandbalance(*mWeightAndBalance);
    setup_kneeboard(*mKneeboard);
    setup_walkaround(*mWalkAround);
    // Tested only during this one pass: turning towing support on after init() makes get_towing()
    // return the object, but setup_towing() has not run for it.
    if (mTowingSupported) {
        setup_towing(*mTowing);
    }
    register_messengers(*mMessageQueue);
    // The towing's position counts whether or not towing is supported.
    for (Position3D* position : mWalkAround->get_hotspot_positions_list()) {
        mHotSpots.push_back(position);
    }
    for (Position3D* position : mTowing->get_hotspot_positions_list()) {
        mHotSpots.push_back(position);
    }
}

void AircraftConfiguration::setup_towing(Towing&) {}

void AircraftConfiguration::setup_weightandbalance(WeightAndBalance&) {}

void AircraftConfiguration::set_name(const char* name)
{
    mName = name != nullptr ? name : "";
}
const char* AircraftConfiguration::name() const
{
    return mName.c_str();
}
void AircraftConfiguration::set_friendly_id(const char* id)
{
    mFriendlyId = id != nullptr ? id : "";
}
const char* AircraftConfiguration::friendly_id() const
{
    return mFriendlyId.c_str();
}
void AircraftConfiguration::set_installation_hint_id(const char* id)
{
    mInstallationHintId = id != nullptr ? id : "";
}
const char* AircraftConfiguration::installation_hint_id() const
{
    return mInstallationHintId.c_str();
}
// The pointer stays valid only until the serial number next changes, through set_serial_number(),
// refresh_serial_number() or load_state().
const char* AircraftConfiguration::get_serial_number() const
{
    return mSerialNumber.c_str();
}
void AircraftConfiguration::set_serial_number(const char* serial)
{
    mSerialNumber = serial != nullptr ? serial : "";
}
void AircraftConfiguration::set_build_number(unsigned int build)
{
    mBuildNumber = build;
}
unsigned int AircraftConfiguration::get_build_number() const
{
    return mBuildNumber;
}
void AircraftConfiguration::set_bank_account_initial_amount(float amount)
{
    mBankAccountInitialAmount = amount;
}
void AircraftConfiguration::set_landing_max_reward(float reward)
{
    mLandingMaxReward = reward;
}
void AircraftConfiguration::set_flight_hour_max_reward(float reward)
{
    mFlightHourMaxReward = reward;
}
void AircraftConfiguration::set_support_experimental_fm(bool supported)
{
    mExperimentalFmSupported = supported;
}
bool AircraftConfiguration::is_experimental_fm_supported() const
{
    return mExperimentalFmSupported;
}
void AircraftConfiguration::set_side_menu_offset(int offset)
{
    mSideMenuOffset = offset;
}
int AircraftConfiguration::get_side_menu_offset() const
{
    return mSideMenuOffset;
}
void AircraftConfiguration::set_load_state_wait_s(float seconds)
{
    mLoadStateWait = seconds;
}
float AircraftConfiguration::get_load_state_wait_s() const
{
    return mLoadStateWait;
}
void AircraftConfiguration::suppress_default_hobbs_dref_update()
{
    mDefaultHobbsUpdate = false;
}
double AircraftConfiguration::get_hobbs_seconds() const
{
    return mHobbsSeconds;
}
void AircraftConfiguration::set_hobbs_seconds(double seconds)
{
    mHobbsSeconds = seconds;
}
void AircraftConfiguration::set_fully_support_weightandbalance_window(bool supported)
{
    mWeightAndBalanceWindowSupported = supported;
}
bool AircraftConfiguration::is_weightandbalance_window_fully_supported() const
{
    return mWeightAndBalanceWindowSupported;
}
void AircraftConfiguration::set_support_towing(bool supported)
{
    mTowingSupported = supported;
}
bool AircraftConfiguration::is_towing_supported() const
{
    return mTowingSupported;
}
// A null or empty key counts as none, and save_state() then writes no entry.
void AircraftConfiguration::set_fseconomy_aircraft_key(const char* key)
{
    mFSEconomyKey = key != nullptr ? key : "";
}
bool AircraftConfiguration::is_initialised() const
{
    return mInitialised;
}

WeightAndBalance& AircraftConfiguration::get_weight_and_balance() const
{
    return *mWeightAndBalance;
}
WalkAround& AircraftConfiguration::get_walkaround() const
{
    return *mWalkAround;
}
Kneeboard& AircraftConfiguration::get_kneeboard() const
{
    return *mKneeboard;
}
MessageQueue& AircraftConfiguration::get_message_queue() const
{
    return *mMessageQueue;
}
// The towing object exists and is updated in either case; null only tells callers that this
// aircraft does not support it, so they must check before use.
Towing* AircraftConfiguration::get_towing() const
{
    return mTowingSupported ? mTowing.get() : nullptr;
}
ISimAdapter& AircraftConfiguration::get_sim_adapter() const
{
    return mSimAdapter;
}

} // namespace ZYR
