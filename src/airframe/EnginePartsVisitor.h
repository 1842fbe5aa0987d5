#pragma once

#include "core/ISystemVisitor.h"

namespace ZYR {

class IManifoldPressureProvider;
class ISystemVisitable;

// Finds an engine model's cylinders and manifold pressure by visiting it:
// the airframe parts that read engine values find them this way.
class EnginePartsVisitor : public ISystemVisitor
{
public:
    ~EnginePartsVisitor() override = default;

    using ISystemVisitor::visit;
    void visit(Cylinders& cylinders) override;
    void visit(ManifoldPressure& map) override;

protected:
    void find_parts(ISystemVisitable& engine);

    const Cylinders* mCylinders = nullptr;
    const IManifoldPressureProvider* mMapProvider = nullptr;
};

} // namespace ZYR
