/*
 * Repairs an aircraft while walking it: each part that accepts the visitor lands in the overload
 * for its type. Most overloads pass the part to repair_system or calibrate, which execute its
 * overhaul action at once. Cylinders, spark plugs, circuit breakers and the oil system need
 * different or further steps and have them in their own overloads. The visitor does not look at a
 * part's condition first, so a sound part is overhauled as well.
 */
#include "aircraft/SystemsRepairVisitor.h"

#include "airframe/BrakingSystem.h"
#include "airframe/LandingGear.h"
#include "airframe/OxygenSystem.h"
#include "airframe/Tire.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/AltimeterIndicator.h"
#include "avionics/Amperometer.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/Avionics.h"
#include "avionics/AvionicsComponent.h"
#include "avionics/GTX330Transponder.h"
#include "avionics/KFC225Autopilot.h"
#include "avionics/KR87Adf.h"
#include "avionics/KX165ANavCom.h"
#include "avionics/Battery.h"
#include "avionics/CHTIndicator.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "avionics/ChronoCrown.h"
#include "avionics/CircuitBreaker.h"
#include "avionics/EGTIndicator.h"
#include "avionics/FlapsIndicator.h"
#include "avionics/FuelFlowIndicator.h"
#include "avionics/FuelPressureIndicator.h"
#include "avionics/FuelQuantityIndicator.h"
#include "avionics/GMeter.h"
#include "avionics/Lamp.h"
#include "avionics/MaxValueIndicator.h"
#include "avionics/Phosphorus.h"
#include "avionics/RMI.h"
#include "avionics/RPMIndicator.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/system/GenericSystem.h"
#include "core/system/MaintenanceAction.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Cylinders.h"
#include "engine/MixtureHandle.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"
#include "fuel_oil_prop/FuelFilter.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/Propeller.h"

namespace ZYR {

SystemsRepairVisitor::SystemsRepairVisitor() = default;
SystemsRepairVisitor::~SystemsRepairVisitor() = default;

// The action is used without a null check, so a system passed here must have an overhaul action.
void SystemsRepairVisitor::repair_system(System& system)
{
    system.get_overhaul_action()->execute();
}

// The same step for gauges, which arrive as Indicator; here too the overhaul action must exist.
void SystemsRepairVisitor::calibrate(Indicator& gauge)
{
    gauge.get_overhaul_action()->execute();
}

// The gauge overloads differ only in their parameter type. The visitor pattern needs them apart,
// because the overload is chosen by the type the gauge has in its own accept.
void SystemsRepairVisitor::visit(AirspeedIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(AltimeterIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(Amperometer& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(AttitudeIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(CHTIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(OilPressureIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(OilTemperatureIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(ChronoCrown& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(EGTIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(FlapsIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(FuelFlowIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(FuelPressureIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(FuelQuantityIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(GMeter& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(MaxValueIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(RMI& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(RPMIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(VerticalSpeedIndicator& gauge)
{
    calibrate(gauge);
}

void SystemsRepairVisitor::visit(GenericSystem& system)
{
    repair_system(system);
}

void SystemsRepairVisitor::visit(Cylinders& cylinders)
{
    // Read before the overhaul and written back after it, so the cylinders keep their own value
    // whatever the overhaul does to it: 2000 before the repair is 2000 after it.
    const float tbo_h = static_cast<float>(cylinders.get_tbo_h());
    repair_system(cylinders);
    cylinders.set_tbo_h(tbo_h);
}

void SystemsRepairVisitor::visit(SparkPlugs& part)
{
    repair_system(part);
    // The switch action is separate from the overhaul action. It is stopped here, not executed,
    // and only once the overhaul has run.
    part.get_switch_action()->stop();
}

void SystemsRepairVisitor::visit(Starter& starter)
{
    repair_system(starter);
}

void SystemsRepairVisitor::visit(Battery& battery)
{
    repair_system(battery);
}

// Covers the Avionics object alone; an AvionicsComponent is repaired by its own overload when the
// walk reaches it.
void SystemsRepairVisitor::visit(Avionics& avionics)
{
    repair_system(avionics);
}

void SystemsRepairVisitor::visit(AvionicsComponent& component)
{
    repair_system(component);
}

void SystemsRepairVisitor::visit(GTX330Transponder& transponder)
{
    repair_system(transponder);
}

void SystemsRepairVisitor::visit(KFC225Autopilot& autopilot)
{
    repair_system(autopilot);
}

void SystemsRepairVisitor::visit(KX165ANavCom& radio)
{
    repair_system(radio);
}

void SystemsRepairVisitor::visit(KR87Adf& adf)
{
    repair_system(adf);
}

void SystemsRepairVisitor::visit(CircuitBreaker& breaker)
{
    // A breaker gets no overhaul here. Its switch is set to true whatever its position was, so one
    // that is already in simply stays in.
    breaker.set_switch(true);
}

void SystemsRepairVisitor::visit(Lamp& lamp)
{
    repair_system(lamp);
}

void SystemsRepairVisitor::visit(Phosphorus& phosphorus)
{
    repair_system(phosphorus);
}

void SystemsRepairVisitor::visit(FuelPump& part)
{
    repair_system(part);
}

void SystemsRepairVisitor::visit(DualSpeedFuelPump& part)
{
    repair_system(part);
}

void SystemsRepairVisitor::visit(DualPumpFuelPump& part)
{
    repair_system(part);
}

void SystemsRepairVisitor::visit(FuelFilter& part)
{
    repair_system(part);
}

// Runs only the fuel system's own action. Pumps and filters have their own overloads, unlike the
// oil system below, whose pump and filter are repaired from its visit.
void SystemsRepairVisitor::visit(FuelSystem& part)
{
    repair_system(part);
}

void SystemsRepairVisitor::visit(MixtureHandle& part)
{
    repair_system(part);
}

void SystemsRepairVisitor::visit(Propeller& part)
{
    repair_system(part);
}

void SystemsRepairVisitor::visit(PropGovernor& part)
{
    repair_system(part);
}

void SystemsRepairVisitor::visit(CowlFlapsSystem& part)
{
    repair_system(part);
}

void SystemsRepairVisitor::visit(OilSystem& part)
{
    // Its own job is the refill; a repair also renews the oil.
    part.overhaul();
    // The pump and the filter are systems with overhaul actions of their own, so each is repaired
    // separately after the oil system's overhaul.
    repair_system(part.get_pump());
    repair_system(part.get_filter());
}

// The brakes, the tires and the landing gear are repaired apart from each other: this visitor does
// not go from one to the next, so each has to be reached by the walk.
void SystemsRepairVisitor::visit(BrakingSystem& system)
{
    repair_system(system);
}

void SystemsRepairVisitor::visit(Tire& system)
{
    repair_system(system);
}

void SystemsRepairVisitor::visit(LandingGear& system)
{
    repair_system(system);
}

void SystemsRepairVisitor::visit(OxygenSystem& system)
{
    repair_system(system);
}

} // namespace ZYR
