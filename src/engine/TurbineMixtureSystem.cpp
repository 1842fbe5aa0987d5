/*
 * Reads and writes a three-position condition lever through the host's mixture ratio, keeping no
 * copy of the position. Toggle command, saved state and callers therefore all act on the same host
 * value, and the position is worked out anew whenever it is asked for.
 */
#include "engine/TurbineMixtureSystem.h"

#include <string>

#include "core/IDataReceiver.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

std::string handle_key(unsigned engine)
{
    // The engine number keeps the engines' values apart; changing this format would orphan values
    // already saved.
    return "system.engine[" + std::to_string(engine) + "].mixture.handle";
}

} // namespace

TurbineMixtureSystem::TurbineMixtureSystem(ISimAdapter& adapter, unsigned engine_number, float low_idle_max)
    : mAdapter(adapter)
    , mEngineNumber(engine_number)
    , mLowIdleMax(low_idle_max)
{
    // The handler captures this, so the registration must not outlive the object; the destructor
    // ends it.
    mToggleHandle = adapter.on_command(CommandId::engines_idle_hi_lo_toggle, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            // Only low idle goes to high idle. A toggle from cut-off therefore moves the lever to
            // low idle.
            set_conditioning(get_conditioning() == LOW_IDLE ? HIGH_IDLE : LOW_IDLE);
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

TurbineMixtureSystem::~TurbineMixtureSystem()
{
    // Zero means that no handler is registered.
    if (mToggleHandle != 0) {
        mAdapter.unregister_command(mToggleHandle);
    }
}

float TurbineMixtureSystem::lever() const
{
    return FiniteValues::host_float(mAdapter, DataId::cockpit2_engine_actuators_mixture_ratio,
                                    static_cast<int>(mEngineNumber));
}

void TurbineMixtureSystem::set_lever(float value)
{
    mAdapter.set_float(DataId::cockpit2_engine_actuators_mixture_ratio, static_cast<int>(mEngineNumber), value);
}

TurbineMixtureSystem::Conditioning TurbineMixtureSystem::get_conditioning() const
{
    const float value = lever();
    // With a low idle maximum of 0.7, a lever at 0.1 is cut-off, 0.5 low idle and 0.71 high idle.
    if (value <= 0.1f) {
        return CUT_OFF;
    }
    return value <= mLowIdleMax ? LOW_IDLE : HIGH_IDLE;
}

void TurbineMixtureSystem::set_conditioning(Conditioning conditioning)
{
    switch (conditioning) {
        case LOW_IDLE:
            // This reads back as low idle only if mLowIdleMax is at least 0.5.
            set_lever(0.5f);
            break;
        case HIGH_IDLE:
            set_lever(1.0f);
            break;
        default:
            set_lever(0.0f);
            break;
    }
}

void TurbineMixtureSystem::save_state(IDataReceiver& receiver) const
{
    // The raw lever is saved, not the position, so settings between the detents survive a reload.
    receiver.set_float(handle_key(mEngineNumber).c_str(), lever());
}

void TurbineMixtureSystem::load_state(const IDataProvider& provider)
{
    float value = 0.0f;
    if (FiniteValues::load_float(provider, handle_key(mEngineNumber), value)) {
        set_lever(value);
    }
}

unsigned TurbineMixtureSystem::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
