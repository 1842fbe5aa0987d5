// The aircraft factory: the one place that knows every aircraft definition.
#include "aircraft/AircraftConfiguration.h"

#include "core/Log.h"

namespace ZYR {

AircraftConfiguration* AircraftConfiguration::from_product_id(ProductId, ISimAdapter&)
{
    // Each aircraft definition adds its row here.
    Log::log("AircraftConfiguration: unknown configuration\n");
    return nullptr;
}

} // namespace ZYR
