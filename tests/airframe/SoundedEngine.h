/*
 * Models an engine for sound tests out of cylinders and a power manager that share one adapter.
 * Power is set through the public hp field, which a lambda provider converts to watts whenever it
 * is asked for its value. A system visitor reaches the two parts only if the object was built with
 * them, while update() runs them either way.
 */
#pragma once
#include "engine/EngineConfiguration.h"
#include "helpers/Helpers.h"
#include "core/LambdaValueProvider.h"
#include "engine/Cylinders.h"
#include "engine/PowerManager.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace AirframeSoundTest {

using namespace ZYR;

constexpr float RATED_HP = 100.0f;

// An engine model with only the two parts its sounds read; its power is set in hp.
class SoundedEngine : public EngineConfiguration
{
public:
    SoundedEngine(ISimAdapter& adapter, const FuelSelector& selector, bool with_parts)
        : EngineConfiguration(adapter, selector, 0, 0, 0)
        , cylinders(0, adapter, 2700, 1000, false)
        , power(adapter, cylinders, 0, RATED_HP)
        , best_power([this] { return Helpers::hp_to_watts(hp); })
        , with_parts(with_parts)
    {
        power.add_best_power_value_provider(best_power);
        power.set_limit_low_rpm_power(false);
    }
    void on_enable() override {}
    void on_disable() override {}
    bool is_running() const override { return cylinders.is_running(); }
    void set_preheater(const EnginePreHeater&) const override {}
    void set_winterization_kit(const WinterizationKit&) const override {}
    void register_messenger(IMessageQueue&) override {}
    void accept(ISystemVisitor& visitor) override
    {
        EngineConfiguration::accept(visitor);
        if (with_parts) {
            cylinders.accept(visitor);
            power.accept(visitor);
        }
    }
    void update(float dt) override
    {
        // The power manager was built on these cylinders, so they are brought up to date before
        // it.
        cylinders.update(dt);
        power.update(dt);
    }

    // Must stay declared before power, whose constructor is handed this member and needs it
    // already built.
    Cylinders cylinders;
    PowerManager power;
    float hp = 0.0f;

private:
    LambdaValueProvider best_power;
    bool with_parts;
};

} // namespace AirframeSoundTest
