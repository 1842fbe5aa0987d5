/*
 * Brings a real aircraft configuration into running flight on top of the fake host, ready for a
 * test to step. The constructor prepares the fake, builds and enables the aircraft, feeds it
 * cruise values and runs it through its automatic start. After that, tests switch the host values
 * with set_cruise or set_parked and let the aircraft react through run. The destructor undoes this
 * in reverse and clears the shared settings.
 */
#include "FlyingAircraft.h"

#include "aircraft/AircraftConfiguration.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"

namespace ZYRTest {

using ZYR::DataId;

FlyingAircraft::FlyingAircraft(ZYR::ProductId product, int engines)
    : mEngines(engines)
{
    // The settings are a process-wide instance, so one left by an earlier test is dropped before
    // the aircraft is built.
    ZYR::GeneralSettings::destroy_instance();
    sim.set_files_adapter(&files);
    sim.set_sim_camera(&camera);
    // Set before the aircraft is made, so the engine count is already there for anything that
    // reads it during construction.
    sim.set_value(DataId::aircraft_engine_acf_num_engines, engines);
    mAircraft.reset(ZYR::AircraftConfiguration::from_product_id(product, sim));
    // With no configuration for the product, the object stays without an aircraft, and run must
    // not be called on it.
    if (!mAircraft) {
        return;
    }
    mAircraft->init();
    mAircraft->on_enable();
    set_cruise();
    // These frames let the aircraft see the cruise values before the automatic start, and the next
    // 100 give the start time to take effect.
    run(10);
    mAircraft->autostart();
    run(100);
}

// The aircraft is deleted here in the body, while the fake host members it was built on still
// exist. Log and settings follow, after its last use of them.
FlyingAircraft::~FlyingAircraft()
{
    if (mAircraft) {
        mAircraft->on_disable();
        mAircraft.reset();
    }
    ZYR::Log::flush_pending();
    ZYR::GeneralSettings::destroy_instance();
}

// These are fixed numbers, none derived from another, so changing one speed or pressure means
// adjusting the related ones by hand. Setting a value also makes its id active.
void FlyingAircraft::set_cruise()
{
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    sim.set_value(DataId::flightmodel_position_y_agl, 610.0);
    sim.set_value(DataId::flightmodel_position_elevation, 1200.0);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 100.0);
    sim.set_value(DataId::flightmodel_position_true_airspeed, 54.0);
    sim.set_value(DataId::flightmodel_position_groundspeed, 52.0);
    sim.set_value(DataId::flightmodel_position_vh_ind_fpm, 0.0);
    sim.set_value(DataId::weather_sigma, 0.9);
    sim.set_value(DataId::weather_rho, 1.1);
    sim.set_value(DataId::weather_temperature_ambient_c, 8.0);
    sim.set_value(DataId::weather_barometer_current_inhg, 27.8);
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
    // Throttle, mixture and rotation speed are each given through several ids with equal values,
    // so code reading any of them sees the same engine. Elements from mEngines on are not touched.
    for (int engine = 0; engine < mEngines; ++engine) {
        sim.set_value(DataId::flightmodel_engine_engn_running, engine, 1);
        sim.set_value(DataId::flightmodel_engine_engn_thro, engine, 0.75);
        sim.set_value(DataId::flightmodel_engine_engn_thro_use, engine, 0.75);
        sim.set_value(DataId::flightmodel_engine_engn_mixt, engine, 0.8);
        sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, engine, 0.8);
        sim.set_value(DataId::flightmodel_engine_engn_n1, engine, 90.0);
        sim.set_value(DataId::flightmodel_engine_engn_n2, engine, 90.0);
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, engine, 250.0);
        sim.set_value(DataId::flightmodel_engine_point_tacrad, engine, 250.0);
        sim.set_value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, engine, 250.0);
        sim.set_value(DataId::flightmodel_engine_engn_mpr, engine, 24.0);
        sim.set_value(DataId::flightmodel_engine_engn_ff, engine, 0.01);
        sim.set_value(DataId::flightmodel_engine_engn_power, engine, 120000.0);
        sim.set_value(DataId::flightmodel_engine_engn_trq, engine, 500.0);
        sim.set_value(DataId::flightmodel_engine_engn_oil_temp_c, engine, 80.0);
        sim.set_value(DataId::flightmodel_engine_engn_oil_press_psi, engine, 60.0);
        sim.set_value(DataId::flightmodel_engine_engn_cht_c, engine, 180.0);
        sim.set_value(DataId::flightmodel_engine_engn_egt_c, engine, 700.0);
    }
}

// Changes only ground contact, height, speeds and the running flags; throttle, temperatures and
// weather keep their earlier values. set_cruise sets all of these again, so a test can go back to
// flight.
void FlyingAircraft::set_parked()
{
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_value(DataId::flightmodel_position_y_agl, 0.0);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 0.0);
    sim.set_value(DataId::flightmodel_position_true_airspeed, 0.0);
    sim.set_value(DataId::flightmodel_position_groundspeed, 0.0);
    for (int engine = 0; engine < mEngines; ++engine) {
        sim.set_value(DataId::flightmodel_engine_engn_running, engine, 0);
    }
}

void FlyingAircraft::run(int frames, float dt)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Time moves on after the update: run(4, 0.25f) from time 0 updates at 0, 0.25, 0.5 and
        // 0.75 and ends at 1.0. The cycle number is not advanced.
        mAircraft->update(dt);
        sim.advance_time(dt);
    }
}

} // namespace ZYRTest
