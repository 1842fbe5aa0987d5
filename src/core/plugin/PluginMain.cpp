// The five entry points the host looks up in the library, and the two callbacks
// that drive the simulation.
#include <cstring>

#include "XPLMDataAccess.h"
#include "XPLMDefs.h"
#include "XPLMDisplay.h"
#include "XPLMPlugin.h"
#include "XPLMProcessing.h"
#include "XPLMUtilities.h"

#include "core/Log.h"
#include "core/Random.h"
#include "core/plugin/SystemManager.h"
#include "helpers/Helpers.h"
#include "host/xplane/XPlaneAdapter.h"

using namespace ZYR;

namespace {

// Compared with the message argument in XPluginReceiveMessage, so these must stay equal to the
// numbers X-Plane sends.
constexpr int MSG_PLANE_CRASHED = 101;
constexpr int MSG_AIRPORT_LOADED = 103;
constexpr int MSG_LIVERY_LOADED = 108;
constexpr int HOST_SENDER = 0; // messages of the host itself
constexpr int SKIPPED_FRAMES = 3;
constexpr int WINDOW_PHASE = 50;

XPlaneAdapter* mXplaneAdapter = nullptr;
SystemManager* mManager = nullptr;
XPLMDataRef pauseDref = nullptr;
int skippedCicles = 0;
// True once a frame has got past the skipped ones since the last reload, so several messages in a
// row cause one reload.
bool updateCalled = false;
bool crashed = false;
bool datarefsLoaded = false;
bool paused = false;

float FlightLoopCallback(float elapsedSinceLastCall, float, int, void*)
{
    // Comes before the early returns, so pending log text goes out during skipped frames and after
    // a crash too.
    Log::flush_pending();
    // The counter goes 0, 1, 2, 3: three calls are skipped and the fourth does the first work.
    // Returning -1 asks X-Plane to call again at the next frame.
    if (skippedCicles < SKIPPED_FRAMES) {
        ++skippedCicles;
        return -1.0f;
    }
    updateCalled = true;
    if (crashed) {
        return -1.0f;
    }
    if (!datarefsLoaded) {
        mXplaneAdapter->load_custom_datarefs();
        datarefsLoaded = true;
    }
    mManager->update(elapsedSinceLastCall);
    mXplaneAdapter->update(elapsedSinceLastCall);
    return -1.0f;
}

int DrawCallback(XPLMDrawingPhase, int, void*)
{
    const bool standingStill = XPLMGetDatai(pauseDref) > 0 || crashed;
    if (!standingStill) {
        paused = false;
    } else if (!paused && skippedCicles >= SKIPPED_FRAMES) {
        // One short update when the simulation stops, and no more until it runs again: paused
        // stays true until a draw finds it moving.
        mManager->update(0.01f);
        paused = true;
    }
    return 1;
}

} // namespace

PLUGIN_API int XPluginStart(char* outName, char* outSig, char* outDesc)
{
    // The host's buffers hold 256 characters.
    Helpers::copy_text(outName, 256, "Tavermond - ZYR");
    Helpers::copy_text(outSig, 256, "com.tavermond.zyr");
    Helpers::copy_text(outDesc, 256, "ZYR");
    XPLMEnableFeature("XPLM_USE_NATIVE_PATHS", 1);
    Random::seed_from_entropy();
    // The library may stay loaded from an earlier start (a host that keeps it, or a test):
    // the new adapter must still bind the aircraft's own items at its first frames.
    skippedCicles = 0;
    updateCalled = false;
    crashed = false;
    datarefsLoaded = false;
    paused = false;
    // The order matters: the adapter is also the logger, and the manager logs in its constructor
    // and keeps a reference to the adapter.
    mXplaneAdapter = new XPlaneAdapter();
    Log::set_logger(*mXplaneAdapter);
    mManager = new SystemManager(*mXplaneAdapter);
    return 1;
}

PLUGIN_API void XPluginStop(void)
{
    // The reverse of the start: the log lets go of the adapter, then the manager that refers to it
    // goes, and the adapter last.
    Log::unset_logger();
    delete mManager;
    mManager = nullptr;
    delete mXplaneAdapter;
    mXplaneAdapter = nullptr;
}

PLUGIN_API int XPluginEnable(void)
{
    mManager->log("Plugin Enable\n");
    mXplaneAdapter->on_enable();
    mManager->on_enable();
    pauseDref = XPLMFindDataRef("sim/time/paused");
    XPLMRegisterFlightLoopCallback(FlightLoopCallback, -1.0f, nullptr);
    XPLMRegisterDrawCallback(DrawCallback, WINDOW_PHASE, 1, nullptr);
    return 1;
}

PLUGIN_API void XPluginDisable(void)
{
    mManager->log("Plugin Disable\n");
    // Both callbacks go first, so no frame can arrive while the manager is being torn down. The
    // draw callback is removed with the same phase, flag and pointer it was registered with, or
    // X-Plane would not find it.
    XPLMUnregisterFlightLoopCallback(FlightLoopCallback, nullptr);
    XPLMUnregisterDrawCallback(DrawCallback, WINDOW_PHASE, 1, nullptr);
    mXplaneAdapter->on_disable();
    mManager->on_disable();
}

PLUGIN_API void XPluginReceiveMessage(XPLMPluginID from, int message, void* param)
{
    // The adapter sees messages from every sender, before the filter below.
    mXplaneAdapter->on_message_received(from, message, param);
    // Only the host may freeze the simulation or force a save and reload.
    if (from != HOST_SENDER) {
        return;
    }
    switch (message) {
        case MSG_PLANE_CRASHED:
            mManager->log("Plane crashed\n");
            crashed = true;
            break;
        case MSG_LIVERY_LOADED:
            if (param != nullptr) {
                break; // another aircraft's livery
            }
            mManager->log("Livery has changed\n");
            crashed = false;
            if (updateCalled) {
                mManager->reload_configuration();
                updateCalled = false;
            }
            break;
        case MSG_AIRPORT_LOADED:
            mManager->log("Airport has changed\n");
            if (updateCalled) {
                mManager->reload_configuration();
                updateCalled = false;
            } else {
                // No frame has run since the last reload, so there is nothing new to save and
                // loading is enough.
                mManager->load_state();
            }
            break;
        default:
            break;
    }
}
