/*
 * Passes the CarenadoV4 variant, its identifying texts and build number 9 on to BaronB58Base.
 */
#include "aircraft/carenado/BaronB58v4.h"

namespace ZYR::XPlane::Carenado {

BaronB58v4::BaronB58v4(ISimAdapter& adapter)
    : BaronB58Base(adapter, Variant::CarenadoV4, "Carenado B58 XP11",
                   "Carenado Baron B58 v1.01 or newer for X-Plane 11", 9)
{
}

} // namespace ZYR::XPlane::Carenado
