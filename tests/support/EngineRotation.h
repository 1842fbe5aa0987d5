#pragma once

#include <algorithm>

#include "FakeSimAdapter.h"
#include "RotationModel.h"

namespace ZYRTest {

// The stand-in host's engine rotation on the fake adapter: what the host does each frame
// after the plug-in's flight loop, so that engine tests see their torque turn the engine.
inline void rotate_engines(ZYR::FakeSimAdapter& sim, float dt)
{
    using ZYR::DataId;
    if (sim.get_int(DataId::operation_override_override_engines) == 0 || sim.is_sim_paused()) {
        return;
    }
    const int engines = std::min(sim.get_int(DataId::aircraft_engine_acf_num_engines), 8);
    for (int n = 0; n < engines; ++n) {
        const zyr_standin::RotationModel::Engine engine{
            sim.get_float(DataId::flightmodel_engine_engn_tacrad, n),
            sim.get_float(DataId::flightmodel_engine_engn_trq, n),
            sim.get_int(DataId::flightmodel2_engines_starter_making_torque, n) != 0,
            sim.get_float(DataId::flightmodel_engine_point_pitch_deg_use, n),
        };
        const float speed = zyr_standin::RotationModel::step(engine, dt);
        sim.set_float(DataId::flightmodel_engine_engn_tacrad, n, speed);
        sim.set_float(DataId::flightmodel_engine_point_tacrad, n, speed);
        sim.set_float(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, n, speed);
    }
}

} // namespace ZYRTest
