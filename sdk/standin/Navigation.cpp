// A small airport table behind the navigation database queries.
#include "State.h"

#include <cmath>
#include <cstdio>

using namespace zyr_standin;

// The reference handed out is the airport's index in the table. Without a position the first match
// in table order wins; with one, the whole table is searched for the nearest match.
XPLMNavRef XPLMFindNavAid(const char* inNameFragment, const char* inIDFragment, float* inLat, float* inLon,
                          int* inFrequency, XPLMNavType inType)
{
    if ((inType & xplm_Nav_Airport) == 0 || inFrequency != nullptr) {
        return XPLM_NAV_NOT_FOUND; // airports have no frequency
    }
    const auto& airports = state().airports;
    // One coordinate alone counts as no position and is not read.
    const bool by_position = inLat != nullptr && inLon != nullptr;
    XPLMNavRef best = XPLM_NAV_NOT_FOUND;
    double best_distance = 0.0;
    for (size_t i = 0; i < airports.size(); ++i) {
        const Airport& a = airports[i];
        if (inNameFragment && a.name.find(inNameFragment) == std::string::npos) {
            continue;
        }
        // Both fragments must match when both are given; each may stand anywhere in its text, and
        // case counts.
        if (inIDFragment && a.id.find(inIDFragment) == std::string::npos) {
            continue;
        }
        if (!by_position) {
            return static_cast<XPLMNavRef>(i);
        }
        const double dlat = a.latitude - *inLat;
        // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees, 2 degrees
        // of it count as 1. The squared distance orders airports as its root would.
        const double dlon = (a.longitude - *inLon) * std::cos(*inLat * M_PI / 180.0);
        const double distance = dlat * dlat + dlon * dlon;
        // A tie keeps the earlier airport.
        if (best == XPLM_NAV_NOT_FOUND || distance < best_distance) {
            best = static_cast<XPLMNavRef>(i);
            best_distance = distance;
        }
    }
    return best;
}

// An index outside the table leaves the outputs untouched, and a null output is skipped.
void XPLMGetNavAidInfo(XPLMNavRef inRef, XPLMNavType* outType, float* outLatitude, float* outLongitude,
                       float* outHeight, int* outFrequency, float* outHeading, char* outID, char* outName, char* outReg)
{
    const auto& airports = state().airports;
    if (inRef < 0 || inRef >= static_cast<int>(airports.size())) {
        return;
    }
    const Airport& a = airports[static_cast<size_t>(inRef)];
    if (outType)
        *outType = xplm_Nav_Airport;
    if (outLatitude)
        *outLatitude = a.latitude;
    if (outLongitude)
        *outLongitude = a.longitude;
    if (outHeight)
        *outHeight = a.elevation_m;
    if (outFrequency)
        *outFrequency = 0;
    if (outHeading)
        *outHeading = 0.0f;
    // The caller's buffer must hold 32 bytes; a longer id is cut to 31 characters and the
    // terminator.
    if (outID)
        std::snprintf(outID, 32, "%s", a.id.c_str());
    if (outName)
        std::snprintf(outName, 256, "%s", a.name.c_str());
    if (outReg)
        *outReg = 1;
}
