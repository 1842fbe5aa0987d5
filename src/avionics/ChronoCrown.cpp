/*
 * Plays a click from update, not from the setter: set_value only stores the number, and update
 * compares it with the one of the previous frame.
 */
#include "avionics/ChronoCrown.h"

#include "helpers/Helpers.h"

#include "avionics/PartSounds.h"
#include "avionics/RunningEngines.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const char* const mCrownKey = "chrono.crown";

} // namespace

ChronoCrown::ChronoCrown(ISimAdapter& adapter, const ISimCamera& camera, float x, float y, float z)
    : Indicator(adapter)
    , mCamera(camera)
    , mX(x)
    , mY(y)
    , mZ(z)
{
}

ChronoCrown::~ChronoCrown() = default;

void ChronoCrown::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void ChronoCrown::update(float dt)
{
    Indicator::update(dt);
    ISimAdapter& adapter = get_adapter();
    // Tried once only: the flag is set before the attempt, so a sound that could not be made is
    // not requested again each frame.
    if (!mClickMade) {
        mClickMade = true;
        mClick = PartSounds::create_named(adapter, "magneto_key.wav", EQUALIZER_INTERNAL);
        if (mClick) {
            mClick->set_base_gain(0.025f);
            mClick->set_position(mCamera, mX, mY, mZ);
            mClick->set_rolloff_start_distance(0.5f);
            mClick->set_rolloff_factor(2.0f);
        }
    }
    if (mEngineCount < 0) {
        mEngineCount = Helpers::engine_count(adapter);
    }
    if (mClick) {
        // A running engine mutes the click but does not keep it from playing.
        mClick->set_gain(RunningEngines::any(adapter, mEngineCount) ? 0.0f : 1.0f);
        if (mPosition != mPrevious && !mClick->is_playing()) {
            mClick->play(false);
        }
    }
    // Moves on even if no click started, so a change made while the last click still sounds is not
    // clicked later.
    mPrevious = mPosition;
    if (mClick) {
        mClick->update(dt);
    }
}

void ChronoCrown::save_state(IDataReceiver& receiver) const
{
    Indicator::save_state(receiver);
    receiver.set_int(mCrownKey, mPosition);
}

void ChronoCrown::load_state(const IDataProvider& provider)
{
    Indicator::load_state(provider);
    if (provider.has_number(mCrownKey)) {
        mPosition = provider.get_int(mCrownKey);
        // Keeps a restored position from clicking at the next update.
        mPrevious = mPosition;
    }
}

int ChronoCrown::get_value() const
{
    // 61 is stored and saved as 61 but reads as 1.
    return mPosition % 60;
}
void ChronoCrown::set_value(int position)
{
    mPosition = position;
}

} // namespace ZYR
