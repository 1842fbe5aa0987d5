#pragma once

#include <memory>

#include "core/Configuration.h"
#include "core/IRunnable.h"

namespace ZYR {

class EngineDescription;
class EnginePreHeater;
class FuelSelector;
class IMessageQueue;
class System;
class WinterizationKit;

// The base of every engine model: the engine's number and position, and the
// engine-level description that is always saved, loaded, visited and updated
// with the model. Models call the base's versions from their own.
class EngineConfiguration : public Configuration, public IRunnable
{
public:
    // The engine number is the fuel selector's.
    EngineConfiguration(ISimAdapter& adapter, const FuelSelector& selector, float x, float y, float z);
    ~EngineConfiguration() override;

    const char* get_name() const override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override = 0;
    virtual void set_preheater(const EnginePreHeater& preheater) const = 0;
    virtual void set_winterization_kit(const WinterizationKit& kit) const = 0;
    virtual void register_messenger(IMessageQueue& queue) = 0;
    // Nothing here; models that can start themselves override it.
    virtual void autostart();

    unsigned get_engine_number() const;
    float get_x() const;
    float get_y() const;
    float get_z() const;
    void set_name(const char* name);
    void set_maximum_tbo_h(float hours);
    // Every model names one of its own parts here.
    void set_tbo_reference_system(const System& reference);
    void enable_default_hobbs_dref_update();

private:
    unsigned m_engine_number;
    float m_x;
    float m_y;
    float m_z;
    std::unique_ptr<EngineDescription> m_engine_description;
};

} // namespace ZYR
