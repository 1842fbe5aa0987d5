#pragma once
// The host's navigation database.
#include "XPLMDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int XPLMNavType;
enum {
    xplm_Nav_Unknown = 0,
    xplm_Nav_Airport = 1
};

typedef int XPLMNavRef;
#define XPLM_NAV_NOT_FOUND (-1)

// NULL arguments are not used in the search; with a position the nearest match wins.
XPLM_API XPLMNavRef XPLMFindNavAid(const char* inNameFragment, const char* inIDFragment, float* inLat, float* inLon,
                                   int* inFrequency, XPLMNavType inType);
// Output buffers may be NULL; outID holds at least 32 bytes, outName 256.
XPLM_API void XPLMGetNavAidInfo(XPLMNavRef inRef, XPLMNavType* outType, float* outLatitude, float* outLongitude,
                                float* outHeight, int* outFrequency, float* outHeading, char* outID, char* outName,
                                char* outReg);

#ifdef __cplusplus
}
#endif
