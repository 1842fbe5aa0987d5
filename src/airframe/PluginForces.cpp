#include "airframe/PluginForces.h"

#include <cmath>

#include "host/ISimAdapter.h"

namespace ZYR {

bool PluginForces::is_plugin_force(DataId id)
{
    return id == DataId::flightmodel_forces_n_plug_acf || id == DataId::flightmodel_forces_m_plug_acf ||
        id == DataId::flightmodel_forces_l_plug_acf || id == DataId::flightmodel_forces_faxil_plug_acf ||
        id == DataId::flightmodel_forces_fnrml_plug_acf;
}

void PluginForces::add(ISimAdapter& adapter, DataId id, float value)
{
    if (!std::isfinite(value)) {
        return;
    }
    // What the host holds may be damaged: then this part's force replaces it.
    const float sum = adapter.get_float(id) + value;
    adapter.set_float(id, std::isfinite(sum) ? sum : value);
}

} // namespace ZYR
