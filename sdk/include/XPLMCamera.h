#pragma once
// Reading and taking over the host's view camera.
#include "XPLMDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int XPLMCameraControlDuration;
enum {
    xplm_ControlCameraUntilViewChanges = 1,
    xplm_ControlCameraForever = 2
};

typedef struct {
    float x;
    float y;
    float z;
    float pitch;
    float heading;
    float roll;
    float zoom;
} XPLMCameraPosition_t;

// Answer 1 to keep the camera, 0 to give it back; inIsLosingControl set means the host takes it.
typedef int (*XPLMCameraControl_f)(XPLMCameraPosition_t* outCameraPosition, int inIsLosingControl, void* inRefcon);

XPLM_API void XPLMControlCamera(XPLMCameraControlDuration inHowLong, XPLMCameraControl_f inControlFunc, void* inRefcon);
XPLM_API void XPLMReadCameraPosition(XPLMCameraPosition_t* outCameraPosition);

#ifdef __cplusplus
}
#endif
