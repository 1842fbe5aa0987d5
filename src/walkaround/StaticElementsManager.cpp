/*
 * Shows or removes the registered ground elements together and keeps the aircraft panel's switch
 * in step with them. The command, the panel and a start with engines running all end in
 * set_all_statics, which sets each element and then writes the panel value. No common flag is
 * stored: statics_visible asks the elements themselves, so one changed elsewhere is taken into
 * account at the next toggle. Elements are held as plain pointers and must outlive their use here.
 */
#include "walkaround/StaticElementsManager.h"

#include "airframe/Canopy.h"
#include "airframe/Elevator.h"
#include "airframe/PitotSystem.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "core/GeneralSettings.h"
#include "engine/EngineConfiguration.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// The manager's own write of the panel switch shows up on the next frames;
// a change within this time is not the user's.
constexpr float PANEL_SETTLE_S = 0.5f;

} // namespace

StaticElementsManager::StaticElementsManager(ISimAdapter& adapter)
    : mSimAdapter(adapter)
    , mLastStartupRunning(adapter.get_int(DataId::operation_prefs_startup_running))
{
    // The callback captures this, which is why copying is deleted and the destructor unregisters
    // the command.
    mCommandHandle =
        adapter.on_command(CommandId::walkaround_static_elements_toggle, [this](ISimAdapter::CommandPhase phase) {
            // A command is also reported while held and on release; acting only on the begin phase
            // gives one toggle per press.
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                set_all_statics(!statics_visible());
            }
            return ISimAdapter::COMMAND_HANDLED;
        });
}

StaticElementsManager::~StaticElementsManager()
{
    // Zero stands for no registered command.
    if (mCommandHandle != 0) {
        mSimAdapter.unregister_command(mCommandHandle);
    }
}

void StaticElementsManager::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void StaticElementsManager::visit(NacellesCover& cover)
{
    mCovers.push_back(&cover);
}

void StaticElementsManager::add_pitot(PitotSystem& pitot)
{
    mPitots.push_back(&pitot);
}

void StaticElementsManager::add_tire(Tire& tire)
{
    mTires.push_back(&tire);
}

void StaticElementsManager::add_tiedown(TieDown& tiedown)
{
    mTieDowns.push_back(&tiedown);
}

void StaticElementsManager::add_elevator(Elevator& elevator)
{
    mElevators.push_back(&elevator);
}

void StaticElementsManager::set_canopy(Canopy& canopy)
{
    mCanopy = &canopy;
}

void StaticElementsManager::add_engine(EngineConfiguration& engine)
{
    // The engine is visited with this object as visitor, so its covers arrive through
    // visit(NacellesCover&).
    engine.accept(*this);
}

void StaticElementsManager::set_all_statics(bool visible)
{
    for (PitotSystem* pitot : mPitots) {
        pitot->set_cover(visible);
    }
    if (mCanopy != nullptr) {
        mCanopy->set_cover_visible(visible);
    }
    for (Tire* tire : mTires) {
        tire->set_chock_visible(visible);
    }
    for (NacellesCover* cover : mCovers) {
        cover->set_nacelles_cover_visible(visible);
    }
    for (TieDown* tiedown : mTieDowns) {
        tiedown->set_enabled(visible);
    }
    for (Elevator* elevator : mElevators) {
        elevator->set_locks_visible(visible);
    }
    if (mSimAdapter.is_data_active(DataId::thranda_views_staticelements)) {
        mSimAdapter.set_int(DataId::thranda_views_staticelements, visible ? 1 : 0);
        // Restarts the settle time, so update does not take the value just written for a press by
        // the user.
        mTimeSinceToggle = 0.0f;
    }
}

// One element in place is enough: if a single chock is left, the next toggle removes it instead of
// putting all the others back.
bool StaticElementsManager::statics_visible() const
{
    for (const PitotSystem* pitot : mPitots) {
        if (pitot->is_cover_up()) {
            return true;
        }
    }
    if (mCanopy != nullptr && mCanopy->is_cover_visible()) {
        return true;
    }
    for (const Tire* tire : mTires) {
        if (tire->is_chock_visible()) {
            return true;
        }
    }
    for (const NacellesCover* cover : mCovers) {
        if (cover->is_nacelles_cover_visible()) {
            return true;
        }
    }
    for (const TieDown* tiedown : mTieDowns) {
        if (tiedown->is_running()) {
            return true;
        }
    }
    for (const Elevator* elevator : mElevators) {
        if (elevator->are_locks_visible()) {
            return true;
        }
    }
    return false;
}

void StaticElementsManager::update(float dt)
{
    if (mSimAdapter.get_int(DataId::operation_prefs_replay_mode) != 0 || mSimAdapter.is_sim_paused()) {
        return;
    }
    const int startup_running = mSimAdapter.get_int(DataId::operation_prefs_startup_running);
    // The first update acts even without a change, since the constructor has already read the same
    // value and a flight begun with engines running would otherwise keep its covers. Later only a
    // change counts, so elements put back by hand stay.
    if (mFirstUpdate || startup_running != mLastStartupRunning) {
        mLastStartupRunning = startup_running;
        if (startup_running != 0) {
            set_all_statics(false);
        }
    }
    mFirstUpdate = false;
    if (!GeneralSettings::get_instance()->get_setting(SettingsId::use_carenado_static_elements_panel) ||
        !mSimAdapter.is_data_active(DataId::thranda_views_staticelements)) {
        return;
    }
    // A negative last value means the panel has not been read yet. It is then set from the
    // elements, so the elements decide the starting state and not the panel.
    if (mLastPanelValue < 0) {
        mSimAdapter.set_int(DataId::thranda_views_staticelements, statics_visible() ? 1 : 0);
    }
    const int panel = mSimAdapter.get_int(DataId::thranda_views_staticelements);
    // A changed panel value means one toggle, whatever the new value is. A change 0.1 s after our
    // own write is not acted on, but is still stored below, so it does not count as a press once
    // the 0.5 s are over.
    if (mTimeSinceToggle > PANEL_SETTLE_S && panel != mLastPanelValue) {
        set_all_statics(!statics_visible());
        mTimeSinceToggle = 0.0f;
    }
    // Holds the value read before any write above; the difference this may cause on the next frame
    // falls within the settle time.
    mLastPanelValue = panel;
    mTimeSinceToggle += dt;
}

} // namespace ZYR
