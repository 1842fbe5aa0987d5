/*
 * Lets a test hang chosen parts on an engine and walk them with a visitor: parts given to add_part
 * are visited in the order they were added, after whatever the base class visits.
 */
#pragma once

#include <vector>

#include "core/ISystemVisitor.h"
#include "core/ISystemVisitable.h"
#include "engine/EngineConfiguration.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace ZYRTest {

// An engine model with no behaviour of its own: it visits the parts a test gives it.
class EngineStub : public ZYR::EngineConfiguration
{
public:
    EngineStub(ZYR::ISimAdapter& adapter, const ZYR::FuelSelector& selector)
        : EngineConfiguration(adapter, selector, 0.0f, 0.0f, 0.0f)
    {
    }
    // Keeps only the address, so the part must outlive every later accept call; a part added twice
    // is visited twice.
    void add_part(ZYR::ISystemVisitable& part) { mParts.push_back(&part); }
    void accept(ZYR::ISystemVisitor& visitor) override
    {
        EngineConfiguration::accept(visitor);
        for (ZYR::ISystemVisitable* part : mParts) {
            part->accept(visitor);
        }
    }
    void on_enable() override {}
    void on_disable() override {}
    bool is_running() const override { return false; }
    void set_preheater(const ZYR::EnginePreHeater&) const override {}
    void set_winterization_kit(const ZYR::WinterizationKit&) const override {}
    void register_messenger(ZYR::IMessageQueue&) override {}

private:
    std::vector<ZYR::ISystemVisitable*> mParts;
};

} // namespace ZYRTest
