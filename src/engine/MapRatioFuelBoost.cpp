#include "engine/MapRatioFuelBoost.h"

#include "core/IManifoldPressureProvider.h"
#include "engine/FirstOrderLag.h"
#include "host/ISimAdapter.h"

namespace ZYR {

MapRatioFuelBoost::MapRatioFuelBoost(const ISimAdapter& adapter, const IManifoldPressureProvider& map, unsigned engine,
                                     Points curve)
    : m_sim(adapter)
    , m_map(map)
    , m_engine(engine)
    , m_curve(std::move(curve))
{
}

MapRatioFuelBoost::~MapRatioFuelBoost() = default;

void MapRatioFuelBoost::update(float dt)
{
    const bool running = m_sim.get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(m_engine)) != 0;
    const float target = running ? m_curve.get_y_value(m_map.get_map()) : 1.0f;
    m_ratio = FirstOrderLag::step(m_ratio, target, dt, 0.1f, target > m_ratio ? 1.0f : 10.0f);
}

float MapRatioFuelBoost::get_ratioprovider_value() const { return m_ratio; }

} // namespace ZYR
