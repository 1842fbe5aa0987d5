#pragma once

#include "core/ISystemVisitor.h"

namespace ZYR {

class Indicator;
class System;

// Puts every repairable part back to new.
class SystemsRepairVisitor : public ISystemVisitor
{
public:
    SystemsRepairVisitor();
    ~SystemsRepairVisitor() override;

    using ISystemVisitor::visit;
    void visit(GenericSystem& system) override;
    // Repaired, but keeps its hours to the next overhaul.
    void visit(Cylinders& cylinders) override;
    void visit(Starter& starter) override;
    void visit(Battery& battery) override;
    // The master overhauls its components too; visible ones are visited again after it.
    void visit(Avionics& avionics) override;
    void visit(AvionicsComponent& component) override;
    void visit(GTX330Transponder& transponder) override;
    void visit(KFC225Autopilot& autopilot) override;
    void visit(KX165ANavCom& radio) override;
    void visit(KR87Adf& adf) override;
    // Only pushed back in.
    void visit(CircuitBreaker& breaker) override;
    void visit(Lamp& lamp) override;
    void visit(Phosphorus& phosphorus) override;
    void visit(FuelPump& part) override;
    void visit(DualSpeedFuelPump& part) override;
    void visit(DualPumpFuelPump& part) override;
    void visit(FuelFilter& part) override;
    void visit(FuelSystem& part) override;
    void visit(MixtureHandle& part) override;
    void visit(Propeller& part) override;
    void visit(PropGovernor& part) override;
    // Clean plugs, and no type change left booked.
    void visit(SparkPlugs& part) override;
    void visit(CowlFlapsSystem& part) override;
    // The oil system with its pump and filter: full sump of fresh oil.
    void visit(OilSystem& part) override;
    void visit(BrakingSystem& system) override;
    void visit(Tire& system) override;
    void visit(LandingGear& system) override;
    // Refills the bottle on the ground.
    void visit(OxygenSystem& system) override;
    // The gauges are calibrated.
    void visit(AirspeedIndicator& gauge) override;
    void visit(AltimeterIndicator& gauge) override;
    void visit(Amperometer& gauge) override;
    void visit(AttitudeIndicator& gauge) override;
    void visit(CHTIndicator& gauge) override;
    void visit(OilPressureIndicator& gauge) override;
    void visit(OilTemperatureIndicator& gauge) override;
    void visit(ChronoCrown& gauge) override;
    void visit(EGTIndicator& gauge) override;
    void visit(FlapsIndicator& gauge) override;
    void visit(FuelFlowIndicator& gauge) override;
    void visit(FuelPressureIndicator& gauge) override;
    void visit(FuelQuantityIndicator& gauge) override;
    void visit(GMeter& gauge) override;
    void visit(MaxValueIndicator& gauge) override;
    void visit(RMI& gauge) override;
    void visit(RPMIndicator& gauge) override;
    void visit(VerticalSpeedIndicator& gauge) override;

protected:
    // Runs the part's overhaul job now, which runs its own overhaul.
    static void repair_system(System& system);
    static void calibrate(Indicator& gauge);
};

} // namespace ZYR
