#pragma once

#include "core/ISystemVisitable.h"
#include "core/ISystemVisitor.h"
#include "core/ValueProvider.h"
#include "engine/Cylinders.h"
#include "engine/ManifoldPressure.h"
#include "host/ISimAdapter.h"

namespace ZYR::AirframeTest {

// The engine parts the airframe reads, visited as an engine model hands them
// out: cylinders (speed from the host) and a manifold pressure settled on demand.
class TestEngine : public ISystemVisitable
{
public:
    explicit TestEngine(ISimAdapter& adapter)
        : sim(adapter)
        , cylinders(0, adapter, 2700, 10000, false)
        , map(adapter, map_target, cylinders, 29.92f, 0)
    {
    }
    void accept(ISystemVisitor& visitor) override
    {
        cylinders.accept(visitor);
        map.accept(visitor);
    }
    void set_rpm(float rpm)
    {
        sim.set_float(DataId::flightmodel_engine_engn_tacrad, 0, rpm * 2.0f * 3.14159265f / 60.0f);
    }
    void set_map(float inhg)
    {
        map_target.set_value(inhg);
        for (int i = 0; i < 200; ++i) {
            map.update(0.215f);
        }
    }

    ISimAdapter& sim;
    ValueProvider map_target;
    Cylinders cylinders;
    ManifoldPressure map;
};

// An accept that finds nothing.
class NoEngine : public ISystemVisitable
{
public:
    void accept(ISystemVisitor&) override {}
};

} // namespace ZYR::AirframeTest
