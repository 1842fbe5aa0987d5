/*
 * Overhauls what it visits: visit passes the system to repair_system, which executes the overhaul
 * action the system itself supplies and must have.
 */
#include "core/SystemsRepairVisitor.h"

#include "core/GenericSystem.h"
#include "core/MaintenanceAction.h"

namespace ZYR {

SystemsRepairVisitor::SystemsRepairVisitor() = default;
SystemsRepairVisitor::~SystemsRepairVisitor() = default;

void SystemsRepairVisitor::repair_system(System& system)
{
    system.get_overhaul_action()->execute();
}

void SystemsRepairVisitor::visit(GenericSystem& system)
{
    repair_system(system);
}

} // namespace ZYR
