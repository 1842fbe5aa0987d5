/*
 * Checks the Titan X engine model against a simulated host, from its engine data file to a
 * complete start, a saved state and its power, fuel flow and temperature figures. Key and value
 * pairs go into a data container, the model is built from it, and frames then move host values,
 * selector and model forward together until a test reads the parts or the shown texts. The fixture
 * plays the host's side by copying the battery switch and the mixture lever. Tests of the start
 * let the script act on the simulated cockpit, while the chart tests force the running flag and a
 * fixed speed, so no start is needed.
 */
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrameOrderNames.h"
#include "TempDir.h"
#include "ModelFixture.h"
#include "VisitOrder.h"
#include "avionics/Battery.h"
#include "core/DataContainer.h"
#include "core/FileDataContainer.h"
#include "core/LinearInterpolation.h"
#include "core/SystemExtractor.h"
#include "engine/SparkPlugs.h"
#include "engine/StoichiometricMonitor.h"
#include "engine/WinterizationKit.h"
#include "engine_models/TitanX.h"
#include "engine_models/TitanXEngineData.h"
#include "fuel_oil_prop/OilFilter.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Units.h"

namespace ZYR::EngineTest {
namespace {

using Lycoming::TitanX;
using Lycoming::TitanXEngineData;

// Looks for the text anywhere inside each shown text, so a part of a message is enough. Gives
// false when nothing has been shown yet.
bool saw(const ShownTexts& shown, const std::string& text)
{
    for (const std::string& t : shown.texts)
        if (t.find(text) != std::string::npos)
            return true;
    return false;
}

// The Super Cub around its engine, parked cold and dark, with a charged battery that
// powers the starter and the pump.
class TitanXTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the battery values written below are the ones that stand
        // when a test begins.
        ModelFixture::SetUp();
        // The battery's own item starts at off. It follows the cockpit switch only through frames
        // below, so the model gets no battery power until the script's battery step has been
        // carried out.
        sim.set_array(DataId::cockpit_electrical_battery_array_on, {0});
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {500});
    }
    std::unique_ptr<TitanX> make(const IDataProvider& file)
    {
        return std::make_unique<TitanX>(sim, selector(), battery, file, false, 0.0f, 0.4f, -1.335f);
    }
    // Builds from the shared data member, which is empty unless a test fills it. Filling must come
    // before this call if the values are to count when the model is built.
    std::unique_ptr<TitanX> make() { return make(data); }
    // Values are stored as text, exactly as given, so refusing a bad number is left to whoever
    // reads it. The map holds each key once.
    static void fill(DataContainer& file, const std::map<std::string, std::string>& values)
    {
        for (const auto& value : values)
            file.set_string(value.first.c_str(), value.second.c_str());
    }
    // The aircraft's frames, with what the host does besides turning the engine: its battery
    // switch feeds the battery's own item, and its mixture follows the lever.
    void frames(TitanX& model, float seconds)
    {
        const float dt = 1.0f / 30.0f;
        // Steps at 30 frames a second: 120 seconds is about 3600 frames, and a length of 1/30
        // gives exactly one frame, because t then equals the limit. For other lengths the float
        // sum may be off by a frame, so tests should not count on an exact number.
        for (float t = 0; t < seconds; t += dt) {
            // Copied before the frame, so the battery item already agrees with the switch when the
            // model updates.
            sim.set_value(DataId::cockpit_electrical_battery_array_on, 0,
                          sim.get_int(DataId::cockpit_electrical_battery_on));
            ModelFixture::frames({&model}, dt, dt);
            // Copied after the frame, so a lever the script moved in this frame reaches the
            // engine's mixture before the next one. Without this copy, pulling the lever would
            // never stop the engine.
            sim.set_value(DataId::flightmodel_engine_engn_mixt, 0,
                          sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, 0));
        }
    }
    void enable(TitanX& model)
    {
        ModelFixture::enable({&model});
        // One second of frames lets the parts settle before a test starts the script or takes a
        // first reading.
        frames(model, 1.0f);
    }
    float rpm(TitanX& model) { return part_of<Cylinders>(model).get_rpm(); }
    void hold_running(TitanX& model, int count)
    {
        // The key is set once, but the running flag is written again before each update, so that
        // nothing that clears it in one frame can carry over into the next. A count of 300 gives
        // 10 seconds.
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 0, 3);
        const float dt = 1.0f / 30.0f;
        for (int frame = 0; frame < count; ++frame) {
            sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
            // Goes around frames on purpose: selector, model and clock are stepped directly, so
            // neither the battery item nor the mixture is copied from the cockpit here. The
            // selector is updated before the model and the clock moves last.
            selector().update(dt);
            model.update(dt);
            sim.advance_time(dt);
        }
    }

    // Empty by default, which gives the built-in engine data. As a member it is also the same for
    // each model a test makes with it.
    DataContainer data;
};

TEST_F(TitanXTest, StartsFromColdAndDarkThroughItsScriptAndIdles)
{
    auto model = make();
    enable(*model);
    EXPECT_FALSE(model->is_running());
    model->autostart();
    // A single frame separates the two meanings of running: the model already reports true while
    // the host's engine flag is still 0.
    frames(*model, 1.0f / 30.0f);
    EXPECT_TRUE(model->is_running()) << "running from the script's first step";
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
    frames(*model, 120);
    // The complete list is compared, repeats included. The mixture is first opened for priming
    // with the pump and then closed again before the magnetos and the starter, so a lost, doubled
    // or swapped step shows up here.
    EXPECT_EQ(shown.texts,
              (Texts{"Parking brakes: On", "Fuel Selector: Set", "Avionics: off", "Battery: On", "Beacon: On",
                     "Propeller: High RPM", "Mixture: full rich", "Throttle: open 1 inch", "Electric Fuel Pump: on",
                     "Mixture: closed", "Mixture: closed", "Throttle: open 1 inch", "Magnetos: on", "Magnetos: on",
                     "Starter: engage", "Alternator: on"}));
    EXPECT_TRUE(model->is_running());
    EXPECT_GT(rpm(*model), 700.0f);
    EXPECT_LT(rpm(*model), 1200.0f);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
    const float hp = part_of<PowerManager>(*model).get_current_power_hp();
    EXPECT_GT(hp, 0.0f);
    // The value the model itself provides is its current horsepower, the same number the power
    // manager holds.
    EXPECT_FLOAT_EQ(model->get_valueprovider_value(), hp);
}

// The stand-in host cranks with any power at all, so the battery goes flat once the
// pump has primed: it can no longer turn the starter.
TEST_F(TitanXTest, ABatteryTooFlatToCrankEndsTheStartWithTheFailureText)
{
    auto model = make();
    enable(*model);
    model->autostart();
    // Advances in steps of one second, up to 60, and stops as soon as the magneto text appears.
    // The charge is then removed before the script has gone far beyond that step; a fixed wait
    // could miss the moment.
    for (int second = 0; second < 60 && !saw(shown, "Magnetos: on"); ++second)
        frames(*model, 1.0f);
    // An assert, because the loop also ends on its time limit, and the checks below would then
    // describe some other failure.
    ASSERT_TRUE(saw(shown, "Magnetos: on"));
    sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 0.0);
    frames(*model, 120);
    EXPECT_FALSE(model->is_running());
    // Guards the index below: size is unsigned, so with a single text, 1 - 2 would wrap round to a
    // huge number.
    ASSERT_GE(shown.texts.size(), 2u);
    EXPECT_EQ(shown.texts[shown.texts.size() - 2], "Starter: engage");
    EXPECT_EQ(shown.texts.back(), "The startup attempt failed. Check the status of your engine using the tech report.");
    EXPECT_FALSE(saw(shown, "Alternator: on"));
    EXPECT_FLOAT_EQ(rpm(*model), 0.0f);
}

TEST_F(TitanXTest, TheEngineDataFileGivesNameOilPlugsAndTheGovernorStep)
{
    // One row holds the file's content and what the model must make of it. Keys left out of the
    // file must give the defaults: X320, 2 to 3 USG of oil, 50 and 100 hours, the built-in plugs.
    struct Case {
        std::map<std::string, std::string> file;
        const char* name;
        float min_usg, max_usg, oil_tbo_h, filter_tbo_h;
        std::vector<std::string> plugs;
        bool governor_step;
    };
    const std::vector<std::string> built_in{"Massive", "Fine Wire"};
    // The rows also pin the edges. A rating of 150 has no propeller step but 160 has one, as has
    // the default. Model 3400 gives X340, so only the first three characters are used. Plugs named
    // in the file replace the built-in ones, and the list ends at the first missing index: with 0
    // and 2 given, only number 0 counts.
    const std::vector<Case> cases{
        {{}, "Continental Motors Titan X320", 2, 3, 50, 100, built_in, true},
        {{{"maxhp", "150"}}, "Continental Motors Titan X320", 2, 3, 50, 100, built_in, false},
        {{{"maxhp", "160"}, {"model", "340"}}, "Continental Motors Titan X340", 2, 3, 50, 100, built_in, true},
        {{{"model", "3400"}}, "Continental Motors Titan X340", 2, 3, 50, 100, built_in, true},
        {{{"oilsystem.minusg", "4"},
          {"oilsystem.maxusg", "6"},
          {"oilsystem.oiltboh", "25"},
          {"oilsystem.filtertboh", "75"}},
         "Continental Motors Titan X320",
         4,
         6,
         25,
         75,
         built_in,
         true},
        {{{"sparkplugs[0].name", "Iridium"}, {"sparkplugs[2].name", "After a gap"}},
         "Continental Motors Titan X320",
         2,
         3,
         50,
         100,
         {"Iridium"},
         true},
    };
    for (const Case& c : cases) {
        DataContainer file;
        fill(file, c.file);
        // Each row needs a fresh start. The 150 hp row expects no propeller text but follows a row
        // that shows one, so texts left over from before would make it fail.
        restart();
        auto model = make(file);
        const std::string row = file.to_string();
        EXPECT_STREQ(model->get_name(), c.name) << row;
        OilSystem& oil = part_of<OilSystem>(*model);
        EXPECT_FLOAT_EQ(oil.get_min_quantity_usg(), c.min_usg) << row;
        EXPECT_FLOAT_EQ(oil.get_max_quantity_usg(), c.max_usg) << row;
        EXPECT_DOUBLE_EQ(oil.get_maximum_tbo_h(), c.oil_tbo_h) << row;
        EXPECT_DOUBLE_EQ(oil.get_filter().get_maximum_tbo_h(), c.filter_tbo_h) << row;
        EXPECT_EQ(part_of<SparkPlugs>(*model).get_available_sparkplug_types(), c.plugs) << row;
        enable(*model);
        model->autostart();
        // Twelve seconds only has to cover the early steps. The mixture text comes after the
        // propeller step in the script, so seeing it proves that a missing propeller text means a
        // skipped step and not one still to come.
        frames(*model, 12);
        EXPECT_TRUE(saw(shown, "Mixture: full rich")) << row;
        EXPECT_EQ(saw(shown, "Propeller: High RPM"), c.governor_step) << row;
        model->on_disable();
    }
}

TEST_F(TitanXTest, AnEngineDataValueOutOfRangeKeepsItsDefaultWithOneLineNamingTheKey)
{
    // A number no part can hold is refused by the store as it is read, with its value; a
    // number out of the part's range (or no number, which reads as 0) by the engine data.
    const char* const store = "State value ";
    const char* const part = "Engine data value ";
    // The last field is one of the two pointers above, and it is compared as a pointer further
    // down. A row must therefore use the names store and part, not a literal with the same words.
    struct Case {
        const char* key;
        const char* value;
        const char* refused_by;
    };
    // The limits between the two quantities are strict: a maximum of 2 equals the default minimum
    // and a minimum of 3 equals the default maximum, so both are refused.
    const Case cases[] = {
        {"maxhp", "0", part},
        {"maxhp", "-180", part},
        {"maxhp", "nan", store},
        {"maxhp", "fast", part},
        {"oilsystem.oiltboh", "0", part},
        {"oilsystem.filtertboh", "-100", part},
        {"oilsystem.minusg", "-1", part},
        {"oilsystem.maxusg", "2", part},
        {"oilsystem.maxusg", "inf", store},
        {"oilsystem.minusg", "3", part},
    };
    for (const Case& c : cases) {
        DataContainer file;
        file.set_string(c.key, c.value);
        // Cleared just before the read, so the counts below belong to this row alone.
        logger.clear();
        const TitanXEngineData read(file);
        const std::string row = std::string(c.key) + "=" + c.value;
        // All five values are checked in each row, so a refused key must neither keep its bad
        // value nor disturb the others.
        EXPECT_FLOAT_EQ(read.get_max_hp(), 180) << row;
        EXPECT_FLOAT_EQ(read.get_oil_tbo_h(), 50) << row;
        EXPECT_FLOAT_EQ(read.get_filter_tbo_h(), 100) << row;
        EXPECT_FLOAT_EQ(read.get_min_quantity_usg(), 2) << row;
        EXPECT_FLOAT_EQ(read.get_max_quantity_usg(), 3) << row;
        // For maxhp=0 the expected line begins "Engine data value maxhp=0 must be ", while for
        // maxhp=nan it is "State value maxhp is not a number a part can hold (nan)".
        const std::string line = c.refused_by == store
            ? std::string(store) + c.key + " is not a number a part can hold (" + c.value + ")"
            : std::string(part) + row + " must be ";
        EXPECT_EQ(logger.count(line), 1) << row << "\n" << logger.lines();
        // The sum over both prefixes must be 1, so a value is never reported by the store and by
        // the engine data together.
        EXPECT_EQ(logger.count(store) + logger.count(part), 1) << row << "\n" << logger.lines();
    }

    // A good minimum above the default full quantity: the minimum gives way, not the sump.
    DataContainer file;
    // The maximum is judged first: 4 is not above 5, so it falls back to 3. The minimum of 5 is
    // then compared with that 3 and falls back to 2. This is why the second message names 3 and
    // not 4.
    fill(file, {{"oilsystem.minusg", "5"}, {"oilsystem.maxusg", "4"}});
    logger.clear();
    const TitanXEngineData read(file);
    EXPECT_FLOAT_EQ(read.get_min_quantity_usg(), 2);
    EXPECT_FLOAT_EQ(read.get_max_quantity_usg(), 3);
    EXPECT_EQ(logger.count("oilsystem.maxusg=4 must be above oilsystem.minusg"), 1) << logger.lines();
    EXPECT_EQ(logger.count("oilsystem.minusg=5 must be below oilsystem.maxusg=3"), 1) << logger.lines();
}

TEST_F(TitanXTest, ABrokenRatingStillGivesARunningEngineAndNoNaN)
{
    // Filled before make, since the model is built from data. All three zeros are out of range, so
    // the engine has to start on the defaults. A zero that slipped through could end up as a
    // divisor, which is what the finite checks look for.
    fill(data, {{"maxhp", "0"}, {"oilsystem.oiltboh", "0"}, {"oilsystem.maxusg", "0"}});
    auto model = make();
    enable(*model);
    model->autostart();
    frames(*model, 120);
    EXPECT_TRUE(saw(shown, "Alternator: on"));
    EXPECT_GT(rpm(*model), 700.0f);
    EXPECT_TRUE(std::isfinite(sim.get_float(DataId::flightmodel_engine_engn_ff, 0)));
    EXPECT_TRUE(std::isfinite(sim.get_float(DataId::flightmodel_engine_engn_trq, 0)));
    EXPECT_TRUE(std::isfinite(part_of<OilSystem>(*model).get_quantity_usg()));
}

TEST_F(TitanXTest, AMissingEngineDataFileIsLoggedAndLeavesTheDefaults)
{
    FileDataContainer file;
    EXPECT_FALSE(TitanXEngineData::load("/nonexistent/plugins/ZYR/data/x320.cfg", file));
    EXPECT_TRUE(logger.contains("Cannot read the engine data file /nonexistent/plugins/ZYR/data/x320.cfg"));
    EXPECT_EQ(file.size(), 0u);
    // The temporary model lives until the end of the statement, so the name is still valid while
    // it is compared.
    EXPECT_STREQ(make(file)->get_name(), "Continental Motors Titan X320");
}

// The model is a text, whatever number it begins with.
TEST_F(TitanXTest, TheModelIsReadFromTheFileAsWritten)
{
    ZYRTest::TempDir dir;
    const std::string path = dir.path() + "/x320.cfg";
    std::FILE* out = std::fopen(path.c_str(), "w");
    // Must end the test here, as writing to a null stream is undefined.
    ASSERT_NE(out, nullptr);
    // Inf would read as infinity if it were taken for a number. The file is closed before loading,
    // so the text has left the buffer.
    std::fputs("maxhp=180\nmodel=Inf\n", out);
    std::fclose(out);
    FileDataContainer file;
    ASSERT_TRUE(TitanXEngineData::load(path.c_str(), file));
    EXPECT_STREQ(make(file)->get_name(), "Continental Motors Titan XInf");
}

TEST_F(TitanXTest, VisitsTheEngineDescriptionThenItsPartsInOrder)
{
    auto model = make();
    ZYRTest::VisitOrder order;
    // The visitor collects one name for each part the model presents, and the comparison covers
    // both the set of parts and their order.
    model->accept(order);
    EXPECT_EQ(order.names,
              (std::vector<std::string>{"EngineDescription",
                                        "Cylinders",
                                        "OilSystem",
                                        "Propeller",
                                        "MixtureHandle",
                                        "FuelPump",
                                        "FuelSystem",
                                        "FuelFilter",
                                        "ThrottleSystem",
                                        "IHarmonicsProvider",
                                        "NacellesCover",
                                        "PropellerAnimation",
                                        "StartingBehavior",
                                        "PrimingBehavior",
                                        "StoichiometricMonitor",
                                        "SparkPlugs",
                                        "Starter",
                                        "PowerManager",
                                        "FuelFlow",
                                        "Egt",
                                        "FuelFlowSpreadsContainer",
                                        "MultipleExhausts",
                                        "ManifoldPressure"}));
}

// The power curves run twice: before the mixture chain and after the power manager.
TEST_F(TitanXTest, EachFrameStepsItsPartsInOrder)
{
    auto model = make();
    // EngineLeanOfPeakTip also stands here twice in a row. Both entries are part of the expected
    // order and must not be merged.
    EXPECT_EQ(frame_order_names(model->get_frame_order()),
              (PartNames{"OilSystem",
                         "Starter",
                         "StarterLinearSpeedUpdater",
                         "Propeller",
                         "MultiAltitudePowerProvider",
                         "MixtureHandle",
                         "FuelPump",
                         "FuelSystem",
                         "FuelFilter",
                         "Cylinders",
                         "ThrottleSystem",
                         "Throttle",
                         "VibrationModel",
                         "NacellesCover",
                         "PropellerAnimation",
                         "StoichiometricMonitor",
                         "SparkPlugs",
                         "BackfireSounds",
                         "StartupSounds",
                         "EngineCoolingSounds",
                         "MultipleExhausts",
                         "PassivePropGovernor",
                         "CHTAlgorithm",
                         "PowerManager",
                         "MultiAltitudePowerProvider",
                         "Combustion",
                         "FuelFlow",
                         "FuelFlowSpreadsContainer",
                         "ManifoldPressure",
                         "Egt",
                         "EngineCrankValueFuelBoost",
                         "PumpValueFuelBoost",
                         "LopPowerRatioProvider",
                         "EngineMonitor",
                         "IgnitionKeys",
                         "PrimingBehavior",
                         "StartingBehavior",
                         "CombustionStartBehavior",
                         "EngineLowOilPressFailure",
                         "OilSystemHighPressFailure",
                         "TimeDamage",
                         "EngineRpmLowCHTTip",
                         "EngineHighCHTTip",
                         "EngineLeanOfPeakTip",
                         "EngineLeanOfPeakTip",
                         "BendixAutostartConfiguration"}));
}

TEST_F(TitanXTest, StateSavedAfterARunLoadsBackUnchanged)
{
    // The return type is spelled out so that the pointer to a TitanX converts to the base pointer.
    expect_state_round_trip([this]() -> std::unique_ptr<EngineConfiguration> { return make(); },
                            [this](EngineConfiguration& used) {
                                // The cast holds because the factory above makes nothing but
                                // TitanX models.
                                TitanX& model = static_cast<TitanX&>(used);
                                enable(model);
                                model.autostart();
                                frames(model, 90);
                                // The pilot pulls the mixture; the state is saved with the engine at rest.
                                sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 0, 0.0);
                                // The lever reaches the engine through the copy in frames, and 30
                                // seconds give it time to run down to a stop.
                                frames(model, 30);
                                // A failing assert leaves only this callback, so the helper would
                                // still carry on with its comparison.
                                ASSERT_FLOAT_EQ(rpm(model), 0.0f);
                            });
}

TEST_F(TitanXTest, TheWinterizationKitRaisesTheTargetHeadTemperatureBy40F)
{
    auto model = make();
    WinterizationKit kit(sim, 1.0f);
    model->set_winterization_kit(kit);
    enable(*model);
    Cylinders& cylinders = part_of<Cylinders>(*model);
    // Taken by value while the kit is still off, because the target changes once the kit is
    // enabled.
    const float without = cylinders.get_chts_f().front().target_cht_f;
    kit.enable(true);
    // A few frames are enough for the target to move, and too few for other changes to use up the
    // 0.5 F tolerance.
    frames(*model, 0.1f);
    EXPECT_NEAR(cylinders.get_chts_f().front().target_cht_f - without, 40.0f, 0.5f);
}

// The host holds the engine running at a fixed speed and throttle (no rotation, magnetos on):
// what the rating alone changes in the model's power and fuel flow, and what the host
// version changes in the head temperatures.
TEST_F(TitanXTest, TheRatingScalesThePowerChartsAndPicksTheFuelFlowCurve)
{
    struct Reading {
        float map_ratio;
        float best_hp;
        float ff_kgs;
    };
    // Builds a new model for each rating and returns plain numbers, so nothing refers to the model
    // after it is gone. Throttle, speed and running time are equal in all calls, which leaves the
    // rating as the only difference.
    const auto read_at = [this](const char* max_hp, float throttle) {
        DataContainer file;
        file.set_string("maxhp", max_hp);
        auto model = make(file);
        model->on_enable();
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, throttle);
        set_rpm(2400);
        // The propeller speed is a separate host value in radians per second and has to agree with
        // the engine speed set above.
        sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0, Helpers::rpm_to_rads(2400));
        hold_running(*model, 300);
        const Reading reading{part_of<ManifoldPressure>(*model).get_ratioprovider_value(),
                              part_of<PowerManager>(*model).get_current_best_power_hp(),
                              part_of<FuelFlow>(*model).get_ff_kg_s()};
        model->on_disable();
        return reading;
    };
    // Base fuel flow, USG/h, over the MAP ratio: below 180 hp three points, from 180 up four.
    const LinearInterpolation below_180({{0, 0}, {0.3333f, 2.7f}, {1, 15}});
    const LinearInterpolation from_180({{0, 0}, {0.3333f, 2.7f}, {0.8555f, 13.4f}, {1, 15.5f}});
    for (float throttle : {0.5f, 0.8f}) {
        const Reading hp150 = read_at("150", throttle);
        const Reading hp160 = read_at("160", throttle);
        const Reading hp180 = read_at("180", throttle);
        const Reading hp200 = read_at("200", throttle);
        const float r = hp150.map_ratio;
        // Both curves are the same up to 0.3333, where their ratio would be 1 and the comparison
        // would show nothing.
        ASSERT_GT(r, 0.3333f) << throttle;
        for (const Reading& other : {hp160, hp180, hp200})
            ASSERT_FLOAT_EQ(other.map_ratio, r) << throttle;
        EXPECT_FLOAT_EQ(hp160.ff_kgs, hp150.ff_kgs) << throttle;
        EXPECT_FLOAT_EQ(hp200.ff_kgs, hp180.ff_kgs) << throttle;
        // Comparing ratios cancels the unit conversion and shared factors. At a MAP ratio of 0.6
        // the curves give about 7.62 and 8.16 USG/h, so the flow at 180 hp would be about 1.07
        // times that at 150.
        EXPECT_NEAR(hp180.ff_kgs / hp150.ff_kgs, from_180.get_y_value(r) / below_180.get_y_value(r), 1e-4) << throttle;
        // Every chart point but the unscaled (8.5, 2.5) grows with the rating.
        EXPECT_GT(hp150.best_hp, 0.0f);
        // Differences are used because the one unscaled point keeps power from being proportional
        // to the rating, though it stays linear. If 10 hp of rating added 4 hp, then 20 would add
        // 8, and half of that is 4 again. The next check compares the slope per horsepower over 30
        // and over 20.
        EXPECT_NEAR(hp160.best_hp - hp150.best_hp, (hp200.best_hp - hp180.best_hp) / 2, 0.01f) << throttle;
        EXPECT_NEAR((hp180.best_hp - hp150.best_hp) / 30, (hp200.best_hp - hp180.best_hp) / 20, 0.001f) << throttle;
    }
}

TEST_F(TitanXTest, HeadTemperatureLimitsFollowTheHostVersion)
{
    const auto target_at = [this](int version) {
        // Set before the model is built, so the version holds for its construction as well as for
        // its updates.
        sim.set_sim_version(version);
        auto model = make();
        model->on_enable();
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
        set_rpm(2700);
        sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0, Helpers::rpm_to_rads(2700));
        hold_running(*model, 300);
        const float target = part_of<Cylinders>(*model).get_chts_f().front().target_cht_f;
        const float power = part_of<PowerManager>(*model).get_current_power_ratio();
        model->on_disable();
        return std::make_pair(target, power);
    };
    const auto older = target_at(11300);
    const auto newer = target_at(11350);
    // The expected gap shrinks with the power ratio, so too little power would leave almost
    // nothing to measure. The two ratios must also agree, or the gap would partly come from power
    // instead of the version.
    ASSERT_GT(older.second, 0.3f);
    EXPECT_NEAR(older.second, newer.second, 1e-3f);
    // The rise at full power is 425 F before 11.35 and 390 F from it, on the same low limit.
    EXPECT_GT(older.first - newer.first, 35.0f * older.second * 0.8f);
    // The 35 F is 425 minus 390, scaled by power. At a ratio of 0.8 about 28 F is expected, and
    // anything between 22.4 and 36.4 passes.
    EXPECT_LT(older.first - newer.first, 35.0f * older.second * 1.3f);
}

} // namespace
} // namespace ZYR::EngineTest
