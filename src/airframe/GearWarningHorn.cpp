/*
 * Sounds a horn while its rule warns, power is present and it is not muted. Update loads the
 * sounds when needed, sets their gain and steps through three states: 0 silent, 1 start sound
 * followed by the loop, 2 stop sound. The mute commands only set members, which update and
 * is_running read afterwards.
 */
#include "airframe/GearWarningHorn.h"

#include "airframe/GearIndicatorRule.h"
#include "airframe/SoundLoader.h"
#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

GearWarningHorn::GearWarningHorn(ISimAdapter& adapter, const IRatioProvider& power, const GearIndicatorRule& rule)
    : GearWarningHorn(adapter, power, rule, false)
{
}

GearWarningHorn::GearWarningHorn(ISimAdapter& adapter, const IRatioProvider& power, const GearIndicatorRule& rule,
                                 bool can_be_muted)
    : System(adapter)
    , mPower(power)
    , mRule(rule)
    , mCanBeMuted(can_be_muted)
{
    set_id("system.mapgearwarning");
    set_name("Landing Gear Warning");
    // A horn that cannot be muted registers no commands, which leaves mHandles empty and the
    // destructor with nothing to remove.
    if (!can_be_muted) {
        return;
    }
    adapter.publish_command("tavermond/zyr/landinggear/mute_horn", "Mute the landing gear warning horn",
                            CommandId::landing_gear_mute_horn);
    // One handler serves both this horn's own command and the host's gear warning mute. The press
    // value it sets is only a target, which update moves the button towards.
    const auto handler = [this](ISimAdapter::CommandPhase phase) {
        mute();
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            mMutePressed = 1.0f;
        } else if (phase == ISimAdapter::COMMAND_END) {
            mMutePressed = 0.0f;
        }
        return ISimAdapter::COMMAND_HANDLED;
    };
    mHandles.push_back(adapter.on_command(CommandId::landing_gear_mute_horn, handler));
    mHandles.push_back(adapter.on_command(CommandId::annunciator_gear_warning_mute, handler));
}

GearWarningHorn::~GearWarningHorn()
{
    // The handlers capture this object and must not be called once it is gone.
    for (unsigned handle : mHandles) {
        get_adapter().unregister_command(handle);
    }
}

void GearWarningHorn::set_horn_gain(float gain)
{
    mHornGain = gain;
}

void GearWarningHorn::mute()
{
    if (mCanBeMuted) {
        mMuted = true;
    }
}

float GearWarningHorn::get_mute_press_ratio() const
{
    return mMutePressRatio;
}
bool GearWarningHorn::can_be_muted() const
{
    return mCanBeMuted;
}

bool GearWarningHorn::is_running() const
{
    // The mute and the power act here, so update sees a muted horn just as it sees a rule that has
    // stopped warning.
    return mPower.get_ratioprovider_value() > 0.0f && !mMuted && mRule.is_active() && mRule.is_running();
}

void GearWarningHorn::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void GearWarningHorn::on_disable()
{
    System::on_disable();
    // The pointers are cleared as well as stopped, so the next update finds no start sound and
    // loads the set again.
    for (std::unique_ptr<ISound>* sound : {&mStart, &mLoop, &mStop}) {
        if (*sound) {
            (*sound)->stop();
            sound->reset();
        }
    }
}

void GearWarningHorn::load_sounds()
{
    ISimAdapter& sim = get_adapter();
    mStart = SoundLoader::load(sim, "gear_warning_start.wav", EQUALIZER_INTERNAL);
    mLoop = SoundLoader::load(sim, "gear_warning_loop.wav", EQUALIZER_INTERNAL);
    mStop = SoundLoader::load(sim, "gear_warning_stop.wav", EQUALIZER_INTERNAL);
    // An incomplete set is dropped whole; the empty mStart then makes the next update try again.
    if (!mStart || !mLoop || !mStop) {
        mStart.reset();
        mLoop.reset();
        mStop.reset();
        return;
    }
    if (!mLoop->is_loaded()) {
        mLoop = SoundLoader::load(sim, "gear_warning.wav", EQUALIZER_INTERNAL);
    }
    for (ISound* sound : {mStart.get(), mLoop.get(), mStop.get()}) {
        if (sound->is_loaded()) {
            SoundLoader::place(sim, sound, get_x(), get_y(), get_z());
            sound->set_rolloff_factor(2.0f);
        }
    }
}

void GearWarningHorn::update(float dt)
{
    System::update(dt);
    if (!mStart) {
        load_sounds();
    }
    ISimAdapter& sim = get_adapter();
    const float power = mPower.get_ratioprovider_value();
    // A pause silences the horn through its gain and leaves the horn state, the mute and the
    // button as they were.
    if (sim.is_sim_paused()) {
        for (ISound* sound : {mStart.get(), mLoop.get(), mStop.get()}) {
            if (sound) {
                sound->set_gain(0.0f);
            }
        }
        return;
    }
    const bool sounding = is_running();
    // The gain is set before the state step, so a sound started in this update already has the
    // right volume. In an external view it is 0.
    if (mStart) {
        const float volume = sim.get_int(DataId::graphics_view_view_is_external) != 0
            ? 0.0f
            : Helpers::limit_between(sim.get_float(DataId::operation_sound_warning_volume_ratio), 0.0f, 1.0f);
        for (ISound* sound : {mStart.get(), mLoop.get(), mStop.get()}) {
            sound->set_gain(mHornGain * volume);
        }
    }
    switch (mHornState) {
        case 0:
            if (sounding) {
                // The state moves on even if the start sound cannot play; state 1 then finds it
                // not playing and goes straight to the loop.
                if (mStart && mStart->is_loaded() && !mStart->is_playing()) {
                    mStart->play(false);
                }
                mHornState = 1;
            }
            break;
        case 1:
            if (sounding) {
                // The loop comes in once the start sound is past 95 percent, so that the two
                // overlap and leave no gap.
                if (mStart && (!mStart->is_playing() || mStart->get_current_offset_ratio() > 0.95f) &&
                    !mLoop->is_playing()) {
                    mLoop->play(true);
                }
            } else {
                if (mStart) {
                    mStart->stop();
                }
                // The loop is stopped and the stop sound played in the next update, by state 2.
                mHornState = 2;
            }
            break;
        default:
            if (mLoop && mLoop->is_playing()) {
                mLoop->stop();
            }
            if (mStop && mStop->is_loaded() && !mStop->is_playing()) {
                mStop->play(false);
            }
            // State 2 lasts a single update; the stop sound plays on by itself while state 0 waits
            // for the next warning.
            mHornState = 0;
            break;
    }
    // A mute lasts only for the present warning: when the rule goes inactive or the power fails it
    // is lifted, so the next warning is heard.
    if (power <= 0.0f || !mRule.is_active()) {
        mMuted = false;
    }
    // Moves part of the way to the target each time: from 0 towards 1 with dt 0.01 gives 0.2. The
    // limits matter for long steps, as dt 0.1 would give 2.
    mMutePressRatio =
        Helpers::limit_between(mMutePressRatio + (mMutePressed - mMutePressRatio) * dt * 20.0f, 0.0f, 1.0f);
}

} // namespace ZYR
