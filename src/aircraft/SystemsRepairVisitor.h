#pragma once

#include "core/ISystemVisitor.h"

namespace ZYR {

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
    // Only pushed back in.
    void visit(CircuitBreaker& breaker) override;
    void visit(Lamp& lamp) override;
    void visit(Phosphorus& phosphorus) override;
    void visit(FuelPump& part) override;
    void visit(FuelSystem& part) override;
    void visit(MixtureHandle& part) override;
    void visit(BrakingSystem& system) override;
    void visit(Tire& system) override;
    void visit(LandingGear& system) override;
    // Refills the bottle on the ground.
    void visit(OxygenSystem& system) override;

protected:
    // Runs the part's overhaul job now, which runs its own overhaul.
    static void repair_system(System& system);
};

} // namespace ZYR
