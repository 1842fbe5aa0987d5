/*
 * Supplies the shared Centurion base with the names and figures of its X-Plane 11 edition.
 */
#include "aircraft/carenado/CenturionV4.h"

namespace ZYR::XPlane::Carenado {

CenturionV4::CenturionV4(ISimAdapter& adapter)
    : Centurion(
          adapter,
          {"Carenado C210 XP11", "Carenado C210 Centurion v1.1 or newer for X-Plane 11", 69, 2500.0f, -9.0f, true})
{
}

} // namespace ZYR::XPlane::Carenado
