/*
 * Turns a wear preset into numbers and applies them to the parts that accept this visitor. The
 * constructor draws one status and one used share, and wear_system gives that same pair to the
 * mechanical and electrical parts, so they age together. Gauges and lamps differ: they get a fresh
 * draw per visit, from the preset's band or lamp table. The aircraft's hour meter is derived from
 * the same used share, which keeps it in step with the hours taken off the parts.
 */
#include "aircraft/WearOutVisitor.h"

#include "aircraft/AircraftConfiguration.h"
#include "airframe/BrakingSystem.h"
#include "airframe/LandingGear.h"
#include "airframe/Tire.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/AltimeterIndicator.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/Battery.h"
#include "avionics/CHTIndicator.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "avionics/EGTIndicator.h"
#include "avionics/FlapsIndicator.h"
#include "avionics/FuelFlowIndicator.h"
#include "avionics/FuelPressureIndicator.h"
#include "avionics/FuelQuantityIndicator.h"
#include "avionics/GMeter.h"
#include "avionics/Lamp.h"
#include "avionics/MaxValueIndicator.h"
#include "avionics/RMI.h"
#include "avionics/RPMIndicator.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/system/GenericSystem.h"
#include "core/Random.h"
#include "engine/Cylinders.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/OilSystem.h"

namespace ZYR {

WearOutVisitor::WearOutVisitor(WornoutLevel level)
    : m_level(level)
{
    // A level outside the three cases keeps the in-class defaults: status 1.0, nothing used, and a
    // gauge band of 0.9 to 1.0.
    switch (level) {
        case WORNOUT_PRIVATE_NEW:
            // For a non-negative draw the remainder is 0 to 9, so the status runs from 0.90 to
            // 0.99; the used share runs from 0 to 0.399.
            m_status = (90 + Random::draw() % 10) / 100.0f;
            m_used_share = (Random::draw() % 400) / 1000.0f;
            m_gauge_min = 0.75f;
            m_gauge_max = 0.9f;
            break;
        case WORNOUT_PRIVATE_OLD:
            // Status from 0.80 to 0.99, used share from 0.300 to 0.599.
            m_status = (80 + Random::draw() % 20) / 100.0f;
            m_used_share = (300 + Random::draw() % 300) / 1000.0f;
            m_gauge_min = 0.5f;
            m_gauge_max = 0.75f;
            break;
        case WORNOUT_FLYING_CLUB:
            // Status from 0.70 to 0.99, used share from 0.500 to 0.949, so at least about 5 % of
            // the overhaul hours remain.
            m_status = (70 + Random::draw() % 30) / 100.0f;
            m_used_share = (500 + Random::draw() % 450) / 1000.0f;
            m_gauge_min = 0.5f;
            m_gauge_max = 0.75f;
            break;
        default:
            break;
    }
}

WearOutVisitor::~WearOutVisitor() = default;

void WearOutVisitor::wear_system(System& system) const
{
    // With a maximum of 2000 h and a used share of 0.25, the part has 1500 h left.
    system.set_tbo_h(system.get_maximum_tbo_h() * (1.0f - m_used_share));
    system.set_status(m_status);
}

float WearOutVisitor::draw_gauge_status() const
{
    // In the band 0.5 to 0.75 a draw ending in 40 gives 0.5 + 0.25 * 0.40 = 0.6. The remainder
    // stops at 99, so the upper bound itself is not reached.
    return m_gauge_min + (m_gauge_max - m_gauge_min) * (Random::draw() % 100) / 100.0f;
}

float WearOutVisitor::draw_lamp_status() const
{
    switch (m_level) {
        case WORNOUT_PRIVATE_NEW:
            // One of five steps, 0.5 to 0.9.
            return 0.5f + (Random::draw() % 5) / 10.0f;
        case WORNOUT_PRIVATE_OLD:
            // Remainders 95 to 99 pass, so 5 lamps in 100 are nearly dead. The others take a
            // second draw and land between 0.2 and 0.9.
            if (Random::draw() % 100 > 94) {
                return 0.04f;
            }
            return 0.2f + (Random::draw() % 8) / 10.0f;
        case WORNOUT_FLYING_CLUB:
            // Remainders 8 and 9 pass, two lamps in ten; the rest fall between 0.1 and 0.4.
            if (Random::draw() % 10 > 7) {
                return 0.02f;
            }
            return 0.1f + (Random::draw() % 4) / 10.0f;
        default:
            return 1.0f;
    }
}

void WearOutVisitor::visit(GenericSystem& system)
{
    wear_system(system);
}

void WearOutVisitor::visit(Cylinders& cylinders)
{
    wear_system(cylinders);
}

void WearOutVisitor::visit(Starter& starter)
{
    wear_system(starter);
}

void WearOutVisitor::visit(SparkPlugs& plugs)
{
    wear_system(plugs);
}

void WearOutVisitor::visit(Battery& battery)
{
    wear_system(battery);
}

void WearOutVisitor::visit(Lamp& lamp)
{
    lamp.set_status(draw_lamp_status());
}

void WearOutVisitor::visit(FuelPump& part)
{
    wear_system(part);
}

void WearOutVisitor::visit(DualSpeedFuelPump& part)
{
    wear_system(part);
}

void WearOutVisitor::visit(DualPumpFuelPump& part)
{
    wear_system(part);
}

void WearOutVisitor::visit(FuelSystem& part)
{
    wear_system(part);
}

void WearOutVisitor::visit(AirspeedIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(AltimeterIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(AttitudeIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(CHTIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(OilPressureIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(OilTemperatureIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(EGTIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(FlapsIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(FuelFlowIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(FuelPressureIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(FuelQuantityIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(GMeter& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(MaxValueIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(RMI& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(RPMIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(VerticalSpeedIndicator& gauge)
{
    gauge.set_status(draw_gauge_status());
}

void WearOutVisitor::visit(OilSystem& part)
{
    // The filter follows the oil system's hours and status.
    wear_system(part);
    // The pump is a system with hours and status of its own, so it needs its own call.
    wear_system(part.get_pump());
}

void WearOutVisitor::visit(AircraftConfiguration& configuration)
{
    // The hour meter shows the used share of 2000 hours, plus a tenth.
    const float seconds = m_used_share * 2000.0f * 3600.0f;
    // A used share of 0.5 is 1000 h or 3,600,000 s, stored as 3,960,000 s, which is 1100 h.
    configuration.set_hobbs_seconds(static_cast<double>(seconds) * 1.1);
}

WornoutLevel WearOutVisitor::get_level() const
{
    return m_level;
}
float WearOutVisitor::get_worn_status() const
{
    return m_status;
}
float WearOutVisitor::get_used_share() const
{
    return m_used_share;
}
float WearOutVisitor::get_gauge_minimum() const
{
    return m_gauge_min;
}
float WearOutVisitor::get_gauge_maximum() const
{
    return m_gauge_max;
}

void WearOutVisitor::visit(BrakingSystem& system)
{
    wear_system(system);
}

void WearOutVisitor::visit(Tire& system)
{
    wear_system(system);
}

void WearOutVisitor::visit(LandingGear& system)
{
    wear_system(system);
}

} // namespace ZYR
