/*
 * Finds airports in the host's navigation database by position or by identifier, and reads the
 * found entry's own identifier back through one helper.
 */
#include "host/xplane/XPlaneNavDataAdapter.h"

#include <XPLMNavigation.h>

#include <cstring>
#include <strings.h>

#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// The host writes identifiers of up to 32 bytes.
constexpr std::size_t ID_SIZE = 32;

void airport_id(XPLMNavRef ref, char (&out)[ID_SIZE + 1])
{
    std::memset(out, 0, sizeof out);
    XPLMGetNavAidInfo(ref, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, out, nullptr, nullptr);
    // The extra byte ends the text even when the host fills all 32.
    out[ID_SIZE] = '\0';
}

} // namespace

// `out` must hold up to 33 bytes, 32 characters and the terminator; an empty string means no
// airport was found.
void XPlaneNavDataAdapter::get_nearest_airport_icao(char* out) const
{
    float latitude = static_cast<float>(adapter.get_double(flightmodel_position_latitude));
    float longitude = static_cast<float>(adapter.get_double(flightmodel_position_longitude));
    const XPLMNavRef ref = XPLMFindNavAid(nullptr, nullptr, &latitude, &longitude, nullptr, xplm_Nav_Airport);
    if (ref == XPLM_NAV_NOT_FOUND) {
        out[0] = '\0';
        return;
    }
    char id[ID_SIZE + 1];
    airport_id(ref, id);
    std::memcpy(out, id, std::strlen(id) + 1);
}

bool XPlaneNavDataAdapter::is_valid_airport_icao(char* icao) const
{
    // The host matches fragments: "" or "EGL" would find some airport.
    if (icao == nullptr || icao[0] == '\0')
        return false;
    const XPLMNavRef ref = XPLMFindNavAid(nullptr, icao, nullptr, nullptr, nullptr, xplm_Nav_Airport);
    if (ref == XPLM_NAV_NOT_FOUND)
        return false;
    char id[ID_SIZE + 1];
    airport_id(ref, id);
    // If the host answers "EGL" with EGLL, the comparison fails; "egll" passes.
    return strcasecmp(id, icao) == 0;
}

} // namespace ZYR
