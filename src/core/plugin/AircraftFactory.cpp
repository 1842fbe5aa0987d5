// The aircraft factory: the definitions come from the registry's rows.
#include "aircraft/AircraftConfiguration.h"

#include "aircraft/AircraftRegistry.h"
#include "core/Log.h"

namespace ZYR {

AircraftConfiguration* AircraftConfiguration::from_product_id(ProductId id, ISimAdapter& adapter)
{
    const AircraftRegistry::Product* product = AircraftRegistry::find(id);
    if (product != nullptr && product->create != nullptr) {
        return product->create(adapter);
    }
    Log::log("AircraftConfiguration: unknown configuration\n");
    return nullptr;
}

} // namespace ZYR
