#pragma once
// Flight loops, elapsed time and the frame counter.
#include "XPLMDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

// The answer sets the next call: negative counts frames, positive seconds, 0 stops.
typedef float (*XPLMFlightLoop_f)(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop, int inCounter,
                                  void* inRefcon);

XPLM_API float XPLMGetElapsedTime(void);
XPLM_API int XPLMGetCycleNumber(void);
XPLM_API void XPLMRegisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, float inInterval, void* inRefcon);
XPLM_API void XPLMUnregisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, void* inRefcon);

#ifdef __cplusplus
}
#endif
