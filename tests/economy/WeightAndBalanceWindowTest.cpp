/*
 * Tests the mass and balance window and its envelope chart, with a fake simulator behind them.
 * Weights edited in the window go straight into the model; apply() requires an aircraft standing
 * with its engines off, books the fuel with the bank and writes the simulator, while a close
 * without it returns to the loading the window opened with. What the user sees is read from
 * recorded graphics calls, so a frame must be drawn after a change. The second half tests the
 * chart alone, over separate take-off and landing models.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "../host/ReferenceImage.h"
#include "../ui/UiFixture.h"
#include "FakeSimAdapter.h"
#include "FileTestSupport.h"
#include "SettingsFolder.h"
#include "TempDir.h"
#include "TestAircraft.h"
#include "TextLayoutCheck.h"
#include "core/IActivationController.h"
#include "core/IRewardDataProvider.h"
#include "core/SettingsId.h"
#include "economy/CGEnvelopeControl.h"
#include "economy/EconomySystem.h"
#include "economy/IBank.h"
#include "economy/IMenuOwner.h"
#include "economy/WeightAndBalanceMenuAction.h"
#include "helpers/Units.h"
#include "host/INavDataAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {
namespace {

// Stations and envelopes that were given this rule count for the model only while on is true;
// flipping it takes effect when the model next asks.
struct Rule : IActivationController {
    bool on = true;
    bool is_active() const override { return on; }
};

// Names the same aircraft as current and pending, and has no setup adapter. The economy stays null
// until use_standalone_economy() sets it, so tests that skip that call run without a bank.
struct Owner : IMenuOwner {
    AircraftConfiguration* get_configuration() const override { return configuration; }
    AircraftConfiguration* get_pending_configuration() const override { return configuration; }
    ISetupAdapter* get_setup_adapter() const override { return nullptr; }
    EconomySystem* get_economy_system() const override { return economy; }
    std::shared_ptr<Menu::HostEntries> get_menu_entries() const override { return nullptr; }
    AircraftConfiguration* configuration = nullptr;
    EconomySystem* economy = nullptr;
};

struct Airport : INavDataAdapter {
    void get_nearest_airport_icao(char* out) const override { std::strcpy(out, "LFPG"); }
    bool is_valid_airport_icao(char*) const override { return true; }
};

// Flying and landing earn nothing, so the balance in these tests moves through fuel alone. The
// opening balance has to be set before the economy is created.
struct Rewards : IRewardDataProvider {
    float get_bank_account_initial_amount() const override { return balance; }
    float get_flight_hour_max_reward() const override { return 0.0f; }
    float get_landing_max_reward() const override { return 0.0f; }
    float balance = 1000.0f;
};

class WeightAndBalanceWindowTest : public ZYRTest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        sim.set_graphics_adapter(graphics.get());
        sim.set_navdata_adapter(&airport);
        // One engine, stopped, on the ground and not moving: the state in which the window may
        // open. Tests change one of these values to have it refused.
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::flightmodel_position_groundspeed, 0.0);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
        sim.set_value(DataId::aircraft_weight_acf_m_empty, 1000.0);
        sim.set_array(DataId::flightmodel_weight_m_fuel, {50.0, 20.0});
        sim.set_value(DataId::aircraft_overflow_acf_cgz_fwd, -0.5);
        sim.set_value(DataId::aircraft_overflow_acf_cgz_aft, 0.5);
        aircraft = std::make_unique<Testing::TestAircraft>(sim);
        WeightAndBalance& model = wandb();
        model.set_empty_weight_cg(2.0f);
        model.set_fuel_unit(FuelUnit::Kg);
        // The fixture does not delete the stations or the envelope; it keeps their pointers to
        // edit and read the model, and must not use them once the aircraft is gone.
        front = new LoadStation("Front Seats", 2.0f, 200.0f, 2);
        model.add_load_station(*front);
        left = new FuelStation(sim, "Left", 2.5f, 100.0f, 0);
        right = new FuelStation(sim, "Right", 2.5f, 100.0f, 1);
        model.add_fuel_station(*left);
        model.add_fuel_station(*right);
        // Lets a test remove the right tank from the model while a window is open.
        right->add_activation_controller(tank_rule);
        envelope = new CGEnvelope();
        envelope->add_cg_ref(1.5f, 500.0f);
        envelope->add_cg_ref(1.6f, 1500.0f);
        envelope->add_cg_ref(3.0f, 1500.0f);
        envelope->add_cg_ref(3.0f, 500.0f);
        model.add_cg_envelope(*envelope);
        // Set before a window opens, so 80 kg is the value a close without apply() returns to.
        front->set_stowage_weight_kg(0, 80.0f);
        owner.configuration = aircraft.get();
        action = std::make_unique<WeightAndBalanceMenuAction>(owner, sim);
    }
    void release() override
    {
        // The action goes first: its destructor closes an open window, and a close still restores
        // weights in the aircraft's model.
        action.reset();
        economy.reset();
        aircraft.reset();
    }
    WeightAndBalance& wandb() { return aircraft->get_weight_and_balance(); }
    bool shown(const std::string& title)
    {
        for (const auto& window : host().windows()) {
            if (window.title == title && window.visible) {
                return true;
            }
        }
        return false;
    }
    // The strings the window drew in its last frame.
    bool drew(const std::string& text)
    {
        // Draws first, so a change made just before is included. The closing quote in the search
        // makes the whole text match: 9999 is not found in 99990.
        frame();
        for (const auto& line : graphics->starting("string '" + text + "'")) {
            (void)line;
            return true;
        }
        return false;
    }
    void use_standalone_economy(float balance)
    {
        // The price file and the files adapter must be in place before the system is created. A
        // second call replaces the economy under an open window, and the owner's pointer follows
        // at once.
        ZYRTest::write_file(dir.path() + "/fuel_prices.cfg", "LFPG=2.5\n");
        sim.set_files_adapter(&settings_folder);
        rewards.balance = balance;
        economy = EconomySystem::create_standalone(sim, rewards, "test");
        owner.economy = economy.get();
    }

    FakeSimAdapter sim;
    Airport airport;
    ZYRTest::TempDir dir;
    SettingsFolder settings_folder{dir.path()};
    Rewards rewards;
    Owner owner;
    std::unique_ptr<Testing::TestAircraft> aircraft;
    std::unique_ptr<EconomySystem> economy;
    std::unique_ptr<WeightAndBalanceMenuAction> action;
    LoadStation* front = nullptr;
    FuelStation* left = nullptr;
    FuelStation* right = nullptr;
    CGEnvelope* envelope = nullptr;
    Rule tank_rule;
};

TEST_F(WeightAndBalanceWindowTest, TheCommandTogglesTheWindowAndAMovingAircraftIsRefused)
{
    ASSERT_EQ(sim.fire(CommandId::weightandbalance_show, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    frame();
    EXPECT_TRUE(shown("Quorvane - Mass & Balance"));
    EXPECT_EQ(action->get_window()->get_width(), 950u);
    EXPECT_EQ(sim.fire(CommandId::weightandbalance_show, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_HANDLED);
    frame();
    EXPECT_TRUE(shown("Quorvane - Mass & Balance")) << "only the begin phase toggles";
    sim.fire(CommandId::weightandbalance_show, ISimAdapter::COMMAND_BEGIN);
    frame();
    EXPECT_FALSE(shown("Quorvane - Mass & Balance"));

    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    action->execute();
    frame();
    EXPECT_FALSE(shown("Quorvane - Mass & Balance"));
    // The refusal is a box of its own with a shorter title; shown() compares whole titles, so it
    // cannot be mistaken for the window.
    EXPECT_TRUE(shown("Mass & Balance"));
    EXPECT_TRUE(drew("You can use the Mass & Balance tool only when the airplane is on ground with engines off."));

    aircraft->set_fully_support_weightandbalance_window(false);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
    action->execute();
    frame();
    EXPECT_TRUE(shown("ZYR - Fuel Management"));
    EXPECT_EQ(action->get_window()->get_width(), 320u);
    EXPECT_EQ(action->get_landing_model(), nullptr) << "the fuel-only form predicts nothing";
    EXPECT_FALSE(drew("SUMMARY"));
}

TEST_F(WeightAndBalanceWindowTest, EditsAreLostOnCloseAndKeptByApply)
{
    action->execute();
    frame();
    const UI::Window& window = *action->get_window();
    // The first stowage box of the first station.
    const int top = static_cast<int>(window.get_top_margin());
    // The box stands to the right of its label, so the click is placed from the label's measured
    // width and not at a fixed position.
    const int N = static_cast<int>(graphics->measure_string("Front Seats:"));
    ASSERT_TRUE(click(window, N + 25 + 28, top + 30 + 3 + 8));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(key('\b', 8));
    }
    ASSERT_TRUE(host().type_text("85"));
    ASSERT_TRUE(key(13, 13));
    EXPECT_FLOAT_EQ(front->get_stowage_weight_kg(0), 85.0f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_weight_m_fixed), 0) << "not applied yet";
    action->execute();
    EXPECT_FLOAT_EQ(front->get_stowage_weight_kg(0), 80.0f) << "closing returns to the loading at opening";

    action->execute();
    front->set_stowage_weight_kg(0, 85.0f);
    // Writes payload, fuel and centre of gravity, and makes this loading the one a later close
    // returns to. The 85 kg are the whole payload, as nothing else is loaded.
    action->apply();
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_weight_m_fixed), 85.0f);
    EXPECT_GT(sim.write_count(DataId::flightmodel_weight_m_fuel), 0);
    EXPECT_GT(sim.write_count(DataId::flightmodel_misc_cgz_ref_to_default), 0);
    action->execute();
    EXPECT_FLOAT_EQ(front->get_stowage_weight_kg(0), 85.0f) << "applied: kept";
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_weight_m_fixed), 85.0f);

    // Refused once the aircraft moves: nothing written, the on-ground box instead.
    action->execute();
    front->set_stowage_weight_kg(0, 90.0f);
    // The movement starts after the window has opened, so this shows that apply() checks the
    // conditions again.
    sim.set_value(DataId::flightmodel_position_groundspeed, 5.0);
    action->apply();
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_weight_m_fixed), 85.0f);
    EXPECT_TRUE(shown("Mass & Balance"));
}

TEST_F(WeightAndBalanceWindowTest, FuelChangesArePricedAndBookedWithTheBank)
{
    use_standalone_economy(1000.0f);
    wandb().set_fuel_unit(FuelUnit::Lt);
    action->execute();
    const auto* window = action->get_window();
    ASSERT_NE(window, nullptr);
    // Tanks are set relative to the amount at opening, because the price is that of the
    // difference: 50 l more at 2.5 cost 125, and 10 l less bring 10 * 2.5 * 0.9 = 22.5.
    const float litres = left->get_quantity(FuelUnit::Lt);
    left->set_quantity(litres + 50.0f, FuelUnit::Lt);
    action->update_fuel_price_label();
    EXPECT_TRUE(drew("-125.00 $"));
    left->set_quantity(litres - 10.0f, FuelUnit::Lt);
    action->update_fuel_price_label();
    EXPECT_TRUE(drew("+22.50 $")) << "a sale at 90 % of the price";

    left->set_quantity(litres + 50.0f, FuelUnit::Lt);
    action->apply();
    EXPECT_NEAR(economy->get_bank()->get_balance(), 875.0, 1e-3);
    // Litres become kilograms at 0.72 a litre: the 50 kg at the start are about 69.4 l, and 50 l
    // more make 86 kg.
    EXPECT_NEAR(sim.value(DataId::flightmodel_weight_m_fuel, 0), (litres + 50.0f) * 0.72f, 1e-3);
    action->update_fuel_price_label();
    EXPECT_FALSE(drew("-125.00 $")) << "nothing left to pay";

    // More than the account holds: not applied, the bank's reason shown.
    use_standalone_economy(10.0f);
    const double host_before = sim.value(DataId::flightmodel_weight_m_fuel, 0);
    // 20 l cost 50 with 10 in the account. The refusal must stop the write as well, or the fuel
    // would be had for nothing.
    left->set_quantity(left->get_quantity(FuelUnit::Lt) + 20.0f, FuelUnit::Lt);
    action->apply();
    EXPECT_DOUBLE_EQ(economy->get_bank()->get_balance(), 10.0);
    EXPECT_DOUBLE_EQ(sim.value(DataId::flightmodel_weight_m_fuel, 0), host_before);
    EXPECT_TRUE(drew("Not enough money in the account"));
}

TEST_F(WeightAndBalanceWindowTest, AfterAnEngineStartNothingIsBookedOrWritten)
{
    use_standalone_economy(1000.0f);
    wandb().set_fuel_unit(FuelUnit::Lt);
    action->execute();
    left->set_quantity(left->get_quantity(FuelUnit::Lt) + 50.0f, FuelUnit::Lt);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    const int fuel_writes = sim.write_count(DataId::flightmodel_weight_m_fuel);
    // The conditions have to hold before anything is booked; otherwise the account would pay 125
    // for fuel that is never written.
    action->apply();
    EXPECT_DOUBLE_EQ(economy->get_bank()->get_balance(), 1000.0);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_weight_m_fuel), fuel_writes);
    EXPECT_TRUE(drew("You can use the Mass & Balance tool only when the airplane is on ground with engines off."));
}

TEST_F(WeightAndBalanceWindowTest, AnUnwritableTankIsNeitherPaidNorKept)
{
    use_standalone_economy(1000.0f);
    wandb().set_fuel_unit(FuelUnit::Kg);
    // A tank past the host's nine.
    auto* far = new FuelStation(sim, "Far", 2.5f, 100.0f, 12);
    wandb().add_fuel_station(*far);
    action->execute();
    far->set_quantity(40.0f, FuelUnit::Kg);
    // Index 12 cannot be written, so the 40 kg must neither cost anything nor stay in the model: a
    // payment for fuel the simulator did not take would be lost.
    action->apply();
    EXPECT_DOUBLE_EQ(economy->get_bank()->get_balance(), 1000.0);
    EXPECT_EQ(far->get_quantity(FuelUnit::Kg), 0.0f) << "back to the applied loading";
    EXPECT_TRUE(drew("The loading could not be written into the aircraft."));
}

TEST_F(WeightAndBalanceWindowTest, ChangeUnitsDropsEditsAndRebuildsInTheOtherUnits)
{
    action->execute();
    front->set_stowage_weight_kg(0, 95.0f);
    // Used up to the click only, because changing the units builds the window anew.
    const UI::Window& window = *action->get_window();
    const int top = static_cast<int>(window.get_top_margin());
    // One station and two tanks: the buttons' row is 470 below the top margin.
    ASSERT_TRUE(click(window, (950 - 200) / 2 - 7 + 50, top + 470 + 10));
    EXPECT_TRUE(settings().get_setting(SettingsId::imperialunits_on));
    // The unit change counts as a close without apply(): the edit of 95 goes back to 80, and the
    // rebuilt window shows pounds.
    EXPECT_FLOAT_EQ(front->get_stowage_weight_kg(0), 80.0f);
    EXPECT_TRUE(drew("LOAD STATIONS (Lbs)"));
    EXPECT_TRUE(shown("Quorvane - Mass & Balance"));
}

TEST_F(WeightAndBalanceWindowTest, ThePriceBoxIsOrangeForAPurchaseAndGreenForASale)
{
    use_standalone_economy(1000.0f);
    wandb().set_fuel_unit(FuelUnit::Lt);
    action->execute();
    const float litres = left->get_quantity(FuelUnit::Lt);
    // Draws a frame, then looks for the colour among its rectangle calls alone, as a text in the
    // same colour would otherwise pass for the box.
    const auto box_drawn = [this](const Color& colour) {
        frame();
        return !graphics->starting("rect ").empty() &&
            std::any_of(graphics->calls.begin(), graphics->calls.end(), [&colour](const std::string& line) {
                return line.rfind("rect ", 0) == 0 &&
                    line.find(ZYRTest::RecordingGraphics::rgba(colour)) != std::string::npos;
            });
    };
    EXPECT_FALSE(box_drawn(Color::darkorange));
    left->set_quantity(litres + 50.0f, FuelUnit::Lt);
    action->update_fuel_price_label();
    EXPECT_TRUE(box_drawn(Color::darkorange));
    left->set_quantity(litres - 10.0f, FuelUnit::Lt);
    action->update_fuel_price_label();
    EXPECT_TRUE(box_drawn(Color::darkgreen));
    EXPECT_FALSE(box_drawn(Color::darkorange));
}

TEST_F(WeightAndBalanceWindowTest, TheFullWindowMatchesItsReference)
{
    settings().set_setting(SettingsId::imperialunits_on, true);
    // An hour at 40 kg/h: the landing cross apart from the take-off one.
    wandb().set_default_fuel_burn(40.0f, FuelUnit::Kg);
    front->set_stowage_weight_kg(1, 75.0f);
    ZYRTest::TextLayoutCheck layout(*graphics);
    action->execute();
    frame();
    EXPECT_EQ(layout.take_faults(), std::vector<std::string>{});
    const std::string shot = dir.path() + "/weightandbalance.png";
    ASSERT_TRUE(host().save_window_png(host().find_window("Quorvane - Mass & Balance"), shot));
    ZYRTest::expect_like_reference(shot, "weightandbalance/window");
}

TEST_F(WeightAndBalanceWindowTest, AShapeChangeClosesTheWindowAndALaterOneReachesNoDestroyedWindow)
{
    // Gives the model its shape with both tanks, against which the tank switched off below is
    // noticed as a change.
    wandb().update(0.1f);
    action->execute();
    front->set_stowage_weight_kg(0, 95.0f);
    // The window was built for two tanks. When the right one drops out at the next update, the
    // window closes as if cancelled, so the edit of 95 is lost and 80 returns.
    tank_rule.on = false;
    wandb().update(0.1f);
    frame();
    EXPECT_FALSE(shown("Quorvane - Mass & Balance"));
    EXPECT_FLOAT_EQ(front->get_stowage_weight_kg(0), 80.0f) << "the close returned the loading";

    // Opened and closed again, then the action goes: later changes call into nothing.
    action->execute();
    // These two calls close the window and open it again, so one is open when the action is
    // destroyed.
    action->execute();
    action->execute();
    action.reset();
    EXPECT_FALSE(shown("Quorvane - Mass & Balance")) << "the destructor closes the window";
    // Another shape change with no action left: it would reach a destroyed window if the model
    // still held a callback to it.
    tank_rule.on = true;
    wandb().update(0.1f);
    frame();
}

TEST_F(WeightAndBalanceWindowTest, BoxesShowAtMost9999)
{
    // Written into the model past the box's limit; the display stops at 9999, but the total still
    // counts 80 + 12000 = 12080.
    front->set_stowage_weight_kg(1, 12000.0f);
    action->execute();
    // The 30-pixel box holds the four digits whole.
    EXPECT_TRUE(drew("9999"));
    EXPECT_FALSE(drew("12000"));
    EXPECT_TRUE(drew("Payload weight: 12080 Kg")) << "the summary is not limited";
}

} // namespace
} // namespace ZYR

namespace ZYR {
namespace {

// A chart in a window of its own over a take-off and a landing model.
class CGChartTest : public ZYRTest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::aircraft_weight_acf_m_empty, Helpers::lbs_to_kg(1500.0f));
        settings().set_setting(SettingsId::imperialunits_on, true);
        // Both models get the same envelope and empty weight, so a test sets them apart by the
        // seat load alone.
        for (WeightAndBalance* model : {&takeoff, &landing}) {
            auto* envelope = new CGEnvelope();
            for (const auto& point : {std::pair<float, float>{82.0f, 1500.0f},
                                      {82.0f, 2375.0f},
                                      {89.0f, 2750.0f},
                                      {91.5f, 2750.0f},
                                      {91.5f, 1500.0f}}) {
                // The example is in inches and pounds, the model in metres and kilograms: 82 in /
                // 39.37008 is about 2.083 m.
                envelope->add_cg_ref(point.first / 39.37008f, Helpers::lbs_to_kg(point.second));
            }
            envelope->add_activation_controller(enabled);
            model->add_cg_envelope(*envelope);
            model->set_empty_weight_cg(86.0f / 39.37008f);
            // The seats are at the empty weight's own arm of 86 inches, so a load moves the point
            // straight up and never sideways. Index 0 is the take-off model, 1 the landing model.
            seats[model == &takeoff ? 0 : 1] = new LoadStation("Seats", 86.0f / 39.37008f, 0.0f, 1);
            model->add_load_station(*seats[model == &takeoff ? 0 : 1]);
        }
    }
    void release() override { window.reset(); }
    UI::CGEnvelopeControl& open()
    {
        // Replaces the window of an earlier call; a chart reference returned before is no longer
        // valid then.
        window.reset(new UI::Window(*graphics, "Chart", 640, 480));
        chart = new UI::CGEnvelopeControl(*graphics, takeoff, landing, 10, 30, 600, 400);
        window->add_control(chart);
        window->show();
        frame();
        return *chart;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const std::string& line : graphics->starting("string '")) {
            // A recorded line starts with the word string, a space and a quote, 8 characters in
            // all. The text runs to the next quote, so an apostrophe in it would cut it short.
            out.push_back(line.substr(8, line.find('\'', 8) - 8));
        }
        return out;
    }
    bool drew(const std::string& text) const
    {
        // Unlike the helper of the same name in the fixture above, this draws nothing: it reads
        // the frame already recorded.
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    bool warned() const
    {
        const auto all = texts();
        return std::any_of(all.begin(), all.end(),
                           [](const std::string& text) { return text.rfind("Warning:", 0) == 0; });
    }

    ZYRTest::TempDir dir;
    FakeSimAdapter sim;
    Rule enabled;
    WeightAndBalance takeoff{sim};
    WeightAndBalance landing{sim};
    LoadStation* seats[2] = {nullptr, nullptr};
    UI::Window::Handle<UI::Window> window;
    UI::CGEnvelopeControl* chart = nullptr;
};

TEST_F(CGChartTest, TheChartMatchesItsReference)
{
    // 1500 + 300 = 1800 lbs is inside the envelope and 1500 + 1300 = 2800 lbs above it, so the
    // picture has both kinds of cross and a warning.
    seats[0]->set_stowage_weight_lbs(0, 300.0f);
    seats[1]->set_stowage_weight_lbs(0, 1300.0f);
    ZYRTest::TextLayoutCheck layout(*graphics);
    open();
    EXPECT_EQ(layout.take_faults(), std::vector<std::string>{});
    const std::string shot = dir.path() + "/chart.png";
    ASSERT_TRUE(host().save_window_png(host().find_window("Chart"), shot));
    ZYRTest::expect_like_reference(shot, "weightandbalance/chart");
}

TEST_F(CGChartTest, ScalesGridAndLabelsOfTheImperialExample)
{
    UI::CGEnvelopeControl& control = open();
    // The axes follow the envelope: its lowest weight of 1500 is the bottom, 100 above its top of
    // 2750 gives 2850, and 4 inches beyond its arms of 82 and 91.5 give 78 and 95.5.
    EXPECT_FLOAT_EQ(control.get_axis_bottom_weight(), 1500.0f);
    EXPECT_FLOAT_EQ(control.get_axis_top_weight(), 2850.0f);
    EXPECT_EQ(control.get_weight_label_step(), 100);
    EXPECT_FLOAT_EQ(control.get_axis_left_arm(), 78.0f);
    EXPECT_NEAR(control.get_axis_right_arm(), 95.5f, 1e-3);
    for (int label = 1600; label <= 2800; label += 100) {
        EXPECT_TRUE(drew(std::to_string(label))) << label;
    }
    EXPECT_FALSE(drew("1500")) << "no line on the bottom axis";
    EXPECT_FALSE(drew("2850"));
    // 1525 to 2825 in steps of 25: 53 weight lines, and one line per arm step.
    const auto lines = graphics->starting("line ");
    std::size_t weight_lines = 0;
    for (const std::string& line : lines) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(line.c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && y1 == y2 && x1 != x2) {
            ++weight_lines;
        }
    }
    EXPECT_EQ(weight_lines, 53u);
    // The envelope point at the empty weight lies on the bottom edge of the plot.
    const auto polys = graphics->starting("poly ");
    ASSERT_EQ(polys.size(), 1u);
    // The y axis grows upwards, so offsets are subtracted from the window's y; 30 and 400 are the
    // chart's own y and height as passed in open().
    const int bottom_edge = window->get_y() - 3 - 30 - 400 + 15;
    EXPECT_NE(polys[0].find("," + std::to_string(bottom_edge) + " "), std::string::npos) << polys[0];
}

TEST_F(CGChartTest, TheWarningNamesWhatIsOutOfLimits)
{
    struct Case {
        float takeoff_lbs;
        float landing_lbs;
        const char* warning;
    } cases[] = {
        {200.0f, 200.0f, nullptr},
        // 2800 lbs: above the envelope, below the chart's top.
        {1300.0f, 200.0f, "Warning: Takeoff Weight & Balance out of limits!"},
        {200.0f, 1300.0f, "Warning: Landing Weight & Balance out of limits!"},
        {1300.0f, 1300.0f, "Warning: Takeoff and Landing Weight & Balance out of limits!"},
    };
    for (const Case& c : cases) {
        // At the arm of 86 the envelope's sloping top is at 2375 + 4 / 7 * 375, about 2589 lbs. A
        // load of 200 makes 1700, well inside; 1300 makes 2800, outside.
        seats[0]->set_stowage_weight_lbs(0, c.takeoff_lbs);
        seats[1]->set_stowage_weight_lbs(0, c.landing_lbs);
        open();
        EXPECT_EQ(warned(), c.warning != nullptr) << c.takeoff_lbs << " " << c.landing_lbs;
        if (c.warning != nullptr) {
            EXPECT_TRUE(drew(c.warning)) << c.warning;
        }
        EXPECT_TRUE(drew("Takeoff"));
        EXPECT_TRUE(drew("Landing"));
        std::size_t red_strokes = 0;
        for (const std::string& line : graphics->starting("line ")) {
            red_strokes += line.find(" 2 255,0,0,255") != std::string::npos ? 1 : 0;
        }
        // A cross is two strokes, red when out of limits. The 1000 merely parts the loads of 200
        // from those of 1300 in the table.
        EXPECT_EQ(red_strokes, 2u * ((c.takeoff_lbs > 1000.0f ? 1 : 0) + (c.landing_lbs > 1000.0f ? 1 : 0)));
    }
}

TEST_F(CGChartTest, AnUnchangedChartMeasuresNothingAgainAndALoadingChangeShowsAtOnce)
{
    seats[0]->set_stowage_weight_lbs(0, 300.0f);
    seats[1]->set_stowage_weight_lbs(0, 200.0f);
    open();
    frame();
    const std::vector<std::string> drawn = graphics->calls;
    graphics->measures = 0;
    frame();
    EXPECT_EQ(graphics->measures, 0);
    EXPECT_EQ(graphics->calls, drawn);

    // Each loading is read at the next frame, its warning with it.
    struct Step {
        float takeoff_lbs;
        float landing_lbs;
        const char* warning;
    } steps[] = {
        {1300.0f, 200.0f, "Warning: Takeoff Weight & Balance out of limits!"},
        {1300.0f, 1300.0f, "Warning: Takeoff and Landing Weight & Balance out of limits!"},
        {200.0f, 1300.0f, "Warning: Landing Weight & Balance out of limits!"},
        {300.0f, 200.0f, nullptr},
    };
    for (const Step& step : steps) {
        // Nothing tells the chart of the change; it has to notice the new loading itself in the
        // next frame, in spite of what it keeps between frames.
        seats[0]->set_stowage_weight_lbs(0, step.takeoff_lbs);
        seats[1]->set_stowage_weight_lbs(0, step.landing_lbs);
        frame();
        EXPECT_EQ(warned(), step.warning != nullptr) << step.takeoff_lbs << " " << step.landing_lbs;
        if (step.warning != nullptr) {
            EXPECT_TRUE(drew(step.warning)) << step.warning;
        }
    }
    // The last step returns to 300 and 200, so the calls must equal the first ones: nothing of the
    // warnings is left behind.
    EXPECT_EQ(graphics->calls, drawn);
}

TEST_F(CGChartTest, TheTwoLabelsNeverPrintOverEachOther)
{
    // The landing label moves a label's height (15 pixels) clear of the take-off label, on
    // its point's side unless that leaves the plot; points further apart keep their places.
    struct Case {
        const char* name;
        float takeoff_lbs;
        float landing_lbs;
        int moved; // the landing label's baseline from the take-off label's, or 0 in its place
    } cases[] = {
        {"coinciding", 300.0f, 300.0f, -15},
        {"a few pounds apart", 300.0f, 280.0f, -15},
        {"landing the heavier", 280.0f, 300.0f, 15},
        {"at the empty weight, on the plot's bottom edge", 0.0f, 0.0f, 15},
        {"far apart", 300.0f, 100.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seats[0]->set_stowage_weight_lbs(0, c.takeoff_lbs);
        seats[1]->set_stowage_weight_lbs(0, c.landing_lbs);
        ZYRTest::TextLayoutCheck layout(*graphics);
        open();
        EXPECT_EQ(layout.take_faults(), std::vector<std::string>{});
        // Each cross's centre, the take-off one first, from its first stroke (x - 4, y + 4).
        std::vector<std::pair<int, int>> crosses;
        for (const std::string& line : graphics->starting("line ")) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0;
            // A cross is drawn in strokes of width 2; x1 < x2 picks its first stroke and skips the
            // second, which leaves one entry per cross.
            if (std::sscanf(line.c_str(), "line %d %d %d %d %d", &x1, &y1, &x2, &y2, &width) == 5 && width == 2 &&
                x1 < x2) {
                crosses.push_back({x1 + 4, y1 - 4});
            }
        }
        ASSERT_EQ(crosses.size(), 2u);
        auto label_at = [&](const char* label) {
            std::pair<int, int> at{0, 0};
            const auto lines = graphics->starting(std::string("string '") + label + "' ");
            // EXPECT and not ASSERT, because a fatal assertion needs a function returning void.
            // The 10 below is the length of what surrounds the label, 8 characters before and 2
            // after, so that scanning starts at the coordinates.
            EXPECT_EQ(lines.size(), 1u) << label;
            if (!lines.empty()) {
                std::sscanf(lines[0].c_str() + std::strlen(label) + 10, "%d %d", &at.first, &at.second);
            }
            return at;
        };
        const auto takeoff = label_at("Takeoff");
        const auto landing = label_at("Landing");
        EXPECT_EQ(takeoff, std::make_pair(crosses[0].first + 7, crosses[0].second - 3));
        EXPECT_EQ(landing.first, crosses[1].first + 7);
        // With equal loads the landing label goes 15 below the take-off label; on the plot's
        // bottom edge that would leave the plot, so it goes 15 above. Far apart, it keeps the same
        // offset from its cross as the take-off label.
        EXPECT_EQ(landing.second, c.moved == 0 ? crosses[1].second - 3 : takeoff.second + c.moved);
    }
}

TEST_F(CGChartTest, ACrossOutsideTheControlIsNotDrawnAndNoEnvelopeDrawsOnlyTheFrame)
{
    // 12000 lbs above the chart's top.
    seats[0]->set_stowage_weight_lbs(0, 12000.0f);
    open();
    EXPECT_FALSE(drew("Takeoff")) << "its label neither";
    EXPECT_TRUE(drew("Landing"));

    // Both envelopes share this rule, so they vanish together, and with them go the labels, the
    // grid and the crosses.
    enabled.on = false;
    open();
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(graphics->starting("rect ").size(), 1u) << "the plot background";
    EXPECT_EQ(graphics->starting("polyline ").size(), 1u) << "the axes";
}

} // namespace
} // namespace ZYR
