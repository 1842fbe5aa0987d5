/*
 * Works on a battery charge that is held by the host: update adds the dischargers' changes,
 * on_enable and load_state account for the time since the last session, and overhaul refills it.
 * The switch is held by the host too and is read back from there. Connection, charge and switch
 * together decide whether the battery runs and how much power it gives.
 */
#include "avionics/Battery.h"

#include <algorithm>
#include <cmath>

#include "avionics/PartSounds.h"
#include "avionics/RunningEngines.h"
#include "avionics/SwitchClickSound.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/IValueUpdater.h"
#include "core/system/MaintenanceAction.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const int mFailed = 6;

} // namespace

Battery::Battery(ISimAdapter& adapter, unsigned number, float max_charge_wh)
    : System(adapter)
    , mMaxCharge(max_charge_wh)
    , mPreviousCharge(max_charge_wh)
    , mNumber(number)
    , mOnSoundPath(PartSounds::path(adapter, "battery_click.wav"))
    , mOffSoundPath(PartSounds::path(adapter, "battery_click_off.wav"))
{
    set_id(Helpers::format("system.electrical.battery[%u]", number));
    set_name("Battery");
    // The callbacks capture this and read the charge when they are called, so texts, price and
    // duration follow the current state.
    MaintenanceAction& job = *get_overhaul_action();
    job.set_item_label("Current Charge");
    job.set_action_label_callback([](std::string& text) { text = "Recharge"; });
    job.set_description_callback([](std::string& text) { text = "Recharge battery"; });
    job.set_availability_callback([this] {
        // Once a minimum voltage is set it alone decides, and the charge limit below is not looked
        // at.
        if (mMinMaintenanceVoltage > 0.0f) {
            return get_voltage() < mMinMaintenanceVoltage;
        }
        return get_charge_ratio() < 0.95f;
    });
    job.set_urgent_callback([this] { return get_charge_ratio() < 0.5f; });
    job.set_status_string_callback([this](std::string& text) {
        Helpers::format_into(text, "%.0f W/hr (Max. %0.f W/hr)", get_charge_wh(), mMaxCharge);
    });
    // A battery at half charge costs 0.5 * 40 * 1.4 = 28.
    job.set_price_callback([this] { return (1.0f - get_charge_ratio()) * 40.0f * 1.4f; });
    job.set_required_minutes_callback([this] {
        // A hair above the product, so that 60 % charged (0.6 as a float) needs 24 minutes, not 23.
        const double minutes = (1.0 - static_cast<double>(get_charge_ratio())) * 60.0;
        // A charge above the maximum makes the product negative, which must not reach the cast to
        // unsigned.
        return minutes > 0.0 ? static_cast<unsigned>(minutes + 1e-4) : 0u;
    });
}

Battery::Battery(ISimAdapter& adapter, unsigned number, float max_charge_wh, const char* name)
    : Battery(adapter, number, max_charge_wh)
{
    set_name(name);
}

Battery::~Battery()
{
    // Handle 0 means that no command is registered, as after on_disable. The callback captures
    // this, so it must not outlive the battery.
    if (mCommandHandle != 0) {
        get_adapter().unregister_command(mCommandHandle);
    }
}

void Battery::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

double Battery::discharge_sum(float dt) const
{
    double sum = 0.0;
    for (const IValueUpdater* discharger : mDischargers) {
        sum += discharger->get_value_diff(dt);
    }
    // A single infinite or NaN change discards the whole sum, which keeps it out of the stored
    // charge.
    return std::isfinite(sum) ? sum : 0.0;
}

void Battery::add_charge_wh(double wh)
{
    // With a charge of 30 Wh, adding -50 stores 0 and not -20.
    const double charge = std::min<double>(mMaxCharge, std::max(0.0, get_charge_wh() + wh));
    get_adapter().set_float(DataId::cockpit_electrical_battery_charge_watt_hr, static_cast<int>(mNumber),
                            static_cast<float>(charge));
}

void Battery::on_enable()
{
    System::on_enable();
    // Enabling twice must not register a second callback, which would toggle the switch back and
    // lose the first handle.
    if (mCommandHandle == 0) {
        mCommandHandle =
            get_adapter().on_command(CommandId::electrical_batteries_toggle, [this](ISimAdapter::CommandPhase phase) {
                // Only the begin phase toggles, so holding the command down does not flip the
                // switch repeatedly.
                if (phase == ISimAdapter::COMMAND_BEGIN && !mNotOnToggleCommand) {
                    set_switch(!get_switch());
                }
                return ISimAdapter::COMMAND_HANDLED;
            });
    }
    // The clock set back drains nothing.
    const double away_s = System::wall_time() - get_last_session_end_time();
    if (!(away_s > 0.0)) {
        return;
    }
    // The sum is a share of the full charge: -0.1 on a 500 Wh battery gives -50 Wh.
    const double drain = discharge_sum(static_cast<float>(away_s)) * mMaxCharge;
    if (drain != 0.0) {
        add_charge_wh(drain);
    }
}

void Battery::on_disable()
{
    System::on_disable();
    get_adapter().unregister_command(mCommandHandle);
    mCommandHandle = 0;
    mClick.reset();
    // Makes the next update create the click sound again; update uses mClick without a null check
    // and relies on this flag.
    mSoundCreated = false;
}

void Battery::update(float dt)
{
    System::update(dt);
    // Read before the charge is changed, so the update that empties the battery still yields a
    // discharge rate.
    const bool running = is_running();
    // The test light needs charge only; neither the switch nor the connection matters.
    mTestlightRatio.set_ratio(mTestPosition && get_charge_ratio() > 0.0f ? 1.0f : 0.0f);
    if (!mSoundCreated) {
        mClick.reset(new SwitchClickSound(get_adapter(), mOnSoundPath, mOffSoundPath, mSwitchRatio));
        mClick->set_position(get_x(), get_y(), get_z());
        mClick->set_rolloff_factor(3.0f);
        // The gain is applied only at creation, so one set later waits until the sound is made
        // anew.
        mClick->set_gain(mSoundGain);
        mSoundCreated = true;
    }
    // Before the switch is read: the click follows it a frame later.
    mClick->update(dt);
    mSwitchRatio.set_ratio(get_switch() ? 1.0f : 0.0f);

    const double sum = discharge_sum(dt);
    float charge = get_charge_wh();
    // Without a change to add, the host's charge is written only to bring it down to the maximum.
    if (sum != 0.0 || charge > mMaxCharge) {
        charge = static_cast<float>(std::min<double>(mMaxCharge, std::max(0.0, charge + sum * mMaxCharge)));
        get_adapter().set_float(DataId::cockpit_electrical_battery_charge_watt_hr, static_cast<int>(mNumber), charge);
    }
    if (running && mPreviousCharge > charge && dt > 0.0f) {
        // The rate is in Wh per second and negative: from 100 to 99.9 Wh in 0.1 s gives -1. It
        // compares host readings, so a drain made by the host counts as well.
        mDischargeRate = (charge - mPreviousCharge) / dt;
    } else {
        mDischargeRate = 0.0f;
    }
    mPreviousCharge = charge;

    // Disconnected poles look like a failed battery to the host; the write is repeated on each
    // update until the cause is gone.
    if (is_failing() || !mConnected) {
        get_adapter().set_int(get_failure_id(), mFailed);
    }
}

void Battery::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const std::string key = Helpers::format("system.electrical.battery[%u]", mNumber);
    receiver.set_int((key + ".switch").c_str(),
                     get_adapter().get_int(DataId::cockpit_electrical_battery_array_on, static_cast<int>(mNumber)));
    receiver.set_float((key + ".charge").c_str(), get_charge_wh());
    receiver.set_bool((key + ".connected").c_str(), mConnected);
    receiver.set_float((key + ".dischargeratio").c_str(), mDischargeRate);
}

// Switch, charge and connection are restored before the rate, because the offline drain depends on
// the first and third and is added to the second. Missing keys leave the present values alone.
void Battery::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = Helpers::format("system.electrical.battery[%u]", mNumber);
    const std::string switch_key = key + ".switch";
    const std::string charge_key = key + ".charge";
    const std::string connected_key = key + ".connected";
    const std::string rate_key = key + ".dischargeratio";
    bool on = false;
    if (provider.has_number(switch_key.c_str())) {
        on = provider.get_int(switch_key.c_str()) > 0;
        set_switch(on);
    }
    if (provider.has_number(charge_key.c_str())) {
        const float charge = provider.get_float(charge_key.c_str());
        if (std::isfinite(charge)) {
            // Moves along with the host charge, so the jump from the old charge to the loaded one
            // is not taken for a discharge.
            mPreviousCharge = charge;
            get_adapter().set_float(DataId::cockpit_electrical_battery_charge_watt_hr, static_cast<int>(mNumber),
                                    charge);
        }
    }
    if (provider.has_key(connected_key.c_str())) {
        mConnected = provider.get_bool(connected_key.c_str());
    }
    if (provider.has_number(rate_key.c_str())) {
        const float rate = provider.get_float(rate_key.c_str());
        const double away_s = System::wall_time() - get_last_session_end_time();
        if (rate != 0.0f && std::isfinite(rate) && away_s > 0.0) {
            // A saved rate of -0.01 Wh per second over 3600 s takes 36 Wh off; add_charge_wh stops
            // at 0.
            const double offline = away_s * rate;
            if (on && mConnected && offline != 0.0) {
                add_charge_wh(offline);
            }
        }
    }
    // Engines already running overrule the saved state, and the battery is connected and switched
    // on. One that ignores the toggle command keeps what was loaded.
    if (!mNotOnToggleCommand && RunningEngines::any(get_adapter())) {
        mConnected = true;
        set_switch(true);
    }
}

bool Battery::is_running() const
{
    return mConnected && get_charge_ratio() > 0.0f && get_switch();
}

void Battery::set_position(float x, float y, float z)
{
    System::set_position(x, y, z);
    // Before the first update there is no click yet; it takes the stored position when it is
    // created.
    if (mClick) {
        mClick->set_position(x, y, z);
    }
}

void Battery::overhaul()
{
    System::overhaul();
    get_adapter().set_int(get_failure_id(), 0);
    get_adapter().set_float(DataId::cockpit_electrical_battery_charge_watt_hr, static_cast<int>(mNumber), mMaxCharge);
}

float Battery::get_ratioprovider_value() const
{
    // As is_running, with the charge read once: every powered part asks this each frame.
    if (!mConnected) {
        return 0.0f;
    }
    const float ratio = get_charge_ratio();
    // The negated comparison also turns a NaN ratio into 0.
    if (!(ratio > 0.0f) || !get_switch()) {
        return 0.0f;
    }
    // Full power lasts down to 75 % charge, then falls in proportion: a ratio of 0.375 gives 0.5.
    return ratio > 0.75f ? 1.0f : ratio / 0.75f;
}

void Battery::add_discharger(const IValueUpdater& discharger)
{
    // Only the address is kept, so the discharger must stay alive as long as the battery uses it.
    mDischargers.push_back(&discharger);
}
void Battery::set_on_sound_path(const char* path)
{
    mOnSoundPath = path;
}
void Battery::set_off_sound_path(const char* path)
{
    mOffSoundPath = path;
}
void Battery::set_sound_gain(float gain)
{
    mSoundGain = gain;
}
void Battery::set_min_maintenance_voltage(float volts)
{
    mMinMaintenanceVoltage = volts;
}
void Battery::set_disable_on_all_batteries_on_command(bool disable)
{
    // Besides the toggle command, this also stops load_state from switching the battery on when
    // engines run.
    mNotOnToggleCommand = disable;
}

void Battery::set_switch(bool on)
{
    get_adapter().set_int(DataId::cockpit_electrical_battery_array_on, static_cast<int>(mNumber), on ? 1 : 0);
}

void Battery::set_tristate_switch(int position)
{
    position = std::min(2, std::max(0, position));
    // Off and test are both off for the host; only mTestPosition tells them apart.
    set_switch(position == 0);
    mTestPosition = position == 2;
}

int Battery::get_tristate_switch() const
{
    // The host switch comes first, so a battery switched on elsewhere reads 0 even if test was the
    // last position set here.
    if (get_switch()) {
        return 0;
    }
    return mTestPosition ? 2 : 1;
}

bool Battery::get_switch() const
{
    return get_adapter().get_int(DataId::cockpit_electrical_battery_array_on, static_cast<int>(mNumber)) > 0;
}

const IRatioProvider& Battery::get_testlight_ratioprovider() const
{
    return mTestlightRatio;
}

void Battery::set_connected(bool connected)
{
    mConnected = connected;
    // Only connecting writes to the host at once; after disconnecting, the next update sets the
    // failure.
    if (connected) {
        get_adapter().set_int(get_failure_id(), 0);
    }
}

bool Battery::is_connected() const
{
    return mConnected;
}

float Battery::get_charge_ratio() const
{
    if (!(mMaxCharge > 0.0f)) {
        return 0.0f;
    }
    return get_charge_wh() / mMaxCharge;
}

float Battery::get_charge_wh() const
{
    return get_adapter().get_float(DataId::cockpit_electrical_battery_charge_watt_hr, static_cast<int>(mNumber));
}

float Battery::get_max_charge_wh() const
{
    return mMaxCharge;
}

float Battery::get_voltage() const
{
    return get_adapter().get_float(DataId::cockpit2_electrical_battery_voltage_actual_volts, static_cast<int>(mNumber));
}

unsigned Battery::get_number() const
{
    return mNumber;
}

DataId Battery::get_failure_id() const
{
    // Relies on the DataId entries for batteries 0 to 7 being consecutive: battery 3 is batter0 +
    // 3. Numbers above 7 fall back to the item of battery 0.
    if (mNumber >= 1 && mNumber <= 7) {
        return static_cast<DataId>(DataId::operation_failures_rel_batter0 + static_cast<int>(mNumber));
    }
    return DataId::operation_failures_rel_batter0;
}

float Battery::get_discharge_rate() const
{
    return mDischargeRate;
}

} // namespace ZYR
