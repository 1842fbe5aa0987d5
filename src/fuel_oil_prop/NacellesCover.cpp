/*
 * Keeps one flag per engine, whether its nacelle cover is on, and saves it with the aircraft
 * state. update() clears the flag while the engine runs, and nothing here puts the cover back when
 * the engine stops. The getter may hide the cover without touching the flag.
 */
#include "fuel_oil_prop/NacellesCover.h"

#include <string>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

NacellesCover::NacellesCover(ISimAdapter& adapter, unsigned engine)
    : System(adapter)
    , mEngineNumber(engine)
{
    // The saved key is built from this id, so changing it would lose the stored flag.
    set_id("system.engine[" + std::to_string(engine) + "].nacelles");
    set_name("Engine " + std::to_string(engine) + " nacelles");
}

NacellesCover::~NacellesCover() = default;

void NacellesCover::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void NacellesCover::update(float dt)
{
    System::update(dt);
    // Also while paused: a cover cannot stay on a turning engine.
    if (get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngineNumber)) != 0) {
        mNacellesCoverVisible = false;
    }
}

void NacellesCover::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_bool((std::string(id()) + ".showcover").c_str(), mNacellesCoverVisible);
}

void NacellesCover::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = std::string(id()) + ".showcover";
    // Older state files kept the cover with the animations.
    const std::string older = "system.engine[" + std::to_string(mEngineNumber) + "].animations.showcover";
    // The current key wins when both exist; with neither, the flag keeps its value.
    if (provider.has_key(key.c_str())) {
        mNacellesCoverVisible = provider.get_bool(key.c_str());
    } else if (provider.has_key(older.c_str())) {
        mNacellesCoverVisible = provider.get_bool(older.c_str());
    }
}

bool NacellesCover::is_running() const
{
    return false;
}

bool NacellesCover::is_nacelles_cover_visible() const
{
    // Replay hides the cover only in the answer, so it shows again afterwards if the flag is still
    // set.
    if (get_adapter().get_int(DataId::operation_prefs_replay_mode) >= 1) {
        return false;
    }
    return mNacellesCoverVisible;
}

void NacellesCover::set_nacelles_cover_visible(bool visible)
{
    // Setting it on a running engine lasts only until the next update().
    mNacellesCoverVisible = visible;
}

unsigned NacellesCover::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
