/*
 * Checks the line of engine readings that EngineMonitor shows to the pilot: its fields and order,
 * what brings it up, how long it stays and in which units. A small engine gathers the parts, and
 * the monitor finds them by visiting it. The tests change a control in the host, call update, then
 * read the text through get_message. Expected text is mostly built from the same parts' getters,
 * so the tests check formatting and choice of fields rather than the physics. A new monitor shows
 * its line on its first frame if power is high enough.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "EngineStub.h"
#include "MixtureFixture.h"
#include "core/GeneralSettings.h"
#include "engine/Carburettor.h"
#include "engine/Cylinders.h"
#include "engine/EngineConfiguration.h"
#include "engine/EngineMonitor.h"
#include "engine/FuelFlow.h"
#include "engine/ManifoldPressure.h"
#include "engine/MixtureHandle.h"
#include "engine/ThrottleSystem.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "helpers/Helpers.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// The parts the monitor reads; the carburettor only where the test adds it.
class MonitoredEngine : public ZYRTest::EngineStub
{
public:
    // The stub base is built first, so get_engine_number can be used for the members. Power and
    // EGT are references to the fixture's objects and must outlive this engine.
    MonitoredEngine(ISimAdapter& adapter, const FuelSelector& selector, PowerManager& power, Egt& egt)
        : EngineStub(adapter, selector)
        , cylinders(get_engine_number(), adapter, 2700, 1000, false)
        , mixture(get_engine_number(), adapter)
        , throttle(adapter, get_engine_number())
        , map(adapter, map_source, cylinders, 29, get_engine_number())
        , oil(get_engine_number(), adapter, 20.0f, 100.0f)
        , fuel_flow(adapter, base_flow, gate, get_engine_number())
        , power(power)
        , egt(egt)
    {
        for (ISystemVisitable* part : std::initializer_list<ISystemVisitable*>{&cylinders, &mixture, &throttle, &map,
                                                                               &oil, &fuel_flow, &power, &egt}) {
            add_part(*part);
        }
    }
    bool is_running() const override { return cylinders.is_running(); }
    // The carburettor and governor are visited directly instead of being added as parts, so a test
    // can put them in or take them out after construction.
    void accept(ISystemVisitor& visitor) override
    {
        EngineStub::accept(visitor);
        if (carburettor) {
            carburettor->accept(visitor);
        }
        if (governor) {
            governor->accept(visitor);
        }
    }
    void update(float) override {}

    // Members are built in this order: map needs map_source and cylinders, and fuel_flow needs
    // base_flow and gate, so those have to stay declared ahead of them.
    ValueProvider map_source{25.0f};
    ValueProvider base_flow{0.01f};
    RatioProvider gate;
    Cylinders cylinders;
    MixtureHandle mixture;
    ThrottleSystem throttle;
    ManifoldPressure map;
    OilSystem oil;
    FuelFlow fuel_flow;
    PowerManager& power;
    Egt& egt;
    std::unique_ptr<Carburettor> carburettor;
    std::unique_ptr<PropGovernor> governor;
};

class EngineMonitorTest : public MixtureFixture
{
protected:
    void SetUp() override
    {
        MixtureFixture::SetUp();
        GeneralSettings::get_instance()->set_setting(SettingsId::engine_monitor_on, true);
        engine.reset(new MonitoredEngine(sim, selector, power, egt));
        // Rpm is set before the warm-up so that the cylinders see a turning engine in both
        // updates.
        set_rpm(2400.0f);
        warm_up(engine->cylinders);
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.5);
        sim.set_array(DataId::flightmodel_engine_engn_mixt, {1, 1});
    }
    void set_power_ratio(float ratio)
    {
        // The ratio is taken of 180 hp, at 745.7 W each: 0.3 gives 54 hp or about 40268 W. The
        // update makes the new ratio readable.
        best_w.set_value(ratio * 180.0f * 745.7f);
        power.update(0.1f);
    }
    std::string line(EngineMonitor& monitor)
    {
        char buffer[IMessenger::BUFFER_SIZE] = "";
        return monitor.get_message(buffer) > 0 ? buffer : "";
    }
    // Advances the monitor before reading; line alone reads without moving time on.
    std::string shown(EngineMonitor& monitor, float dt = 0.1f)
    {
        monitor.update(dt);
        return line(monitor);
    }
    static std::string printed(const char* format, float value)
    {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }

    // The engine is built with this selector, so the selector is declared first and destroyed
    // last.
    FuelSelector selector{sim, 0};
    std::unique_ptr<MonitoredEngine> engine;
};

} // namespace

TEST_F(EngineMonitorTest, LineListsTheReadingsInOrderForTenSecondsAfterAControlMoves)
{
    EngineMonitor monitor(*engine);
    EXPECT_EQ(monitor.get_message_type(), 0);
    const std::string text = shown(monitor);
    const std::string expected = printed("MAP: %.1f inHg | ", engine->map.get_map()) +
        printed("RPM: %.0f | ", engine->cylinders.get_rpm()) +
        printed("FF: %.0f Lbs/Hr | ", engine->fuel_flow.get_ff_kg_s() * 3600 * 2.2f) +
        printed("CHT: %.0f\xc2\xb0"
                "F | ",
                engine->cylinders.get_cht_f()) +
        printed("Oil: %.0f\xc2\xb0"
                "F | ",
                engine->oil.get_temp_f()) +
        printed("Power: %.0f%%", power.get_current_power_ratio() * 100.0f);
    EXPECT_EQ(text, expected) << "the first frame above a quarter of the power counts as a change; no EGT yet";

    // These frames add 9.8 s, so the line is still up, and the next 0.2 s ends its ten seconds.
    for (int frame = 0; frame < 98; ++frame) {
        monitor.update(0.1f);
    }
    EXPECT_NE(line(monitor), "");
    EXPECT_EQ(shown(monitor, 0.2f), "") << "ten seconds later";
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.6);
    EXPECT_NE(shown(monitor), "") << "the throttle moved";

    GeneralSettings::get_instance()->set_setting(SettingsId::engine_monitor_on, false);
    EXPECT_EQ(shown(monitor), "") << "setting off";
}

TEST_F(EngineMonitorTest, OnlyAMoveAbovePowerOrACarbHeatChangeAboveIdleBringsItUp)
{
    struct Case {
        float power_ratio;
        bool shown;
    };
    for (const Case& c : {Case{0.2f, false}, Case{0.3f, true}}) {
        set_power_ratio(c.power_ratio);
        EngineMonitor monitor(*engine);
        monitor.update(0.1f);
        // Lets a line raised by the first frame run out, so that only the throttle move below can
        // bring one up.
        monitor.update(11.0f);
        // The value has to differ from what the previous case left in the host: 0.5 to 0.8 first,
        // then 0.8 to 0.7.
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, c.shown ? 0.7 : 0.8);
        EXPECT_EQ(!shown(monitor).empty(), c.shown) << c.power_ratio;
    }

    // The loop leaves the power ratio at 0.3, above the quarter that a lever move needs to count.
    engine->governor.reset(new PropGovernor(sim, engine->oil, 0, 2700));
    EngineMonitor governed(*engine);
    governed.update(0.1f);
    EXPECT_EQ(shown(governed, 11.0f), "");
    sim.set_value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 0, 230.0);
    EXPECT_NE(shown(governed), "") << "the propeller lever moved";
    engine->governor.reset();

    // At a ratio of 0.1 a lever move would not raise the line, so what appears below is due to the
    // carburettor heat. That depends on rpm instead, still 2400 here.
    set_power_ratio(0.1f);
    EngineMonitor monitor(*engine);
    EXPECT_EQ(shown(monitor).find("Carb Heat"), std::string::npos) << "no carburettor, no field";
    engine->carburettor.reset(new Carburettor(sim, engine->cylinders, engine->throttle));
    monitor.update(11.0f);
    EXPECT_EQ(line(monitor), "") << "its first visit sets the reference";
    sim.set_value(DataId::flightmodel_engine_engn_heat, 0, 0.5);
    // A partial setting is printed as a percentage, while the two ends become ON and OFF.
    EXPECT_NE(shown(monitor).find(" | Carb Heat: 50%"), std::string::npos);
    sim.set_value(DataId::flightmodel_engine_engn_heat, 0, 1.0);
    EXPECT_NE(shown(monitor).find(" | Carb Heat: ON"), std::string::npos);
    sim.set_value(DataId::flightmodel_engine_engn_heat, 0, 0.0);
    EXPECT_NE(shown(monitor).find(" | Carb Heat: OFF"), std::string::npos);

    set_rpm(900.0f);
    warm_up(engine->cylinders);
    sim.set_value(DataId::flightmodel_engine_engn_heat, 0, 0.5);
    // The OFF line is far from ten seconds old, so the empty text shows that idling also takes
    // down a line already up.
    EXPECT_EQ(shown(monitor), "") << "idle at 900 rpm";
}

TEST_F(EngineMonitorTest, ExhaustFieldTellsTheDistanceFromPeak)
{
    struct Case {
        float pph_from_ideal;
        const char* note;
    };
    // The four flows cover rich, peak, lean and a point so far lean that the field carries no note
    // at all.
    for (const Case& c :
         {Case{8.0f, "rich of peak"}, Case{2.0f, "(peak)"}, Case{-10.0f, "lean of peak"}, Case{-30.0f, nullptr}}) {
        kit.data = {{1, Helpers::pph_to_kgs(c.pph_from_ideal)}};
        run(3);
        const float egt_f = egt.get_reference_egt_f();
        const float diff_f = egt.get_reference_diff_from_peak_f();
        ASSERT_GT(egt_f, 752.0f);
        EngineMonitor monitor(*engine);
        const std::string text = shown(monitor);
        std::string field = printed("EGT: %.0f\xc2\xb0"
                                    "F ",
                                    egt_f);
        // Without a note the field still ends in its own space, so two spaces stand before the
        // bar.
        if (c.note == nullptr) {
            EXPECT_NE(text.find(field + " | Power"), std::string::npos) << text;
            continue;
        }
        // Comparing as std::string checks the characters; comparing the pointers would not. At
        // peak the number is left out. Otherwise it keeps its sign, so a lean distance prints with
        // a minus.
        if (std::string(c.note) != "(peak)") {
            field += printed("(%.0f\xc2\xb0"
                             "F ",
                             diff_f) +
                c.note + ") ";
        } else {
            field += "(peak) ";
        }
        EXPECT_NE(text.find(printed("Oil: %.0f\xc2\xb0"
                                    "F | ",
                                    engine->oil.get_temp_f()) +
                            field + " | Power"),
                  std::string::npos)
            << text;
    }

    kit.data = {{1, Helpers::pph_to_kgs(8.0f)}};
    run(3);
    EngineMonitor celsius(*engine);
    celsius.set_use_deg_c(true);
    // A temperature difference must not take the 32 degree offset, and subtracting two converted
    // values cancels it. A distance of 100 deg F becomes 55.6 deg C; converting 100 directly would
    // give 37.8.
    const float diff_c =
        Helpers::degf_to_degc(20000.0f + egt.get_reference_diff_from_peak_f()) - Helpers::degf_to_degc(20000.0f);
    const std::string text = shown(celsius);
    EXPECT_NE(text.find(printed("EGT: %.0f\xc2\xb0"
                                "C ",
                                Helpers::degf_to_degc(egt.get_reference_egt_f())) +
                        printed("(%.0f\xc2\xb0"
                                "C rich of peak) ",
                                diff_c)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(printed("CHT: %.0f\xc2\xb0"
                                "C | ",
                                engine->cylinders.get_cht_c())),
              std::string::npos);
    EXPECT_NE(text.find(printed("Oil: %.0f\xc2\xb0"
                                "C | ",
                                engine->oil.get_temp_c())),
              std::string::npos);
}

TEST_F(EngineMonitorTest, TwinLinesStartWithTheEngineAndTheFlowTakesItsUnit)
{
    // Engine index 1 is shown to the pilot as Engine 2. It has its own cylinders and flow but
    // shares the fixture's power and EGT.
    FuelSelector second_selector(sim, 1);
    MonitoredEngine second(sim, second_selector, power, egt);
    set_rpm(2400.0f, 1);
    warm_up(second.cylinders);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 1, 0.5);
    const float ff = second.fuel_flow.get_ff_kg_s();
    struct Case {
        EngineMonitor::FFUnit unit;
        std::string field;
    };
    // Mass becomes volume at 0.72 kg per litre and 3.78 litres per gallon: 0.01 kg/s is 36 kg/h,
    // 50 litres or 13.2 gallons.
    for (const Case& c : {Case{EngineMonitor::USG_PER_HOUR, printed("FF: %.1f USG/Hr | ", ff * 3600 / 0.72f / 3.78f)},
                          Case{EngineMonitor::LITRES_PER_HOUR, printed("FF: %.0f Lts/Hr | ", ff * 3600 / 0.72f)}}) {
        // A new monitor for each unit shows its text on the first frame, with no control to move.
        EngineMonitor monitor(second);
        monitor.set_is_single_engine(false);
        monitor.set_ff_unit(c.unit);
        const std::string text = shown(monitor);
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(text.rfind("Engine 2 | MAP: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.field), std::string::npos) << text;
    }
}
