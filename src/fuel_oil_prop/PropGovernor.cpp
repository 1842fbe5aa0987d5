/*
 * Steers the host's blade pitch each frame so that one propeller reaches a target speed. update()
 * takes the error from the master engine while synchronising, else from the lever, and turns it
 * into a small pitch step from the pitch the host reports. A low lever target leads to the
 * feathering branch instead, which needs oil pressure to move the blade. The host's pitch and
 * lever limits are read in the first unpaused update, before any step uses them. Speeds are kept
 * in rad/s inside; the setters and the constructor take rpm.
 */
#include "fuel_oil_prop/PropGovernor.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/GeneralSettings.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "engine/FiniteValues.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// At or below this oil pressure a feathering blade stays where it is.
constexpr float FEATHER_MIN_OIL_PSI = 5.0f;

} // namespace

// The window of 25 rpm is about 2.62 rad/s. It is compared with a difference cut to whole rad/s,
// so 0, 1 and 2 lie inside it and 3 lies outside. The oil system is held by reference and must
// outlive the governor.
PropGovernor::PropGovernor(ISimAdapter& adapter, const OilSystem& oil_system, unsigned engine_number, float max_rpm)
    : System(adapter)
    , mOilSystem(oil_system)
    , mSyncWindow(Helpers::rpm_to_rads(25.0f))
    , mEngineNumber(engine_number)
    , mMinTargetRadsec(Helpers::rpm_to_rads(1000.0f))
    , mMaxTargetRadsec(Helpers::rpm_to_rads(max_rpm))
    , mJoystick(adapter)
{
    set_id("system.engine[" + std::to_string(engine_number) + "].prop");
    set_name(engine_number == 0 ? "Left Engine Propeller Governor" : "Right Engine Propeller Governor");
}

PropGovernor::~PropGovernor() = default;

void PropGovernor::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void PropGovernor::on_enable()
{
    System::on_enable();
    // The pitch override is raised here and dropped in on_disable(), so the host gets its own
    // pitch control back once the governor is off.
    get_adapter().set_int(DataId::operation_override_override_prop_pitch, 1);
}

void PropGovernor::on_disable()
{
    System::on_disable();
    get_adapter().set_int(DataId::operation_override_override_prop_pitch, 0);
}

bool PropGovernor::is_running() const
{
    return true;
}

float PropGovernor::get_current_radsec() const
{
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_point_tacrad,
                                    static_cast<int>(mEngineNumber));
}

float PropGovernor::get_propellercommanded_speed_tacrad() const
{
    return FiniteValues::host_float(get_adapter(), DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec,
                                    static_cast<int>(mEngineNumber));
}

float PropGovernor::get_current_pitch_ratio() const
{
    // A host without a pitch range has nothing to scale by.
    if (!mHostParamsRead || !(mMaxPitch > mMinPitch)) {
        return 1.0f;
    }
    const float pitch = FiniteValues::host_float(get_adapter(), DataId::flightmodel2_engines_prop_pitch_deg,
                                                 static_cast<int>(mEngineNumber), mMinPitch);
    // The finest pitch gives 1 and the coarsest 0: with limits 15 and 55, a blade at 45 gives 1 -
    // 30 / 40 = 0.25.
    return 1.0f - (pitch - mMinPitch) / (mMaxPitch - mMinPitch);
}

float PropGovernor::sync_difference() const
{
    // The switch counts as well as the master: with synchronising switched off the result is -1
    // even when a master is set.
    if (mMaster == nullptr || get_adapter().get_int(DataId::cockpit2_switches_prop_sync_on) == 0) {
        return -1.0f;
    }
    const float master = mMaster->get_current_radsec();
    // Written as a negated comparison so that NaN is refused too. A master at rest, reading 0,
    // still passes.
    if (!(master > -1.0f)) {
        return -1.0f;
    }
    return std::trunc(std::fabs(get_current_radsec() - master));
}

bool PropGovernor::synchronising() const
{
    const float difference = sync_difference();
    // The lower bound keeps out the -1 that stands for no comparison; without it that value would
    // count as inside the window.
    return difference >= 0.0f && difference < mSyncWindow;
}

int PropGovernor::get_message(char* buffer) const
{
    // The -1 of sync_difference() never exceeds the window, so the message appears just when
    // synchronising is switched on with the propellers too far apart. Otherwise the buffer is left
    // untouched.
    if (!(sync_difference() > mSyncWindow)) {
        return 0;
    }
    return std::snprintf(buffer, IMessenger::BUFFER_SIZE,
                         "You should manually reduce the RPMs difference below %.0f before enabling the automatic "
                         "prop synchronizer.",
                         Helpers::rads_to_rpm(mSyncWindow));
}

float PropGovernor::lever_radsec()
{
    ISimAdapter& sim = get_adapter();
    const int engine = static_cast<int>(mEngineNumber);
    JoystickAxis axis = JoystickAxis::prop;
    bool has_axis = false;
    // Engines 0 and 1 prefer their own axis and fall back to the shared one. A higher engine
    // number uses the shared axis alone.
    const JoystickAxis own = mEngineNumber == 0 ? JoystickAxis::prop_1 : JoystickAxis::prop_2;
    if (mEngineNumber <= 1 && mJoystick.is_axis_active(own)) {
        axis = own;
        has_axis = true;
    } else if (mJoystick.is_axis_active(JoystickAxis::prop)) {
        has_axis = true;
    }
    if (has_axis) {
        const float value = mJoystick.get_axis_value(axis);
        // Only a moved axis counts, so a resting one doesn't overwrite a lever set in the host by
        // other means. The stored value starts at 0, so an axis first found at 0 is not a
        // movement.
        if (std::isfinite(value) && std::fabs(value - mLastAxisValue) > 1e-9f) {
            mLastAxisValue = value;
            // The axis spans the host's governor range: with 100 to 280 rad/s, a value of 0.5
            // gives 190. Writing it to the host lets the next frames, with the axis still, read
            // the same speed back.
            const float lever = mMingovRadsec + (mRedlineRadsec - mMingovRadsec) * value;
            sim.set_float(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, engine, lever);
            if (!(lever < 0.0f)) {
                return lever;
            }
        }
    }
    return get_propellercommanded_speed_tacrad();
}

void PropGovernor::write_pitch(float pitch)
{
    // A value that isn't finite is dropped, which leaves the last written pitch in place.
    if (std::isfinite(pitch)) {
        get_adapter().set_float(DataId::flightmodel_engine_point_pitch_deg_use, static_cast<int>(mEngineNumber), pitch);
    }
}

void PropGovernor::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    const int engine = static_cast<int>(mEngineNumber);
    // A long frame counts as 1/30 s at most, so a stutter of 0.2 s can't throw the blade far in
    // one step.
    const float h = Helpers::limit_between(FiniteValues::or_fallback(dt, 0.0f), 0.0f, 1.0f / 30.0f);
    if (!mHostParamsRead) {
        mMinPitch = FiniteValues::host_float(sim, DataId::aircraft_prop_acf_min_pitch, engine);
        mMaxPitch = FiniteValues::host_float(sim, DataId::aircraft_prop_acf_max_pitch, engine);
        mMingovRadsec = FiniteValues::host_float(sim, DataId::aircraft_controls_acf_rsc_mingov_prp);
        mRedlineRadsec = FiniteValues::host_float(sim, DataId::aircraft_controls_acf_rsc_redline_prp);
        mHostParamsRead = true;
    }
    const float current = get_current_radsec();

    float error = 0.0f;
    float gain = 1.0f;
    bool has_target = false;
    float target = -1.0f;
    // While synchronising the lever is not read and has_target stays false, so feathering can't
    // start. An axis moved meanwhile is noticed afterwards, since its stored value hasn't changed.
    if (synchronising()) {
        error = mMaster->get_current_radsec() - current;
        gain = 0.5f;
    } else {
        const float lever = lever_radsec();
        // A host lever range without span leaves the propeller at its top speed.
        const float r =
            mRedlineRadsec > mMingovRadsec ? (lever - mMingovRadsec) / (mRedlineRadsec - mMingovRadsec) : 1.0f;
        // The lever's share is mapped onto 1000 rpm up to the maximum: with 2700 rpm and r = 0.5
        // the target is 1850 rpm. Only the top is capped, so a lever below the host's minimum
        // gives a target under 1000 rpm, which a feather threshold can catch.
        target = std::min(mMaxTargetRadsec, mMinTargetRadsec + (mMaxTargetRadsec - mMinTargetRadsec) * r);
        has_target = true;
        error = target - current;
        if (GeneralSettings::get_instance()->get_setting(SettingsId::engine_differencies)) {
            // The propeller settles below the target by this offset: with 20 rpm it aims 20 rpm
            // lower.
            error -= mRpmDiff;
        }
    }

    float pitch = FiniteValues::host_float(sim, DataId::flightmodel2_engines_prop_pitch_deg, engine, mMinPitch);
    if (mFeatherEnabled && has_target && target < mFeatherRadsec) {
        sim.set_int(DataId::cockpit2_engine_actuators_prop_mode, engine, 0);
        if (pitch < mFeatherPitch && mOilSystem.get_press_psi() > FEATHER_MIN_OIL_PSI) {
            // Closes half the remaining gap per second: 60 degrees short, a step of 1/30 s adds 1
            // degree.
            pitch += h * (mFeatherPitch - pitch) * 0.5f;
        }
        write_pitch(pitch);
        // Leaving here skips the limits below, so the feather pitch may lie beyond mMaxPitch.
        return;
    }
    if (sim.get_int(DataId::cockpit2_engine_actuators_prop_mode, engine) == 0) {
        sim.set_int(DataId::cockpit2_engine_actuators_prop_mode, engine, 1);
    }
    // Close to the target the error counts a tenth, 0.4 as 0.04, which calms hunting around it.
    if (error > -0.5f && error < 0.5f) {
        error /= 10.0f;
    }
    // Too slow a propeller gets a finer blade, which takes less torque and lets it speed up. With
    // an error of 3 rad/s, a gain and time constant of 1 and a step of 1/30 s, the pitch falls by
    // 0.1 degree. A larger time constant makes the governor react faster.
    pitch -= gain * h * error * mTimeConst;
    if (pitch > mMaxPitch) {
        pitch = mMaxPitch;
    } else if (pitch < mMinPitch) {
        pitch = mMinPitch;
    }
    write_pitch(pitch);
}

void PropGovernor::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    // The offset is stored in rad/s, as it is held, although the key speaks of rpm.
    receiver.set_float((std::string(id()) + ".rpmdiff").c_str(), mRpmDiff);
}

void PropGovernor::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    FiniteValues::load_float(provider, std::string(id()) + ".rpmdiff", mRpmDiff);
}

void PropGovernor::set_time_const(float time_const)
{
    mTimeConst = time_const;
}

void PropGovernor::set_rpm_diff(float rpm)
{
    mRpmDiff = Helpers::rpm_to_rads(rpm);
}

void PropGovernor::set_feather_rpm_pitch(float rpm, float pitch)
{
    mFeatherEnabled = true;
    mFeatherRadsec = Helpers::rpm_to_rads(rpm);
    mFeatherPitch = pitch;
}

// Keeps the address of the master, which must outlive this governor. Its measured speed is
// followed, not its lever.
void PropGovernor::slave_to(const PropGovernor& master)
{
    mMaster = &master;
}

unsigned PropGovernor::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
