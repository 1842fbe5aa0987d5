/*
 * Builds one aircraft on the fake host, flies it frame by frame and takes it down again. The
 * constructor connects the fake adapters, points the parts' clocks at simulated time and writes
 * the cruise values before the aircraft is created, initialised and enabled. Each frame updates
 * the aircraft, draws, then advances the simulated time those clocks read. The time sources are
 * set through static functions, so flights alive at the same time would share the last one set.
 */
#include "FakeFlight.h"

#include <cctype>

#include "aircraft/AircraftConfiguration.h"
#include "aircraft/AircraftRegistry.h"
#include "airframe/EngineCoolingSounds.h"
#include "core/system/SimulationFrame.h"
#include "core/system/System.h"

namespace ZYRTest {

using ZYR::DataId;

std::vector<FakeFlight::Aircraft> FakeFlight::fleet()
{
    std::vector<Aircraft> aircraft;
    for (const ZYR::AircraftRegistry::Product& product : ZYR::AircraftRegistry::get_products()) {
        // A product without a create function cannot be built, so it stays out of the fleet.
        if (product.create == nullptr) {
            continue;
        }
        // The engine count comes from this list alone: a twin not named here is flown with values
        // for one engine.
        const bool twin = product.id == ZYR::CARENADO_BARON_B58_V3 || product.id == ZYR::CARENADO_BARON_B58_V4 ||
            product.id == ZYR::LAMINAR_B58;
        aircraft.push_back({product.id, product.name, twin ? 2 : 1});
    }
    return aircraft;
}

// Other characters are dropped, not replaced, so names that differ only in spaces or punctuation
// collide: "B-58 V3" and "B58 V3" both give "B58V3".
std::string FakeFlight::test_name(const Aircraft& aircraft)
{
    std::string name;
    for (const char* c = aircraft.name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += *c;
        }
    }
    return name;
}

FakeFlight::FakeFlight(const Aircraft& aircraft)
    : description(aircraft)
{
    sim.set_files_adapter(&files);
    sim.set_sim_camera(&camera);
    sim.set_sound_adapter(&sounds);
    sim.set_graphics_adapter(&graphics);
    // The parts' wall clock runs with the flight, so that runs repeat whatever the machine's speed.
    const auto clock = [this] { return WALL_CLOCK_START_S + sim.get_elapsed_time(); };
    // The lambda captures this, so it must not stay installed after the flight is gone. At 12.5 s
    // of elapsed time it returns 1780000012.5.
    ZYR::System::set_time_source(clock);
    ZYR::EngineCoolingSounds::set_time_source(clock);
    set_cruise();
    mAircraft.reset(ZYR::AircraftConfiguration::from_product_id(aircraft.product, sim));
    // Without an aircraft the object still exists, but frame and aircraft() dereference the
    // pointer and must not be called.
    if (mAircraft) {
        mAircraft->init();
        mAircraft->on_enable();
    }
}

FakeFlight::~FakeFlight()
{
    // The aircraft is disabled and destroyed while the adapters and clocks are still in place, as
    // its parts may use them on the way down.
    if (mAircraft) {
        mAircraft->on_disable();
    }
    mAircraft.reset();
    ZYR::System::set_time_source(nullptr);
    ZYR::EngineCoolingSounds::set_time_source(nullptr);
}

void FakeFlight::set_cruising_engines(ZYR::FakeSimAdapter& sim, int engines)
{
    // Converts rpm to radians per second: 2400 * pi / 30 is about 251.3.
    const double rads = 2400.0 * 3.14159265358979 / 30.0;
    sim.set_value(DataId::aircraft_engine_acf_num_engines, engines);
    sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
    sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-1, 1});
    sim.set_array(DataId::flightmodel_weight_m_fuel, {60, 60});
    sim.set_value(DataId::fuel_selector_left, 1);
    sim.set_value(DataId::fuel_selector_right, 3);
    sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
    sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
    sim.set_value(DataId::weather_rho, 1.225);
    sim.set_value(DataId::physics_rho_sea_level, 1.225);
    sim.set_value(DataId::weather_sigma, 1.0);
    sim.set_value(DataId::cockpit_electrical_battery_on, 1);
    sim.set_array(DataId::cockpit_electrical_battery_array_on, {1});
    sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {500});
    for (int n = 0; n < engines; ++n) {
        sim.set_value(DataId::flightmodel_engine_engn_running, n, 1);
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, n, rads);
        sim.set_value(DataId::flightmodel_engine_point_tacrad, n, rads);
        sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, n, rads);
        sim.set_value(DataId::flightmodel_engine_engn_thro, n, 0.75);
        sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, n, 1.0);
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, n, 3);
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, n, 3);
    }
}

void FakeFlight::set_cruise()
{
    const int engines = description.engines;
    // Must come first: the battery arrays below replace the single-battery ones it writes.
    set_cruising_engines(sim, engines);
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    sim.set_array(DataId::flightmodel2_gear_tire_vertical_deflection_mtr, {0, 0, 0});
    sim.set_value(DataId::flightmodel_position_y_agl, 213.0);
    sim.set_value(DataId::flightmodel_position_elevation, 400.0);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 85.0);
    sim.set_value(DataId::flightmodel_position_true_airspeed, 45.0);
    sim.set_value(DataId::flightmodel_position_groundspeed, 45.0);
    sim.set_value(DataId::flightmodel_position_vh_ind_fpm, 0.0);
    sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0.0);
    sim.set_array(DataId::cockpit_electrical_battery_array_on, {1, 1});
    sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {500, 500});
    sim.set_array(DataId::cockpit_electrical_generator_on, {1, 1});
    sim.set_array(DataId::cockpit2_electrical_bus_volts, {28, 28});
    sim.set_value(DataId::cockpit2_switches_avionics_power_on, 1);
    for (int n = 0; n < engines; ++n) {
        sim.set_value(DataId::flightmodel_engine_engn_mixt, n, 1.0);
        // What a turbine's host model gives at cruise.
        sim.set_value(DataId::flightmodel_engine_engn_n1, n, 90.0);
        sim.set_value(DataId::flightmodel_engine_engn_itt_c, n, 650.0);
        sim.set_value(DataId::flightmodel_engine_engn_trq, n, 1500.0);
    }
}

void FakeFlight::frame(float dt)
{
    {
        // As the plug-in's frame runs the aircraft.
        const ZYR::SimulationFrame open(sim);
        // The braces end the SimulationFrame here, before any drawing starts.
        mAircraft->update(dt);
    }
    // Publishes the pass number as a host value, where drawing code can read which pass is
    // running.
    graphics.draw_gauges([this](int pass) { sim.set_value(DataId::graphics_view_panel_render_type, pass); });
    graphics.draw_windows();
    // Time moves last, so the update and the drawing of one frame see the same elapsed time.
    sim.advance_time(dt);
}

void FakeFlight::frames(int count, float dt)
{
    // A count of zero or less runs nothing; 50 frames of 0.02 s advance the flight by about one
    // second.
    for (int i = 0; i < count; ++i) {
        frame(dt);
    }
}

} // namespace ZYRTest
