/*
 * Ties the shared Trim behaviour to the aileron trim dataref under its own id.
 */
#include "airframe/AileronTrim.h"

namespace ZYR {

AileronTrim::AileronTrim(ISimAdapter& adapter)
    : Trim(adapter, "system.ailerontrim", "Aileron Trim", DataId::flightmodel2_controls_aileron_trim)
{
}

AileronTrim::~AileronTrim() = default;

} // namespace ZYR
