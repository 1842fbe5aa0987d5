#pragma once

#include "core/ISystemVisitor.h"
#include "core/WornoutLevel.h"

namespace ZYR {

class System;

// Gives the aircraft the random wear of a preset; the values are drawn once, at construction.
class WearOutVisitor : public ISystemVisitor
{
public:
    explicit WearOutVisitor(WornoutLevel level);
    ~WearOutVisitor() override;

    using ISystemVisitor::visit;
    void visit(GenericSystem& system) override;
    void visit(Cylinders& cylinders) override;
    void visit(Starter& starter) override;
    void visit(SparkPlugs& plugs) override;
    void visit(Battery& battery) override;
    void visit(Lamp& lamp) override;
    void visit(FuelPump& part) override;
    void visit(DualSpeedFuelPump& part) override;
    void visit(DualPumpFuelPump& part) override;
    void visit(FuelSystem& part) override;
    void visit(OilSystem& part) override;
    void visit(BrakingSystem& system) override;
    void visit(Tire& system) override;
    void visit(LandingGear& system) override;
    void visit(AirspeedIndicator& gauge) override;
    void visit(AltimeterIndicator& gauge) override;
    void visit(AttitudeIndicator& gauge) override;
    void visit(CHTIndicator& gauge) override;
    void visit(OilPressureIndicator& gauge) override;
    void visit(OilTemperatureIndicator& gauge) override;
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
    void visit(AircraftConfiguration& configuration) override;

    WornoutLevel get_level() const;
    float get_worn_status() const;
    float get_used_share() const;
    float get_gauge_minimum() const;
    float get_gauge_maximum() const;

protected:
    // Remaining hours from the used share, then the drawn status.
    void wear_system(System& system) const;
    // A status inside the gauge band, with a new draw.
    float draw_gauge_status() const;
    // A lamp's status for the preset, with new draws.
    float draw_lamp_status() const;

private:
    WornoutLevel m_level;
    float m_status = 1.0f;
    float m_gauge_max = 1.0f;
    float m_gauge_min = 0.9f;
    float m_used_share = 0.0f;
};

} // namespace ZYR
