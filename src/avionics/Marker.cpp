/*
 * Gives the common avionics component the marker receiver's name, id and host failure.
 */
#include "avionics/Marker.h"

namespace ZYR {

Marker::Marker(ISimAdapter& adapter)
    : AvionicsComponent(adapter)
{
    set_name("Marker");
    set_id("system.avionics.marker");
    set_failure_id(DataId::operation_failures_rel_marker);
}

Marker::~Marker() = default;

} // namespace ZYR
