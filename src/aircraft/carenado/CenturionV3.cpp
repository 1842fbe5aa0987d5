/*
 * Passes the shared Centurion base the names and figures that describe its X-Plane 10 edition.
 */
#include "aircraft/carenado/CenturionV3.h"

namespace ZYR::XPlane::Carenado {

CenturionV3::CenturionV3(ISimAdapter& adapter)
    : Centurion(adapter,
                {"Carenado C210 XP10", "Carenado C210 Centurion v3.2 for X-Plane 10", 61, 3000.0f, -10.99f, false})
{
}

} // namespace ZYR::XPlane::Carenado
