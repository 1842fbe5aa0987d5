/*
 * Plays a sound at each wing tip whenever that side's flash source turns on. The sounds are made
 * in the first update after construction or after on_disable(), since placing them needs the
 * light's position. Each later update runs both sides through flash(), which keeps the previous
 * state per side.
 */
#include "avionics/StrobeLight.h"

#include <cmath>

#include "avionics/PartSounds.h"
#include "core/system/DatarefValueProvider.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// The caller owns the returned provider.
IValueProvider* host_flash(const ISimAdapter& adapter)
{
    return new DatarefValueProvider(adapter, DataId::flightmodel2_lights_strobe_flash_now, false);
}

} // namespace

// The two references are bound to the object mOwnSource holds, so that member must stay declared
// before them in the class.
StrobeLight::StrobeLight(ISimAdapter& adapter, const char* name)
    : Light(adapter, name, DataId::cockpit2_switches_strobe_lights_on)
    , mOwnSource(host_flash(adapter))
    , mRightSource(*mOwnSource)
    , mLeftSource(*mOwnSource)
{
}

// Both sources are only referenced and must outlive the light; mOwnSource stays empty.
StrobeLight::StrobeLight(ISimAdapter& adapter, const char* name, DatarefValueProvider& left,
                         DatarefValueProvider& right)
    : Light(adapter, name, DataId::cockpit2_switches_strobe_lights_on)
    , mRightSource(right)
    , mLeftSource(left)
{
}

StrobeLight::~StrobeLight() = default;

void StrobeLight::on_disable()
{
    Light::on_disable();
    for (ISound* sound : {mLeft.get(), mRight.get()}) {
        if (sound != nullptr) {
            sound->stop();
        }
    }
    mLeft.reset();
    mRight.reset();
    // Lets the next update make the sounds again.
    mSoundsCreated = false;
}

void StrobeLight::update(float dt)
{
    Light::update(dt);
    ISimAdapter& adapter = get_adapter();
    if (!mSoundsCreated) {
        // Set before the attempt, so a sound that could not be made is not tried again at every
        // update.
        mSoundsCreated = true;
        mLeft = PartSounds::create_named(adapter, "strobe.wav", EQUALIZER_EXTERNAL);
        mRight = PartSounds::create_named(adapter, "strobe.wav", EQUALIZER_EXTERNAL);
        // The absolute value keeps left negative and right positive, whichever side the light's
        // own x lies on.
        const float wing = std::fabs(get_x());
        if (mLeft) {
            PartSounds::place(adapter, *mLeft, -wing, get_y(), get_z());
        }
        if (mRight) {
            PartSounds::place(adapter, *mRight, wing, get_y(), get_z());
        }
        for (ISound* sound : {mLeft.get(), mRight.get()}) {
            if (sound != nullptr) {
                sound->set_rolloff_start_distance(0.1f);
                sound->set_rolloff_factor(5.0f);
            }
        }
    }
    if (adapter.is_sim_paused()) {
        for (ISound* sound : {mLeft.get(), mRight.get()}) {
            if (sound != nullptr) {
                sound->stop();
            }
        }
        // Forgetting the flash state lets a strobe that is lit when the pause ends sound at once.
        mPreviousRight = false;
        mPreviousLeft = false;
        return;
    }
    flash(mRightSource, mRight.get(), mPreviousRight, dt);
    flash(mLeftSource, mLeft.get(), mPreviousLeft, dt);
}

void StrobeLight::flash(const IValueProvider& source, ISound* sound, bool& previous, float dt)
{
    const bool lit = source.get_valueprovider_value() > 0.0f;
    // Only the step from dark to lit starts the sound; a source that stays lit does not repeat it.
    if (!previous && lit && sound != nullptr) {
        if (sound->is_playing()) {
            sound->stop();
        }
        sound->play(false);
    }
    if (sound != nullptr) {
        sound->update(dt);
    }
    previous = lit;
}

} // namespace ZYR
