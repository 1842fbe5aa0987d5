#pragma once

#include "EngineStub.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/OilSystem.h"

namespace ZYR::AvionicsTest {

// Built before the engine configuration, which keeps a reference to its selector.
struct SelectorHolder {
    SelectorHolder(ISimAdapter& adapter, unsigned engine)
        : selector(adapter, engine)
    {
    }
    FuelSelector selector;
};

// An engine model with only its oil system.
class OilEngine : private SelectorHolder, public ZYRTest::EngineStub
{
public:
    OilEngine(ISimAdapter& adapter, unsigned engine)
        : SelectorHolder(adapter, engine)
        , EngineStub(adapter, selector)
        , oil(engine, adapter, 20.0f, 80.0f)
    {
        add_part(oil);
    }
    OilSystem oil;
};

} // namespace ZYR::AvionicsTest
