/*
 * Supplies a minimal aircraft whose behaviour a test steers through public fields and whose hooks
 * leave a trace. Most overrides run the base class first and then do their own part, either noting
 * the call or passing it on to the single system. That system exists only once create_systems has
 * run, so each forwarding method checks for it.
 */
#pragma once
#include <memory>
#include <string>

#include "aircraft/AircraftConfiguration.h"
#include "core/system/GenericSystem.h"
#include "core/ISystemVisitor.h"
#include "host/Color.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardSection.h"

namespace ZYR::Testing {

// A small aircraft definition for the tests: one wearing part, a two-section
// kneeboard, and a record of what the base called.
class TestAircraft : public AircraftConfiguration
{
public:
    explicit TestAircraft(ISimAdapter& adapter, const char* friendly_id = "test_aircraft")
        : AircraftConfiguration(adapter, "Test Aircraft", friendly_id)
    {
        // Inside this constructor the call reaches this class's own override, so a new aircraft
        // starts with "SN-1".
        refresh_serial_number();
        ++live;
    }
    ~TestAircraft() override { --live; }

    // How many exist now: a created configuration must not leak.
    static inline int live = 0;

    void on_enable() override
    {
        AircraftConfiguration::on_enable();
        calls += "on_enable;";
    }
    void on_disable() override
    {
        AircraftConfiguration::on_disable();
        calls += "on_disable;";
    }
    void save_state(IDataReceiver& receiver) const override
    {
        AircraftConfiguration::save_state(receiver);
        if (part) {
            part->save_state(receiver);
        }
    }
    void load_state(const IDataProvider& provider) override
    {
        AircraftConfiguration::load_state(provider);
        if (part) {
            part->load_state(provider);
        }
    }
    void accept(ISystemVisitor& visitor) override
    {
        AircraftConfiguration::accept(visitor);
        if (part) {
            part->accept(visitor);
        }
    }
    void update(float dt) override
    {
        AircraftConfiguration::update(dt);
        ++updates;
        if (part) {
            part->update(dt);
        }
    }
    void refresh_serial_number() override
    {
        AircraftConfiguration::refresh_serial_number();
        // Counts up per object, so each refresh gives a different number: "SN-1", then "SN-2".
        set_serial_number(("SN-" + std::to_string(++serials)).c_str());
    }
    bool is_system_supported(char* reason) const override
    {
        // The base's answer is discarded; only what it may write to the reason remains.
        AircraftConfiguration::is_system_supported(reason);
        // A reason text wins over the supported flag: with one set, the answer is false even if
        // supported is true.
        if (!unsupported_reason.empty()) {
            // The copy brings no ending zero, hence the next line. The caller's buffer must hold
            // the text plus one character.
            std::copy(unsupported_reason.begin(), unsupported_reason.end(), reason);
            reason[unsupported_reason.size()] = '\0';
            return false;
        }
        return supported;
    }
    bool is_system_installable() const override { return installable; }

    bool supported = true;
    std::string unsupported_reason;
    bool installable = true;
    std::unique_ptr<GenericSystem> part;
    // Names in the order noted. Hooks the base runs inside on_enable come before "on_enable;",
    // which is added after the base returns.
    std::string calls;
    int updates = 0;
    int serials = 0;

protected:
    void create_systems() override
    {
        calls += "create_systems;";
        // A repeated call replaces the earlier part and its state.
        part = std::make_unique<GenericSystem>(get_sim_adapter(), "Test part", "testpart");
    }
    void setup_kneeboard(Kneeboard& kneeboard) override
    {
        calls += "setup_kneeboard;";
        // Three pages here and two below, so tests can tell the sections apart by page count.
        KneeboardSection* normal = kneeboard.add_section("Normal", Color::paperwhite);
        for (int page = 0; page < 3; ++page) {
            normal->add_page();
        }
        KneeboardSection* emergency = kneeboard.add_section("Emergency", Color::paperwhite);
        for (int page = 0; page < 2; ++page) {
            emergency->add_page();
        }
    }
    void setup_towing(Towing&) override { calls += "setup_towing;"; }
    void setup_walkaround(WalkAround&) override { calls += "setup_walkaround;"; }
    void setup_weightandbalance(WeightAndBalance&) override { calls += "setup_weightandbalance;"; }
    void register_messengers(MessageQueue&) override { calls += "register_messengers;"; }
};

} // namespace ZYR::Testing
