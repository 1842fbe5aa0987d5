#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/DataContainer.h"
#include "economy/MenuAction.h"
#include "ui/Window.h"

namespace ZYR {

class IFuelMarket;
class IMenuOwner;
class ISimAdapter;
class LoadStation;
class MessageBox;
class WeightAndBalance;

namespace UI {
class CGEnvelopeControl;
class Label;
class Panel;
class Switch;
class TextBox;
} // namespace UI

// The weight and balance window of the parked aircraft, from the menu and its command:
// stations, tanks with the price of the fuel changes, the landing prediction, the summary
// and the chart (or only the tanks, in the fuel-only form). Edits reach the host on "APPLY";
// closing returns to the last applied loading.
class WeightAndBalanceMenuAction : public MenuAction
{
public:
    static constexpr unsigned MESSAGE_LOADING_CHANGED = 1;
    static constexpr unsigned MESSAGE_TANKS_CHANGED = 2;

    WeightAndBalanceMenuAction(IMenuOwner& owner, ISimAdapter& adapter);
    ~WeightAndBalanceMenuAction() override;
    WeightAndBalanceMenuAction(const WeightAndBalanceMenuAction&) = delete;
    WeightAndBalanceMenuAction& operator=(const WeightAndBalanceMenuAction&) = delete;

    bool execute() override;
    void apply();
    void update_fuel_price_label();
    void update_plot();

    const UI::Window* get_window() const { return mWindow.get(); }
    const WeightAndBalance* get_landing_model() const { return mLandingModel.get(); }

private:
    struct OptionSwitch {
        UI::Switch* control;
        LoadStation* station;
    };

    WeightAndBalance* model() const;
    IFuelMarket& fuel_market() const;
    const char* currency() const;
    bool full_form() const;
    void close_window();
    void refuse(bool full);
    void show_problem(const std::string& first, const std::string& second);
    std::string bank_error() const;
    void build(WeightAndBalance& model, bool full);
    int label_at(const std::string& text, int x, int y, int width);
    int centred_label(const std::string& text, int y);
    void refresh_prediction();
    void fill_tanks();
    void change_units();

    static void on_stowage_changed(UI::TextBox* box, long action, long station, long stowage);
    static void on_option_changed(long action, long index, long);
    static void on_tank_changed(UI::TextBox* box, long action, long tank, long);
    static void on_flight_time_changed(UI::TextBox* box, long action, long, long);
    static void on_fuel_flow_changed(UI::TextBox* box, long action, long, long);
    static int on_fill(long action, long, long);
    static int on_apply(long action, long, long);
    static int on_change_units(long action, long, long);

    ISimAdapter& mSimAdapter;
    std::unique_ptr<WeightAndBalance> mLandingModel;
    UI::Window::Handle<UI::Window> mWindow;
    UI::Panel* mPricePanel = nullptr;
    UI::Label* mPriceLabel = nullptr;
    UI::CGEnvelopeControl* mChart = nullptr;
    IMenuOwner& mOwner;
    // The model the open window was built for.
    WeightAndBalance* mShownModel = nullptr;
    std::unique_ptr<DataContainer> mSavedLoading = std::make_unique<DataContainer>();
    unsigned mCommandHandle = 0;
    float mCruiseFuelFlow = 0.0f;
    float mFlightTime = 60.0f;
    float mReferenceFuel = 0.0f;
    std::vector<OptionSwitch> mOptionSwitches;
    // The one notice shown at a time: a refusal or a failed APPLY.
    std::unique_ptr<MessageBox> mProblem;
    // The monitor's callbacks outlive this action: they reach it only while this lives.
    std::shared_ptr<WeightAndBalanceMenuAction*> mAlive;
    // The model whose monitor has this action's callback. The menu and its actions are made anew
    // with each configuration, so a model at a reused address is never met.
    const WeightAndBalance* mMonitored = nullptr;
};

} // namespace ZYR
