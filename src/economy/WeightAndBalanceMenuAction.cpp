/*
 * Edits the aircraft's loading in a window, either as the full mass and balance form or as fuel
 * management alone. Edits go straight into the live model, while mSavedLoading holds the last
 * applied loading; closing the window loads that snapshot back. Apply checks payment, writes to
 * the aircraft, books the fuel and then takes a new snapshot, so a later close keeps what was
 * applied. In the full form a cloned landing model feeds the prediction chart and is refreshed
 * after edits. Fuel prices count from mReferenceFuel, the quantity at opening or at the last
 * successful apply.
 */
#include "economy/WeightAndBalanceMenuAction.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "aircraft/AircraftConfiguration.h"
#include "core/GeneralSettings.h"
#include "core/SettingsId.h"
#include "economy/CGEnvelopeControl.h"
#include "economy/EconomySystem.h"
#include "economy/IBank.h"
#include "economy/IFuelMarket.h"
#include "economy/IMenuOwner.h"
#include "economy/NullFuelMarket.h"
#include "helpers/Helpers.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/ISimAdapter.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/Panel.h"
#include "ui/Switch.h"
#include "ui/TextBox.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {

namespace {

const char* const mFullTitle = "Quorvane - Mass & Balance";
const char* const mFuelTitle = "ZYR - Fuel Management";

// Read anew on each call, so a changed setting shows in the next text or window that is built.
bool imperial()
{
    return GeneralSettings::get_instance()->get_setting(SettingsId::imperialunits_on);
}

// Boxes show whole numbers up to 9999.
std::string box_number(float value)
{
    // Only the upper end is capped: 12000 shows as 9999, while a negative number passes through.
    return Helpers::format("%.0f", std::min(9999.0f, value));
}

// The whole committed text as a finite number; anything else is no number.
bool read_number(const std::string& text, float& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // reject a good number.
    errno = 0;
    const double number = std::strtod(start, &end);
    if (end == start || errno != 0 || !std::isfinite(number)) {
        return false;
    }
    // Trailing spaces are accepted, other trailing characters are not: "12 " gives 12, while "12a"
    // and an empty text return false and leave value untouched.
    while (*end == ' ') {
        ++end;
    }
    if (*end != '\0') {
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

// Callbacks carry a plain long, into which build has put the address of the action.
WeightAndBalanceMenuAction& action_of(long action)
{
    return *reinterpret_cast<WeightAndBalanceMenuAction*>(action);
}

// The row travels as a long through the label's message callback, so summary_text can write the
// row again from the model and this number alone.
enum SummaryRow {
    EMPTY,
    PAYLOAD,
    FUEL,
    TAKEOFF,
    MTOW,
    ARM
};

// Reads the unit setting on each call, so number and unit name match. ARM has no case of its own
// and is handled by the default branch, as a row number outside the enum would be.
std::string summary_text(const WeightAndBalance& model, long row)
{
    const bool lbs = imperial();
    const char* unit = lbs ? "Lbs" : "Kg";
    switch (row) {
        case EMPTY:
            return Helpers::format("Empty weight: %.0f %s",
                                   lbs ? model.get_real_empty_lbs() : model.get_real_empty_kg(), unit);
        case PAYLOAD:
            return Helpers::format("Payload weight: %.0f %s", lbs ? model.get_payload_lbs() : model.get_payload_kg(),
                                   unit);
        case FUEL:
            return Helpers::format("Fuel weight: %.0f %s", lbs ? model.get_fuel_lbs() : model.get_fuel_kg(), unit);
        case TAKEOFF:
            return Helpers::format("Takeoff weight: %.0f %s", lbs ? model.get_tow_lbs() : model.get_tow_kg(), unit);
        case MTOW:
            return Helpers::format("Maximum takeoff weight: %.0f %s", lbs ? model.get_mtow_lbs() : model.get_mtow_kg(),
                                   unit);
        default:
            return lbs ? Helpers::format("Takeoff Center of Gravity arm: %.3f inches", model.get_cg_arm_inches())
                       : Helpers::format("Takeoff Center of Gravity arm: %.3f m", model.get_cg_arm_m());
    }
}

} // namespace

// mAlive holds this object's address. The model's monitor gets just a weak copy of it in build, so
// a callback that outlives the action can find out that it is gone.
WeightAndBalanceMenuAction::WeightAndBalanceMenuAction(IMenuOwner& owner, ISimAdapter& adapter)
    : mSimAdapter(adapter)
    , mOwner(owner)
    , mAlive(std::make_shared<WeightAndBalanceMenuAction*>(this))
{
    mCommandHandle = adapter.on_command(CommandId::weightandbalance_show, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            execute();
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

WeightAndBalanceMenuAction::~WeightAndBalanceMenuAction()
{
    mSimAdapter.unregister_command(mCommandHandle);
    // Expires the weak copies before the window closes, so a monitor callback arriving from here
    // on does nothing.
    mAlive.reset();
    // Closing returns the model to its applied loading; the chart must go before the landing model.
    close_window();
    mWindow.reset();
    mLandingModel.reset();
}

// Asked from the owner on each call, and null while there is no configuration.
WeightAndBalance* WeightAndBalanceMenuAction::model() const
{
    AircraftConfiguration* configuration = mOwner.get_configuration();
    return configuration != nullptr ? &configuration->get_weight_and_balance() : nullptr;
}

// Without a configuration the full form is assumed, which also decides the title in show_problem.
bool WeightAndBalanceMenuAction::full_form() const
{
    AircraftConfiguration* configuration = mOwner.get_configuration();
    return configuration == nullptr || configuration->is_weightandbalance_window_fully_supported();
}

// Callers get a usable market in every case. Without an economy or a market it is the null one,
// whose price of zero keeps the price label hidden and whose purchases succeed.
IFuelMarket& WeightAndBalanceMenuAction::fuel_market() const
{
    static NullFuelMarket none;
    EconomySystem* economy = mOwner.get_economy_system();
    IFuelMarket* market = economy != nullptr ? economy->get_fuel_market() : nullptr;
    return market != nullptr ? *market : none;
}

const char* WeightAndBalanceMenuAction::currency() const
{
    EconomySystem* economy = mOwner.get_economy_system();
    IBank* bank = economy != nullptr ? economy->get_bank() : nullptr;
    return bank != nullptr ? bank->get_currency() : "";
}

void WeightAndBalanceMenuAction::close_window()
{
    // mWindow still holds the window after it was closed, so closed() has to be asked as well.
    if (mWindow && !mWindow->closed()) {
        mWindow->close();
    }
}

void WeightAndBalanceMenuAction::refuse(bool full)
{
    show_problem(full ? "You can use the Mass & Balance tool only when the airplane is on ground with engines off."
                      : "You can use the Fuel Management tool only when the airplane is on ground with engines off.",
                 "");
}

// Acts as a toggle: an open window is closed, which drops edits not yet applied. It returns false
// only without a model or graphics adapter; a refusal counts as handled because the user gets a
// message.
bool WeightAndBalanceMenuAction::execute()
{
    if (mWindow && !mWindow->closed()) {
        close_window();
        return true;
    }
    WeightAndBalance* current = model();
    if (current == nullptr || mSimAdapter.get_graphics_adapter() == nullptr) {
        return false;
    }
    const bool full = full_form();
    if (!current->can_be_edited()) {
        refuse(full);
        return true;
    }
    // The prediction starts from the model's default burn and 60 minutes on each opening; values
    // typed earlier are not kept. The 60 must agree with the text build puts into the flight time
    // box.
    mCruiseFuelFlow = current->get_default_fuel_burn(current->get_fuel_unit());
    mFlightTime = 60.0f;
    // Taken before build, because the close function set there reads this snapshot.
    mSavedLoading = std::make_unique<DataContainer>();
    current->save_state(*mSavedLoading);
    build(*current, full);
    return true;
}

// Returns the measured width of the text in pixels, not the width given to the label, so callers
// can line up what stands to the right.
int WeightAndBalanceMenuAction::label_at(const std::string& text, int x, int y, int width)
{
    auto* label = new UI::Label(mWindow->get_graphics_adapter(), text, static_cast<unsigned>(x),
                                static_cast<unsigned>(y), static_cast<unsigned>(width));
    mWindow->add_control(label);
    return label->measure_string();
}

int WeightAndBalanceMenuAction::centred_label(const std::string& text, int y)
{
    const int width = static_cast<int>(mWindow->get_graphics_adapter().measure_string(text.c_str()));
    // Centres within 300 pixels: a text 120 wide starts at (300 - 120) * 0.5 = 90.
    label_at(text, static_cast<int>((300 - width) * 0.5), y, width);
    return width;
}

// Lays the window out from top to bottom, each block starting where the one above ends: the tanks
// at F, the prediction below E, the buttons below B. Requires a graphics adapter and a filled
// mSavedLoading, both seen to by execute. Station, tank and model addresses are handed to the
// controls, so these objects must outlive the window.
void WeightAndBalanceMenuAction::build(WeightAndBalance& model, bool full)
{
    IGraphicsAdapter& graphics = *mSimAdapter.get_graphics_adapter();
    const int W = full ? 950 : 320;
    // The old window goes first: its chart reads the old landing model.
    mWindow.reset(new UI::Window(graphics, full ? mFullTitle : mFuelTitle, static_cast<unsigned>(W), 600));
    mShownModel = &model;
    // These belonged to the previous window. Null makes update_fuel_price_label return early until
    // the new label exists.
    mPricePanel = nullptr;
    mPriceLabel = nullptr;
    mChart = nullptr;
    // Switches are known by their index in this list, which has to start at 0 again for each
    // window.
    mOptionSwitches.clear();
    mLandingModel.reset();
    const long self = reinterpret_cast<long>(this);
    const bool lbs = imperial();
    const int top = static_cast<int>(mWindow->get_top_margin());
    const FuelUnit unit = model.get_fuel_unit();
    const auto add_panel = [&](int x, int y, int width, int height) {
        auto* panel = new UI::Panel(graphics, x, y, width, height);
        panel->set_border_radius(5);
        mWindow->add_control(panel);
        return panel;
    };

    const auto& stations = model.load_stations();
    const int station_count = static_cast<int>(stations.size());
    add_panel(10, top, 300, 25 * station_count + 35);
    int F = top + 5;
    if (full) {
        centred_label(Helpers::format("LOAD STATIONS (%s)", lbs ? "Lbs" : "Kg"), top + 5);
        // Widest station name in pixels, so that all boxes start in one column. With 90 the first
        // box stands at 115 and the second at 150.
        int N = 0;
        for (int k = 0; k < station_count; ++k) {
            N = std::max(N, label_at(stations[k]->name() + ":", 20, top + 30 + 25 * k, 150));
        }
        for (int k = 0; k < station_count; ++k) {
            LoadStation& station = *stations[k];
            const int y = top + 30 + 25 * k;
            for (unsigned j = 0; j < station.stowages_number(); ++j) {
                const int box_x = 35 * static_cast<int>(j) + N + 25;
                const float weight = lbs ? station.get_stowage_weight_lbs(j) : station.get_stowage_weight_kg(j);
                auto* box = new UI::TextBox(graphics, *mWindow, box_number(weight), static_cast<unsigned>(box_x),
                                            static_cast<unsigned>(y + 3), 30);
                box->numeric(true);
                // The callback gets the station's address and the stowage number, which is all it
                // needs to find the weight again.
                box->on_change(&on_stowage_changed, self, reinterpret_cast<long>(&station), static_cast<long>(j));
                mWindow->add_control(box);
                const LoadStationOptions& options = station.get_options();
                if (options.length() != 0) {
                    auto* control =
                        new UI::Switch(graphics, static_cast<unsigned>(box_x + 35), static_cast<unsigned>(y - 2), 120);
                    for (const std::string& option : options.get_options()) {
                        control->add_option(option);
                    }
                    control->set_selected_index(options.get_current_option_index());
                    // The size before push_back is the index the new entry is about to get, 0 for
                    // the first switch, so the callback has to be set before the entry is added.
                    control->on_value_change(&on_option_changed, self, static_cast<long>(mOptionSwitches.size()), 0);
                    mOptionSwitches.push_back({control, &station});
                    mWindow->add_control(control);
                }
            }
        }
        // With top = 30 and two stations the panel covers 30 to 115, and the tanks start at 30 +
        // 30 + 50 + 10 = 120.
        F = top + 30 + 25 * station_count + 10;
    }

    std::vector<FuelStation*> tanks;
    for (const auto& tank : model.fuel_stations()) {
        if (tank->is_enabled()) {
            tanks.push_back(tank.get());
        }
    }
    const int tank_count = static_cast<int>(tanks.size());
    add_panel(10, F, 300, 25 * tank_count + 60);
    centred_label(Helpers::format("FUEL TANKS (%s)", model.get_fuel_unit_string()), F + 5);
    int G = 0;
    for (int i = 0; i < tank_count; ++i) {
        // Read from the simulator first, so that the reference quantity and the boxes below start
        // from the fuel actually on board.
        tanks[i]->reload_sim_value();
        G = std::max(G, label_at(tanks[i]->name() + ":", 20, F + 30 + 25 * i, 100));
    }
    // Zero point for the fuel price: whatever the boxes or the fill button change is charged as
    // the difference from here.
    mReferenceFuel = model.get_fuel_lt();
    int R = 0;
    for (int i = 0; i < tank_count; ++i) {
        FuelStation& tank = *tanks[i];
        const int y = F + 30 + 25 * i;
        auto* box = new UI::TextBox(graphics, *mWindow, box_number(tank.get_quantity(unit)),
                                    static_cast<unsigned>(G + 25), static_cast<unsigned>(y + 3), 30);
        box->numeric(true);
        box->max_value(tank.get_max_quantity(unit));
        box->on_change(&on_tank_changed, self, reinterpret_cast<long>(&tank), 0);
        // Lets a box read its tank again when fuel changes other than by typing, as after filling
        // or a failed apply. The lambda captures nothing, so the tank and its unit come along as
        // longs.
        box->on_message_received(
            [](unsigned message, UI::Control* control, long tank_address, long unit_value) {
                if (message == MESSAGE_TANKS_CHANGED) {
                    const auto* shown = reinterpret_cast<const FuelStation*>(tank_address);
                    static_cast<UI::TextBox*>(control)->text(
                        box_number(shown->get_quantity(static_cast<FuelUnit>(unit_value))));
                }
            },
            reinterpret_cast<long>(&tank), static_cast<long>(unit));
        mWindow->add_control(box);
        const int width =
            label_at(Helpers::format("(Max %.0f)", std::min(9999.0f, tank.get_max_quantity(unit))), G + 60, y, 100);
        // Right edge of the widest limit text, which keeps the price clear of it. With G = 60 and
        // a text 55 wide it is 175, and the price panel starts at 195.
        R = std::max(R, G + 60 + width);
    }
    const int E = F + 30 + 25 * tank_count;
    // Middle of the tank rows: with F = 120 and three tanks, E is 225 and M is (150 + 225) / 2 =
    // 187.
    const int M = (F + 30 + E) / 2;
    mPricePanel = new UI::Panel(graphics, R + 20, M - 20, 100, 30, Color::buttonBackgroundBlue);
    // Stays hidden until update_fuel_price_label has a price other than zero to show.
    mPricePanel->hide();
    mWindow->add_control(mPricePanel);
    mPriceLabel = new UI::Label(graphics, "", static_cast<unsigned>(R + 40), static_cast<unsigned>(M - 12), 100);
    mWindow->add_control(mPriceLabel);
    auto* fill = new UI::Button(graphics, "FILL TANKS", 110, static_cast<unsigned>(E), 100);
    fill->on_click(&on_fill, self, 0, 0);
    mWindow->add_control(fill);

    if (full) {
        add_panel(10, E + 35, 300, 90);
        centred_label("LANDING C.G. PREDICTION", E + 45);
        // The boxes stand right of the longer label.
        const int time_width = label_at("Flight time (min):", 20, E + 70, 160);
        const int flow_width =
            label_at(Helpers::format("Cruise Fuel Flow (%s/hr):", model.get_fuel_unit_string()), 20, E + 95, 160);
        // At least 180, and further right for long labels: widths 110 and 140 give 166 and so 180,
        // while a width of 170 gives 196.
        const int box_x = std::max(180, 20 + std::max(time_width, flow_width) + 6);
        auto* time =
            new UI::TextBox(graphics, *mWindow, "60", static_cast<unsigned>(box_x), static_cast<unsigned>(E + 70), 30);
        time->numeric(true);
        time->on_change(&on_flight_time_changed, self, 0, 0);
        mWindow->add_control(time);
        auto* flow = new UI::TextBox(graphics, *mWindow, Helpers::format("%.0f", mCruiseFuelFlow),
                                     static_cast<unsigned>(box_x), static_cast<unsigned>(E + 95), 50);
        flow->numeric(true);
        flow->on_change(&on_fuel_flow_changed, self, 0, 0);
        mWindow->add_control(flow);

        UI::Panel* summary = add_panel(10, E + 130, 300, 180);
        centred_label("SUMMARY", E + 135);
        const struct {
            SummaryRow row;
            int dy;
            int width;
        } rows[] = {{EMPTY, 160, 140},   {PAYLOAD, 185, 140}, {FUEL, 210, 140},
                    {TAKEOFF, 235, 200}, {MTOW, 260, 200},    {ARM, 285, 290}};
        for (const auto& row : rows) {
            auto* label = new UI::Label(graphics, summary_text(model, row.row), 20, static_cast<unsigned>(E + row.dy),
                                        static_cast<unsigned>(row.width));
            if (row.row == ARM) {
                // The arm keeps its three decimals: wrapped inside the panel rather than run out of it.
                label->set_wrap(true);
                // With E + 285 as the label's y, a height of 30 gives 285 + 30 + 3 - 130 = 188 and
                // the panel grows from 180 to 188. A height of 18 gives 176 and changes nothing.
                summary->height(std::max(summary->height(), label->y() + label->height() + 3 - (E + 130)));
            }
            // The maximum takeoff weight keeps its first text; the other rows are written again on
            // MESSAGE_LOADING_CHANGED.
            if (row.row != MTOW) {
                label->on_message_received(
                    [](unsigned message, UI::Control* control, long shown_model, long which) {
                        if (message == MESSAGE_LOADING_CHANGED) {
                            static_cast<UI::Label*>(control)->set_text(
                                summary_text(*reinterpret_cast<const WeightAndBalance*>(shown_model), which));
                        }
                    },
                    reinterpret_cast<long>(&model), row.row);
            }
            mWindow->add_control(label);
        }
    }

    const int B = full ? E + 310 : E + 35;
    if (full) {
        auto* units = new UI::Button(graphics, "CHANGE UNITS", static_cast<unsigned>((W - 200) / 2 - 7),
                                     static_cast<unsigned>(B + 15), 100);
        units->on_click(&on_change_units, self, 0, 0);
        mWindow->add_control(units);
    }
    // In the full form the two buttons form a centred pair: with W = 950 units covers 368 to 468
    // and apply 482 to 582, around 475. In the fuel form apply stands alone at 110, below the fill
    // button.
    auto* apply_button =
        new UI::Button(graphics, "APPLY", static_cast<unsigned>(full ? (W - 100) / 2 + 57 : (W - 100) / 2),
                       static_cast<unsigned>(B + 15), 100);
    apply_button->set_bg_color(Color::buttonBackgroundBlue);
    apply_button->on_click(&on_apply, self, 0, 0);
    mWindow->add_control(apply_button);

    if (full) {
        add_panel(320, top, W - 330, B - top);
        const std::string title = lbs ? "CENTER OF GRAVITY ENVELOPE - MASS (Lbs) vs C.G. ARM (inches)"
                                      : "CENTER OF GRAVITY ENVELOPE - MASS (Kg) vs C.G. ARM (m)";
        const int width = static_cast<int>(graphics.measure_string(title.c_str()));
        label_at(title, static_cast<int>((W + 290 - width) * 0.5), top + 5, width);
        // A clone, so that taking the flight's fuel burn into account leaves the loading being
        // edited alone.
        mLandingModel = model.clone();
        mLandingModel->transform_to_landing_wandb(mCruiseFuelFlow, mFlightTime, unit);
        mChart = new UI::CGEnvelopeControl(graphics, model, *mLandingModel, 330, static_cast<unsigned>(top + 20),
                                           static_cast<unsigned>(W - 350), static_cast<unsigned>(B - top - 35));
        mWindow->add_control(mChart);
    }

    // The button ends at B + 15 plus its height and 10 pixels stay free below. The top margin is
    // taken off because B was counted with it included.
    mWindow->height(
        static_cast<unsigned>(B + apply_button->height() + 25 - static_cast<int>(mWindow->get_top_margin())));
    // mSavedLoading is looked up when the window closes, not now, so after a successful apply this
    // restores the applied loading and not the one from opening.
    mWindow->on_close([this] {
        if (mShownModel != nullptr) {
            mShownModel->load_state(*mSavedLoading);
        }
    });
    // One callback per model is enough, because it finds the current window through the action.
    // Without this check each reopening, and each change of units, would add another.
    if (mMonitored != &model) {
        std::weak_ptr<WeightAndBalanceMenuAction*> alive = mAlive;
        model.get_monitor().add_callback(
            [alive](std::int64_t) {
                if (const auto action = alive.lock()) {
                    (*action)->close_window();
                }
            },
            0);
        mMonitored = &model;
    }
    mWindow->set_support_vr(mSimAdapter.get_int(DataId::graphics_vr_enabled) == 1);
    mWindow->show();
}

// Does nothing in the fuel form, which has no landing model. The clone is updated in place because
// the chart was built on that very object.
void WeightAndBalanceMenuAction::refresh_prediction()
{
    if (!mWindow || !mLandingModel || mShownModel == nullptr) {
        return;
    }
    // The transformation changes the clone itself, so the current load has to be copied in first;
    // otherwise each edit would start from an already transformed loading.
    mLandingModel->copy_load_from(*mShownModel);
    mLandingModel->transform_to_landing_wandb(mCruiseFuelFlow, mFlightTime, mLandingModel->get_fuel_unit());
    mWindow->send_message(MESSAGE_LOADING_CHANGED);
}

void WeightAndBalanceMenuAction::update_plot()
{
    refresh_prediction();
}

void WeightAndBalanceMenuAction::update_fuel_price_label()
{
    if (mPriceLabel == nullptr || mPricePanel == nullptr || mShownModel == nullptr) {
        return;
    }
    const double price = fuel_market().get_price_lt(mShownModel->get_fuel_lt() - mReferenceFuel);
    // No price means an empty label and no panel, as with a market that charges nothing or an
    // unchanged quantity priced at zero.
    if (price == 0.0 || !std::isfinite(price)) {
        mPriceLabel->set_text("");
        mPricePanel->hide();
        return;
    }
    // Shown as the effect on the account: a price of 36.5 reads -36.50 on orange, and a price of
    // -12 reads +12.00 on green.
    const std::string text = Helpers::format("%s%.2f %s", price < 0.0 ? "+" : "", -price, currency());
    mPriceLabel->set_text(text);
    mPricePanel->set_color(price > 0.0 ? Color::darkorange : Color::darkgreen);
    // Repeats the gap left of the text on its right side: the label starts 20 pixels inside the
    // panel, so a text 64 wide gives 2 * 20 + 64 = 104.
    mPricePanel->width(2 * (mPriceLabel->x() - mPricePanel->x()) + mPriceLabel->measure_string());
    mPricePanel->show();
}

void WeightAndBalanceMenuAction::show_problem(const std::string& first, const std::string& second)
{
    IGraphicsAdapter* graphics = mSimAdapter.get_graphics_adapter();
    if (graphics == nullptr) {
        return;
    }
    // Replaces an earlier message, so at most one is held at a time.
    mProblem = std::make_unique<MessageBox>(*graphics);
    mProblem->set_title(full_form() ? "Mass & Balance" : "Fuel Management");
    mProblem->add_line(first);
    if (!second.empty()) {
        mProblem->add_line(second);
    }
    mProblem->show(600, 100, mSimAdapter.get_int(DataId::graphics_vr_enabled) != 0);
}

std::string WeightAndBalanceMenuAction::bank_error() const
{
    EconomySystem* economy = mOwner.get_economy_system();
    IBank* bank = economy != nullptr ? economy->get_bank() : nullptr;
    const char* error = bank != nullptr ? bank->get_error() : "";
    // The general text covers both a missing bank and a bank that gives no reason.
    return error[0] != '\0' ? error : "Not enough money in the account";
}

// Leaves the window open, so several changes can be applied in turn. The order is permission to
// edit, ability to pay, the write into the aircraft, the booking, and last the new snapshot.
void WeightAndBalanceMenuAction::apply()
{
    WeightAndBalance* shown = mShownModel;
    if (shown == nullptr) {
        return;
    }
    // Checked at opening too, but the aircraft may have changed state while the window was open.
    if (!shown->can_be_edited()) {
        refuse(full_form());
        return;
    }
    // Paid only for what the host took: the bank is asked first, the fuel booked after the write.
    const float difference = shown->get_fuel_lt() - mReferenceFuel;
    IFuelMarket& market = fuel_market();
    // Removed fuel goes to the market as well: from 100 down to 80 litres the difference is -20. A
    // change of payload alone skips the market.
    if (difference != 0.0f && !market.can_buy_lt(difference)) {
        show_problem("The fuel could not be paid:", bank_error());
        return;
    }
    if (!shown->apply_changes()) {
        // Back to the last applied loading, so that the host holds nothing unpaid.
        shown->load_state(*mSavedLoading);
        if (mWindow) {
            // The boxes still show the typed quantities and have to read the restored tanks.
            mWindow->send_message(MESSAGE_TANKS_CHANGED);
        }
        show_problem("The loading could not be written into the aircraft.", "");
        return;
    }
    if (difference != 0.0f && !market.buy_lt(difference)) {
        shown->load_state(*mSavedLoading);
        if (mWindow) {
            mWindow->send_message(MESSAGE_TANKS_CHANGED);
        }
        show_problem("The fuel could not be paid:", bank_error());
        return;
    }
    // From here on closing the window returns to this loading, and the price counts from the new
    // quantity, so fuel already paid for is not charged again.
    mSavedLoading = std::make_unique<DataContainer>();
    shown->save_state(*mSavedLoading);
    mReferenceFuel = shown->get_fuel_lt();
    update_fuel_price_label();
}

void WeightAndBalanceMenuAction::fill_tanks()
{
    if (mShownModel == nullptr || !mWindow) {
        return;
    }
    mShownModel->fill_tanks();
    refresh_prediction();
    update_fuel_price_label();
    // The tanks were filled in the model, past the boxes, so the boxes have to be told to read
    // them again.
    mWindow->send_message(MESSAGE_TANKS_CHANGED);
}

// The setting is switched first because build reads it. The first execute then closes the open
// window and the second builds it again in the other unit. Edits not yet applied are lost on the
// way, since closing loads the snapshot.
void WeightAndBalanceMenuAction::change_units()
{
    GeneralSettings& settings = *GeneralSettings::get_instance();
    settings.set_setting(SettingsId::imperialunits_on, !settings.get_setting(SettingsId::imperialunits_on));
    execute();
    execute();
}

void WeightAndBalanceMenuAction::on_stowage_changed(UI::TextBox* box, long action, long station, long stowage)
{
    float value = 0.0f;
    // Text that is no number leaves the model at its last good value.
    if (!read_number(box->text(), value)) {
        return;
    }
    auto& target = *reinterpret_cast<LoadStation*>(station);
    // The typed number is taken in the unit build used for the box, which change_units keeps true
    // by building the window again.
    if (imperial()) {
        target.set_stowage_weight_lbs(static_cast<unsigned>(stowage), value);
    } else {
        target.set_stowage_weight_kg(static_cast<unsigned>(stowage), value);
    }
    action_of(action).refresh_prediction();
}

void WeightAndBalanceMenuAction::on_option_changed(long action, long index, long)
{
    WeightAndBalanceMenuAction& self = action_of(action);
    if (index < 0 || static_cast<std::size_t>(index) >= self.mOptionSwitches.size()) {
        return;
    }
    const OptionSwitch& entry = self.mOptionSwitches[static_cast<std::size_t>(index)];
    // The switch is asked for its selection because the callback brings just the list index.
    entry.station->get_options().set_current_option_index(entry.control->get_selected_index());
    self.refresh_prediction();
}

void WeightAndBalanceMenuAction::on_tank_changed(UI::TextBox* box, long action, long tank, long)
{
    WeightAndBalanceMenuAction& self = action_of(action);
    float value = 0.0f;
    if (self.mShownModel == nullptr || !read_number(box->text(), value)) {
        return;
    }
    // Tank boxes use the model's own fuel unit, not the pound or kilogram setting that applies to
    // stowages. Fuel also has a price, so the label is updated along with the prediction.
    reinterpret_cast<FuelStation*>(tank)->set_quantity(value, self.mShownModel->get_fuel_unit());
    self.refresh_prediction();
    self.update_fuel_price_label();
}

void WeightAndBalanceMenuAction::on_flight_time_changed(UI::TextBox* box, long action, long, long)
{
    float value = 0.0f;
    if (read_number(box->text(), value)) {
        // Affects the landing prediction alone; the loading and the fuel price stay as they are.
        action_of(action).mFlightTime = value;
        action_of(action).refresh_prediction();
    }
}

void WeightAndBalanceMenuAction::on_fuel_flow_changed(UI::TextBox* box, long action, long, long)
{
    float value = 0.0f;
    if (read_number(box->text(), value)) {
        // In the model's fuel unit per hour, as the label beside the box says.
        action_of(action).mCruiseFuelFlow = value;
        action_of(action).refresh_prediction();
    }
}

int WeightAndBalanceMenuAction::on_fill(long action, long, long)
{
    action_of(action).fill_tanks();
    return 1;
}

int WeightAndBalanceMenuAction::on_apply(long action, long, long)
{
    action_of(action).apply();
    return 1;
}

int WeightAndBalanceMenuAction::on_change_units(long action, long, long)
{
    action_of(action).change_units();
    return 1;
}

} // namespace ZYR
