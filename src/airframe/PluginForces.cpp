#include "airframe/PluginForces.h"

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
    adapter.set_float(id, adapter.get_float(id) + value);
}

} // namespace ZYR
