#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineRotation.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"
#include "core/Position3D.h"
#include "core/Random.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardTodo.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYRTest {

// A Thranda turboprop parked cold and dark on a standard day: batteries charged and off, the
// condition lever at cut-off, fuel in both tanks, the package's own items at rest; the host
// runs the turbine itself.
template <class Definition>
class ThrandaFixture : public ::testing::Test
{
protected:
    using DataId = ZYR::DataId;

    ThrandaFixture()
    {
        ZYR::GeneralSettings::destroy_instance();
        sim.set_files_adapter(&files);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
        sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-2, 2});
        sim.set_array(DataId::flightmodel_weight_m_fuel, {200, 200});
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
        sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
        sim.set_array(DataId::cockpit2_electrical_bus_volts, {0});
        sim.set_array(DataId::cockpit_electrical_battery_array_on, {0, 0});
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {827, 827});
        sim.set_array(DataId::cockpit2_electrical_battery_voltage_actual_volts, {24, 24});
        sim.set_array(DataId::cockpit2_engine_actuators_mixture_ratio, {0});
        sim.set_array(DataId::flightmodel_engine_engn_n1, {0});
        sim.set_array(DataId::flightmodel_engine_engn_itt_c, {15});
        sim.set_array(DataId::flightmodel_engine_engn_running, {0});
        sim.set_array(DataId::flightmodel2_engines_starter_is_running, {0});
        sim.set_array(DataId::thranda_lights_strobe, {0, 0, 0});
        sim.set_array(DataId::thranda_tpax_pax_weight, std::vector<double>(40, 0.0));
        for (DataId id : {DataId::thranda_electrical_avionicsbus, DataId::thranda_electrical_autoign,
                          DataId::thranda_cockpit_actuators_fuelswr_571, DataId::thranda_cockpit_actuators_fuelswl_572,
                          DataId::thranda_views_chocks, DataId::thranda_views_staticelements}) {
            sim.set_value(id, 0);
        }
    }
    ~ThrandaFixture() override
    {
        plane.reset();
        ZYR::Log::flush_pending();
        ZYR::GeneralSettings::destroy_instance();
        ZYR::Random::set_source({});
    }

    // A definition of the class, or of a test's subclass of it, built as the factory does.
    template <class Made = Definition>
    Definition& make(const std::string& description = "")
    {
        sim.set_plane_descr(description);
        plane = std::make_unique<Made>(sim);
        plane->init();
        return *plane;
    }
    std::size_t checklist_items() const
    {
        std::size_t count = 0;
        for (const auto& station : plane->get_stations()) {
            for (const ZYR::KneeboardEntry* entry : station->get_kneeboard_page().get_entries()) {
                count += dynamic_cast<const ZYR::KneeboardTodo*>(entry) != nullptr ? 1 : 0;
            }
        }
        return count;
    }
    // The camera x of each station of the mode's run, in run order.
    std::vector<float> run_xs(ZYR::WalkAroundMode mode)
    {
        ZYR::WalkAround& walkaround = plane->get_walkaround();
        walkaround.set_current_mode(mode);
        EXPECT_TRUE(walkaround.start_walkaround());
        std::vector<float> xs;
        for (const ZYR::WalkAroundStation* station : walkaround.get_run_list()) {
            xs.push_back(station->get_camera_position().x());
        }
        walkaround.end_walkaround();
        return xs;
    }
    // Frames of the aircraft; then the host turns its turbine.
    void frames(float seconds, float dt = 1.0f / 30.0f)
    {
        for (float t = 0; t < seconds; t += dt) {
            plane->update(dt);
            rotate_turbines(sim, dt);
            sim.advance_time(dt);
        }
    }
    // Every item but the session's clock times.
    static std::string without_times(const ZYR::DataContainer& state)
    {
        std::istringstream lines(state.to_string());
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            const std::string key = line.substr(0, line.find('='));
            if (key.size() < 5 || key.compare(key.size() - 5, 5, ".time") != 0) {
                kept += line + "\n";
            }
        }
        return kept;
    }
    // A session that starts with a load, as the system manager's does, and ends with a save.
    std::string session(const ZYR::DataContainer& loaded, float seconds)
    {
        plane->load_state(loaded);
        plane->on_enable();
        frames(seconds, 0.1f);
        plane->on_disable();
        ZYR::DataContainer saved;
        plane->save_state(saved);
        return without_times(saved);
    }

    LogCapture logger;
    PackageFiles files;
    ZYR::FakeSimAdapter sim;
    std::unique_ptr<Definition> plane;
};

} // namespace ZYRTest
