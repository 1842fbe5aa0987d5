#pragma once
// Aircraft loaded in the host; index 0 is the user's.
#include "XPLMDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

// outFileName holds at least 256 bytes, outPath 512.
XPLM_API void XPLMGetNthAircraftModel(int inIndex, char* outFileName, char* outPath);

#ifdef __cplusplus
}
#endif
