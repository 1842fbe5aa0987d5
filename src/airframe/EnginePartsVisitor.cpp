/*
 * Picks the cylinders and manifold pressure out of an engine: find_parts passes the visitor to
 * accept, and the visit overloads store plain pointers that stay null until called.
 */
#include "airframe/EnginePartsVisitor.h"

#include "core/ISystemVisitable.h"
#include "engine/Cylinders.h"
#include "engine/ManifoldPressure.h"

namespace ZYR {

void EnginePartsVisitor::visit(Cylinders& cylinders)
{
    mCylinders = &cylinders;
}

void EnginePartsVisitor::visit(ManifoldPressure& map)
{
    mMapProvider = &map;
}

void EnginePartsVisitor::find_parts(ISystemVisitable& engine)
{
    engine.accept(*this);
}

} // namespace ZYR
