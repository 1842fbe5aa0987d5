/*
 * Moves a displayed pitch and roll between following the attitude source and lying toppled, as the
 * gyro's speed and its trend dictate. Each update picks one path: copy the source when erect,
 * drift to the tumble targets when the gyro is almost stopped, or swing around the source with a
 * shrinking offset in between. Saving records the attitude, the targets and the wall time, so that
 * loading can run one long update for the time away.
 */
#include "avionics/AttitudeIndicator.h"

#include <algorithm>
#include <cmath>

#include "airframe/IGyroDataSource.h"
#include "avionics/IAttitudeDataSource.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Random.h"
#include "core/system/System.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Gives a whole number of degrees around zero: a maximum of 20 leaves a remainder of 0 to 19, and
// taking off 10 makes it -10 to 9. A maximum of 0 or less returns early, which also avoids a
// remainder by zero.
float draw_within(int maximum)
{
    if (maximum <= 0) {
        return 0.0f;
    }
    const float drawn = static_cast<float>(static_cast<int>(Random::draw() % static_cast<unsigned>(maximum))) -
        static_cast<float>(maximum / 2);
    return std::min(static_cast<float>(maximum), std::max(static_cast<float>(-maximum), drawn));
}

// A NaN let in here would stay in the attitude, because the drift computes each new value from the
// last.
bool finite_key(const IDataProvider& provider, const std::string& key)
{
    return provider.has_number(key.c_str()) && std::isfinite(provider.get_double(key.c_str()));
}

} // namespace

AttitudeIndicator::AttitudeIndicator(ISimAdapter& adapter, unsigned number, const IGyroDataSource& gyro,
                                     const IAttitudeDataSource& source)
    : Indicator(adapter)
    , mSource(source)
    , mGyro(gyro)
    , mNumber(number)
{
    set_name(Helpers::format("Attitude indicator #%u", number + 1));
    // The setters for the maxima can run only after construction, so these first targets use the
    // defaults of 20 and 30. Starting at the targets shows a horizon that has already toppled.
    draw_tumble_targets();
    mPitch = mTumblePitch;
    mRoll = mTumbleRoll;
}

AttitudeIndicator::~AttitudeIndicator() = default;

void AttitudeIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void AttitudeIndicator::draw_tumble_targets()
{
    mTumblePitch = draw_within(mMaxSpooldownPitch);
    mTumbleRoll = draw_within(mMaxSpooldownRoll);
}

void AttitudeIndicator::update(float dt)
{
    Indicator::update(dt);
    ISimAdapter& adapter = get_adapter();
    if (adapter.is_sim_paused()) {
        return;
    }
    const DataId failure =
        mNumber == 0 ? DataId::operation_failures_rel_ss_ahz : DataId::operation_failures_rel_cop_ahz;
    // Returning ahead of the state changes leaves the state as well as the attitude where it was.
    if (adapter.get_int(failure) == 6) {
        return;
    }
    const float spin = mGyro.get_gyro_speed_ratio();
    const float source_pitch = mSource.get_pitch();
    const float source_roll = mSource.get_roll();
    // Speed alone is not enough: while still erecting, a gyro at full speed goes on with the
    // damped swing below until that sets ERECT.
    if (spin >= 0.99f && mState == ERECT) {
        mPitch = source_pitch;
        mRoll = source_roll;
        return;
    }
    if (spin <= 0.1f) {
        // New targets are drawn on entry only; drawing them each frame would make the horizon
        // wander instead of settling.
        if (mState != RUN_DOWN) {
            mState = RUN_DOWN;
            draw_tumble_targets();
        }
        // Closes 0.2 percent of the remaining gap per second: 20 degrees from the target, a 0.05 s
        // frame moves it 0.002 degrees.
        mRoll += (mTumbleRoll - mRoll) * dt * 0.002f;
        mPitch += (mTumblePitch - mPitch) * dt * 0.002f;
        return;
    }
    const int trend = mGyro.get_gyro_speed_derivative_sign();
    if (trend > 0 && mState != ERECTING) {
        mState = ERECTING;
        // The offset is taken from the attitude now shown, so the swing starts there without a
        // jump: at roll 15 with the source at 5 it is 10, and 5 + 10 * cos(0) gives 15 again.
        mRollOffset = mRoll - source_roll;
        mPitchOffset = mPitch - source_pitch;
        mErectionTime = 0.0f;
    } else if (trend < 0 && mState != RUNNING_DOWN) {
        mState = RUNNING_DOWN;
    }
    // The phase advances with gyro speed, so at half speed the swing takes twice as long. The
    // factor 1.1 on roll keeps the two axes from swinging in step when their frequencies are
    // equal.
    mErectionTime += spin * dt;
    mRoll = static_cast<float>(source_roll +
                               mRollOffset * std::cos(static_cast<double>(mErectionTime) * mRollFrequency * 1.1));
    mPitch = static_cast<float>(source_pitch +
                                mPitchOffset * std::cos(static_cast<double>(mErectionTime) * mPitchFrequency));
    // At most the whole offset a frame: a long frame settles it, never swings it wider.
    mRollOffset -= mRollOffset * std::min(1.0f, mRollDamping * 6.0f * dt);
    // With the default damping of 0.1, a 0.1 s frame takes off 6 percent, so an offset of 10
    // becomes 9.4.
    mPitchOffset -= mPitchOffset * std::min(1.0f, mPitchDamping * 6.0f * dt);
    if (std::fabs(mRollOffset) < 0.1f && std::fabs(mPitchOffset) < 0.1f && spin > 0.99f) {
        mState = ERECT;
    }
}

std::string AttitudeIndicator::key(const char* item) const
{
    return Helpers::format("instruments.attitude.%u.%s", mNumber, item);
}

void AttitudeIndicator::save_state(IDataReceiver& receiver) const
{
    Indicator::save_state(receiver);
    receiver.set_float(key("pitch").c_str(), mPitch);
    receiver.set_float(key("roll").c_str(), mRoll);
    receiver.set_float(key("spooldownpitch").c_str(), mTumblePitch);
    receiver.set_float(key("spooldownroll").c_str(), mTumbleRoll);
    // In double: a float holds today's epoch seconds only to about two minutes.
    receiver.set_double(key("time").c_str(), System::wall_time());
}

void AttitudeIndicator::load_state(const IDataProvider& provider)
{
    Indicator::load_state(provider);
    if (finite_key(provider, key("pitch"))) {
        mPitch = provider.get_float(key("pitch").c_str());
    }
    if (finite_key(provider, key("roll"))) {
        mRoll = provider.get_float(key("roll").c_str());
    }
    if (finite_key(provider, key("spooldownpitch"))) {
        mTumblePitch = Helpers::limit_between(provider.get_float(key("spooldownpitch").c_str()), -20.0f, 20.0f);
    }
    if (finite_key(provider, key("spooldownroll"))) {
        mTumbleRoll = Helpers::limit_between(provider.get_float(key("spooldownroll").c_str()), -60.0f, 60.0f);
    }
    if (finite_key(provider, key("time"))) {
        const double away_s = System::wall_time() - provider.get_double(key("time").c_str());
        // A clock set back runs no offline update.
        if (away_s > 0.0) {
            // The attitude and targets must be restored before this runs. A new object is still in
            // RUN_DOWN, so with the gyro stopped the restored targets are kept and not drawn
            // again. The whole absence is one step, and the drift factor passes 1 after 500 s, so
            // the limits below bound where it ends.
            update(static_cast<float>(away_s));
            mRoll = Helpers::limit_between(mRoll, -60.0f, 60.0f);
            mPitch = Helpers::limit_between(mPitch, -20.0f, 20.0f);
        }
    }
}

void AttitudeIndicator::set_pitch_tumble_data(float damping, float frequency)
{
    mPitchDamping = damping;
    mPitchFrequency = frequency;
}

void AttitudeIndicator::set_roll_tumble_data(float damping, float frequency)
{
    mRollDamping = damping;
    mRollFrequency = frequency;
}

// Takes effect at the next draw; the present target stays.
void AttitudeIndicator::set_max_spooldown_pitch(int degrees)
{
    mMaxSpooldownPitch = degrees;
}
void AttitudeIndicator::set_max_spooldown_roll(int degrees)
{
    mMaxSpooldownRoll = degrees;
}
float AttitudeIndicator::get_pitch() const
{
    return mPitch;
}
float AttitudeIndicator::get_roll() const
{
    return mRoll;
}
unsigned AttitudeIndicator::get_adi_number() const
{
    return mNumber;
}
int AttitudeIndicator::get_state() const
{
    return mState;
}
float AttitudeIndicator::get_tumble_pitch() const
{
    return mTumblePitch;
}
float AttitudeIndicator::get_tumble_roll() const
{
    return mTumbleRoll;
}

} // namespace ZYR
