/*
 * Keeps one attached-or-not switch, on from construction, and derives from it what the rope asks
 * of the ground lock on each side. The two ratios are fixed at construction, so toggling changes
 * whether they are reported, not their size.
 */
#include "airframe/TieDown.h"

#include <string>

#include "airframe/EnginesStarted.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

TieDown::TieDown(ISimAdapter& adapter, unsigned index, float right_ratio, float left_ratio)
    : System(adapter)
    , mIndex(index)
    , mRightRatio(right_ratio)
    , mLeftRatio(left_ratio)
{
    // The index keeps the saved keys of several ropes apart: rope 2 stores its state under
    // "system.tiedown[2].enabled".
    set_id("system.tiedown[" + std::to_string(index) + "]");
}

TieDown::~TieDown() = default;

void TieDown::toggle()
{
    mEnabled = !mEnabled;
}

void TieDown::set_enabled(bool enabled)
{
    mEnabled = enabled;
}

unsigned TieDown::get_index() const
{
    return mIndex;
}

int TieDown::get_position() const
{
    // Looks at the ratios alone, so the answer stays the same when the rope is detached.
    if (mRightRatio > 0.0f && mLeftRatio > 0.0f) {
        return 2;
    }
    return mRightRatio > 0.0f ? 1 : 0;
}

void TieDown::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void TieDown::save_state(IDataReceiver& receiver) const
{
    receiver.set_bool((std::string(id()) + ".enabled").c_str(), mEnabled);
}

void TieDown::load_state(const IDataProvider& provider)
{
    // When this check answers true the rope comes off, whatever was saved. Otherwise a missing key
    // leaves the current state as it is.
    if (EnginesStarted::check(get_adapter())) {
        mEnabled = false;
        return;
    }
    const std::string key = std::string(id()) + ".enabled";
    if (provider.has_key(key.c_str())) {
        mEnabled = provider.get_bool(key.c_str());
    }
}

bool TieDown::is_running() const
{
    // A replay reports the rope as not running but leaves mEnabled alone, so the state is back
    // when the replay ends.
    if (get_adapter().get_int(DataId::operation_prefs_replay_mode) > 0) {
        return false;
    }
    return mEnabled;
}

float TieDown::get_right_ground_locking_request_ratio() const
{
    return mEnabled ? mRightRatio : 0.0f;
}

float TieDown::get_left_ground_locking_request_ratio() const
{
    return mEnabled ? mLeftRatio : 0.0f;
}

} // namespace ZYR
