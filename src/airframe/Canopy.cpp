#include "airframe/Canopy.h"

#include <algorithm>
#include <cmath>

#include "airframe/SoundLoader.h"
#include "airframe/StateValue.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const float kTravelRate = 0.5f; // of the whole travel per second
const float kBitStep = 0.01f;
const float kRainCycleS = 13.0f;

} // namespace

Canopy::Canopy(ISimAdapter& adapter)
    : System(adapter)
    , mOpenLimit(std::make_unique<LinearInterpolation>(Points{{0, 1}, {40, 1}, {41, 0}}))
    , mRain(Points{{0, 0}, {5, 1}, {8, 1}, {13, 0}})
{
    set_id("systems.canopy");
    set_name("Canopy");
    mHandles[0] = adapter.on_command(CommandId::flight_controls_door_open_1, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            mTarget = 1.0f;
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
    mHandles[1] = adapter.on_command(CommandId::flight_controls_door_close_1, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            mTarget = 0.0f;
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
    adapter.publish_command("tavermond/zyr/canopy/open_a_bit", "Open the canopy a bit", CommandId::canopy_open_a_bit);
    adapter.publish_command("tavermond/zyr/canopy/close_a_bit", "Close the canopy a bit",
                            CommandId::canopy_close_a_bit);
    mHandles[2] = adapter.on_command(CommandId::canopy_open_a_bit, [this](ISimAdapter::CommandPhase) {
        mTotal = std::min(1.0f, mTotal + kBitStep);
        mTarget = mTotal;
        return ISimAdapter::COMMAND_HANDLED;
    });
    mHandles[3] = adapter.on_command(CommandId::canopy_close_a_bit, [this](ISimAdapter::CommandPhase) {
        mTotal = std::max(0.0f, mTotal - kBitStep);
        mTarget = mTotal;
        return ISimAdapter::COMMAND_HANDLED;
    });
}

Canopy::~Canopy()
{
    for (unsigned handle : mHandles) {
        get_adapter().unregister_command(handle);
    }
}

float Canopy::get_total_ratio() const
{
    return mTotal;
}

void Canopy::set_total_ratio(float ratio)
{
    if (!std::isfinite(ratio)) {
        return;
    }
    mTotal = Helpers::limit_between(ratio, 0.0f, 1.0f);
    mTarget = mTotal;
}

float Canopy::open_ratio_of(float total) const
{
    if (total <= mHandleLimit) {
        return 0.0f;
    }
    return (total - mHandleLimit) / (1.0f - mHandleLimit);
}

float Canopy::handle_ratio_of(float total) const
{
    // Without a handle share the handle is open as soon as the canopy moves.
    if (mHandleLimit <= 0.0f) {
        return total > 0.0f ? 1.0f : 0.0f;
    }
    return total > mHandleLimit ? 1.0f : total / mHandleLimit;
}

float Canopy::get_open_ratio() const
{
    if (get_adapter().get_int(DataId::operation_prefs_replay_mode) > 0) {
        return 0.0f;
    }
    return open_ratio_of(mTotal);
}

float Canopy::get_ratioprovider_value() const
{
    return get_open_ratio();
}
float Canopy::get_handle_ratio() const
{
    return handle_ratio_of(mTotal);
}
void Canopy::toggle_cover_visible()
{
    mCoverShown = !mCoverShown;
}
void Canopy::set_cover_visible(bool visible)
{
    mCoverShown = visible;
}
bool Canopy::is_cover_visible() const
{
    return mTotal <= 0.0f && mCoverShown;
}

void Canopy::set_handle_limit(float limit)
{
    if (std::isfinite(limit)) {
        mHandleLimit = Helpers::limit_between(limit, 0.0f, 1.0f);
    }
}

void Canopy::set_canopy_open_limit_linearinterpolation(Points points)
{
    mOpenLimit = std::make_unique<LinearInterpolation>(std::move(points));
}

void Canopy::set_handle_position(float x, float y, float z)
{
    mHandleX = x;
    mHandleY = y;
    mHandleZ = z;
}

void Canopy::set_canopy_back_position(float x, float y, float z)
{
    mBackX = x;
    mBackY = y;
    mBackZ = z;
}

float Canopy::get_rain_timer() const
{
    if (mRainStart <= -1.0) {
        return 0.0f;
    }
    const double since = get_adapter().get_elapsed_time() - mRainStart;
    return mRain.get_y_value(static_cast<float>(std::fmod(since, static_cast<double>(kRainCycleS))));
}

void Canopy::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void Canopy::on_disable()
{
    System::on_disable();
    for (auto& sound : mSounds) {
        if (sound) {
            sound->stop();
        }
    }
}

void Canopy::load_sounds()
{
    ISimAdapter& sim = get_adapter();
    const char* const files[SOUNDS] = {"canopy_open.wav",  "canopy_close.wav",       "canopy_slide.wav",
                                       "canopy_slide.wav", "canopy_handle_open.wav", "canopy_handle_close.wav"};
    for (int i = 0; i < SOUNDS; ++i) {
        mSounds[i] = SoundLoader::load(sim, files[i], EQUALIZER_INTERNAL);
        if (!mSounds[i]) {
            return;
        }
    }
    mSoundsLoaded = true;
    if (mHandleX > -1000.0f) {
        SoundLoader::place(sim, mSounds[OPEN].get(), mBackX, mBackY, mBackZ);
        SoundLoader::place(sim, mSounds[CLOSE].get(), mHandleX, mHandleY, mHandleZ);
        mSounds[CLOSE]->set_rolloff_start_distance(0.5f);
        mSounds[CLOSE]->set_rolloff_factor(1.25f);
        for (SoundId id : {HANDLE_OPEN, HANDLE_CLOSE}) {
            SoundLoader::place(sim, mSounds[id].get(), mHandleX, mHandleY, mHandleZ);
            mSounds[id]->set_rolloff_start_distance(0.15f);
            mSounds[id]->set_rolloff_factor(1.5f);
        }
    }
    if (is_position_set()) {
        SoundLoader::place(sim, mSounds[LEFT_SLIDE].get(), get_x(), get_y(), get_z());
        SoundLoader::place(sim, mSounds[RIGHT_SLIDE].get(), -get_x(), get_y(), get_z());
        for (SoundId id : {LEFT_SLIDE, RIGHT_SLIDE}) {
            mSounds[id]->set_rolloff_start_distance(0.3f);
            mSounds[id]->set_rolloff_factor(1.5f);
        }
    }
}

void Canopy::play_once(SoundId id, float gain)
{
    if (mSoundsLoaded) {
        mSounds[id]->set_gain(gain);
        mSounds[id]->play(false);
    }
}

void Canopy::update(float dt)
{
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    if (mRainStart <= -1.0) {
        mRainStart = sim.get_elapsed_time();
    }
    if (!mSoundsLoaded) {
        load_sounds();
    }
    if (dt <= 0.0f) {
        return;
    }
    const float open = get_open_ratio();
    mSlideLevel = Helpers::limit_between(
        mSlideLevel + (std::min(1.0f, std::fabs(mPreviousOpen - open) / dt) - mSlideLevel) * 20.0f * dt, 0.0f, 1.0f);
    if (mPreviousOpen < 1.0f && open >= 1.0f) {
        play_once(OPEN, mSlideLevel);
    } else if (mPreviousOpen > 0.0f && open <= 0.0f) {
        play_once(CLOSE, mSlideLevel);
    } else if (mSoundsLoaded) {
        ISound& left = *mSounds[LEFT_SLIDE];
        ISound& right = *mSounds[RIGHT_SLIDE];
        if (mSlideLevel > 0.0f) {
            for (ISound* slide : {&left, &right}) {
                if (!slide->is_playing()) {
                    slide->play(true);
                }
                slide->set_gain(mSlideLevel);
                slide->set_pitch(0.8f + 0.2f * mSlideLevel);
            }
        } else if (left.is_playing() || right.is_playing()) {
            left.pause();
            right.pause();
        }
    }
    mPreviousOpen = open;

    const float handle = handle_ratio_of(mTotal);
    if (mPreviousHandle > 0.0f && handle <= 0.0f) {
        play_once(HANDLE_CLOSE, 1.0f);
    } else if (mPreviousHandle <= 0.0f && handle > 0.0f) {
        play_once(HANDLE_OPEN, 1.0f);
    }
    mPreviousHandle = handle;
    if (mSoundsLoaded) {
        for (auto& sound : mSounds) {
            sound->update(dt);
        }
    }

    const float maximum = mCoverShown ? 0.0f
                                      : mHandleLimit +
            (1.0f - mHandleLimit) *
                mOpenLimit->get_y_value(sim.get_float(DataId::flightmodel_position_indicated_airspeed));
    mTarget = std::min(mTarget, maximum);
    if (!Helpers::float_eq(mTotal, mTarget)) {
        const float step = kTravelRate * dt;
        if (std::fabs(mTarget - mTotal) <= step) {
            mTotal = mTarget;
        } else {
            mTotal += mTarget > mTotal ? step : -step;
        }
    }
}

void Canopy::save_state(IDataReceiver& receiver) const
{
    receiver.set_bool("systems.canopy.cover.visible", mCoverShown);
    receiver.set_float("systems.canopy.open", mTotal);
}

void Canopy::load_state(const IDataProvider& provider)
{
    if (provider.has_key("systems.canopy.cover.visible")) {
        mCoverShown = provider.get_bool("systems.canopy.cover.visible");
    }
    float total = 0.0f;
    if (StateValue::load_float(provider, "systems.canopy.open", 0.0f, 1.0f, total)) {
        mTotal = total;
        mTarget = total;
        mPreviousOpen = open_ratio_of(total);
        mPreviousHandle = handle_ratio_of(total);
    }
}

bool Canopy::is_running() const
{
    return false;
}

} // namespace ZYR
