// The host's view camera and the plug-in that controls it.
#include "State.h"

using namespace zyr_standin;

namespace zyr_standin {

// Takes the camera from its controller. The callback gets a copy with the losing-control flag set,
// so what it writes there is dropped.
void release_camera(bool tell_controller)
{
    State& s = state();
    // Copied out and cleared before the call, so a callback that asks for the camera again finds
    // no controller, and release_camera doesn't wipe its new claim.
    XPLMCameraControl_f control = s.camera_control;
    void* ref = s.camera_ref;
    XPLMPluginID owner = s.camera_owner;
    s.camera_control = nullptr;
    s.camera_ref = nullptr;
    s.camera_owner = 0;
    if (tell_controller && control != nullptr) {
        XPLMCameraPosition_t ignored = s.camera;
        PluginScope scope(owner);
        control(&ignored, 1, ref);
    }
}

void run_camera()
{
    State& s = state();
    if (s.camera_control == nullptr) {
        return;
    }
    XPLMCameraPosition_t position = s.camera;
    int keep;
    {
        PluginScope scope(s.camera_owner);
        keep = s.camera_control(&position, 0, s.camera_ref);
    }
    if (keep) {
        s.camera = position;
    } else {
        // A controller that returns 0 gave the camera up itself: it isn't called again, and its
        // position is discarded.
        release_camera(false);
    }
}

} // namespace zyr_standin

// The stand-in never changes views by itself, so both durations last until released.
void XPLMControlCamera(XPLMCameraControlDuration, XPLMCameraControl_f inControlFunc, void* inRefcon)
{
    if (inControlFunc == nullptr) {
        return;
    }
    State& s = state();
    // The same function and refcon asking again aren't told they lost control.
    if (s.camera_control != nullptr && (s.camera_control != inControlFunc || s.camera_ref != inRefcon)) {
        release_camera(true);
    }
    s.camera_control = inControlFunc;
    s.camera_ref = inRefcon;
    s.camera_owner = s.current_plugin;
}

void XPLMReadCameraPosition(XPLMCameraPosition_t* outCameraPosition)
{
    if (outCameraPosition) {
        *outCameraPosition = state().camera;
    }
}
