/*
 * Supplies Trim with the rudder's identifier, label and host item; behaviour comes from Trim.
 */
#include "airframe/RudderTrim.h"

namespace ZYR {

RudderTrim::RudderTrim(ISimAdapter& adapter)
    : Trim(adapter, "system.ruddertrim", "Rudder Trim", DataId::flightmodel2_controls_rudder_trim)
{
}

RudderTrim::~RudderTrim() = default;

} // namespace ZYR
