/*
 * Passes the CarenadoV3 variant, its texts and build number 65 to BaronB58Base.
 */
#include "aircraft/carenado/BaronB58v3.h"

namespace ZYR::XPlane::Carenado {

BaronB58v3::BaronB58v3(ISimAdapter& adapter)
    : BaronB58Base(adapter, Variant::CarenadoV3, "Carenado B58 XP10", "Carenado Baron B58 v3.2 for X-Plane 10", 65)
{
}

} // namespace ZYR::XPlane::Carenado
