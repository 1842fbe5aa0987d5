/*
 * Hands on the upstream ratio while pushed in and 0 while pulled, through the same interface it
 * reads from, so breakers can be chained. The position is saved under a key built from the
 * breaker's id.
 */
#include "avionics/CircuitBreaker.h"

#include "avionics/PartSounds.h"
#include "avionics/RunningEngines.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/Random.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

// The upstream source is held by reference and must outlive the breaker; the name has to be
// unique, as it ends up in the key of the saved state.
CircuitBreaker::CircuitBreaker(ISimAdapter& adapter, const IRatioProvider& upstream, const char* name)
    : System(adapter)
    , mName(name)
    , mUpstream(upstream)
{
    set_id("system.electrical.cb." + mName);
    set_name("Circuit Breaker");
}

CircuitBreaker::~CircuitBreaker() = default;

void CircuitBreaker::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float CircuitBreaker::get_ratioprovider_value() const
{
    return mIn ? mUpstream.get_ratioprovider_value() : 0.0f;
}

bool CircuitBreaker::is_running() const
{
    return mIn && mUpstream.get_ratioprovider_value() > 0.0f;
}

bool CircuitBreaker::is_switch_on() const
{
    return mIn;
}

void CircuitBreaker::set_switch(bool in)
{
    // Compared before mIn is assigned below; a repeated setting or an external view skips the
    // sound, not the assignment.
    if (in != mIn && get_adapter().get_int(DataId::graphics_view_view_is_external) == 0) {
        if (!mSoundCreated) {
            mSoundCreated = true;
            mClick = PartSounds::create_named(get_adapter(), "circuit_breaker.wav", EQUALIZER_INTERNAL);
            // A remainder of 0 gives a pitch of 0.95, 9 gives 1.04.
            if (mClick) {
                // One pitch for the breaker's whole life.
                mClick->set_pitch(static_cast<float>(Random::draw() % 10 + 95) / 100.0f);
            }
        }
        if (mClick && !RunningEngines::any(get_adapter())) {
            mClick->play(false);
        }
    }
    mIn = in;
}

const char* CircuitBreaker::get_dataref_id() const
{
    return mName.c_str();
}

void CircuitBreaker::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_bool((std::string(id()) + ".in").c_str(), mIn);
}

void CircuitBreaker::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = std::string(id()) + ".in";
    if (provider.has_key(key.c_str())) {
        // Set directly, so loading makes no click; without a saved key the current position stays.
        mIn = provider.get_bool(key.c_str());
    }
}

} // namespace ZYR
