/*
 * Tracks the fouling of the left and right spark plugs of one engine and turns it into a power
 * ratio. Each update asks the current plug type for a change, splits it between the sides and
 * clamps both; the ratio then depends on which side the ignition key selects. Maintenance actions
 * clean the plugs or fit the next type, and any selected type starts clean. Types must be added
 * before a saved one can be restored, because it is looked up by name.
 */
#include "engine/SparkPlugs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/DataContainer.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "core/system/MaintenanceAction.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/SparkPlugFoulingType.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Positions of the host's ignition key. With any other position the power ratio stays at 1.
constexpr int KEY_LEFT = 1;
constexpr int KEY_RIGHT = 2;
constexpr int KEY_BOTH = 3;

// Drops line breaks and leading '#' signs, so "##Fine\nwire" becomes "Finewire"; a '#' further in
// is kept. A null name, or one made only of '#', ends up empty.
std::string clean_type_name(const char* name)
{
    std::string text;
    for (const char* c = name ? name : ""; *c != '\0'; ++c) {
        if (*c != '\r' && *c != '\n') {
            text += *c;
        }
    }
    text.erase(0, text.find_first_not_of('#'));
    return text;
}

std::string numbered(const char* format, unsigned number)
{
    char text[96];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

} // namespace

// The callbacks set here capture this object, so it must stay at the same address for as long as
// the actions can call them. The engine number counts from 0 in the id and from 1 in the texts.
SparkPlugs::SparkPlugs(ISimAdapter& adapter, const Cylinders& cylinders, const IMixtureDataProvider& mixture_provider)
    : System(adapter)
    , mCylinders(cylinders)
    , mMixtureProvider(mixture_provider)
{
    const unsigned engine = cylinders.get_engine_number();
    set_id("system.engine[" + std::to_string(engine) + "].sparkplugs");
    set_name(numbered("Spark Plugs #%d Type", engine + 1));
    mOscillator.add_pair(0.0f, 1.0f, 0.01f, 0.025f, 20.0f);

    MaintenanceAction& clean = *get_overhaul_action();
    clean.set_item_label("Spark Plugs tip");
    clean.set_description_callback(
        [engine](std::string& text) { Helpers::format_into(text, "Clean Spark Plugs #%u", engine + 1); });
    clean.set_action_label_callback([](std::string& text) { text = "Clean"; });
    clean.set_status_string_callback([this](std::string& text) {
        const float average = average_fouling();
        text = average > 0.8f ? "Fouled" : average > 0.4f ? "Show some carbon deposits" : "Clean";
    });
    // The average decides, so one fully fouled side is enough even if the other is clean: (1 + 0)
    // / 2 = 0.5.
    clean.set_availability_callback([this] { return average_fouling() >= 0.4f; });
    clean.set_urgent_callback([this] { return average_fouling() >= 0.4f; });
    // Twelve plugs cost 12 * 11 * 1.2 = 158.4.
    clean.set_price_callback([this] { return static_cast<float>(mCount * 11.0 * 1.2); });

    // Fits the type after the current one. The callback returns whether the change was made, and a
    // successful change also clears the fouling through select.
    mSwitchAction.reset(new MaintenanceAction(adapter, [this] {
        // Refused in flight or with nothing to change to: nothing is done, nothing charged.
        const SparkPlugFoulingType* next = next_type();
        if (next == nullptr || !Helpers::on_ground_safe(get_adapter())) {
            return false;
        }
        return select(index_of(next->get_name()));
    }));
    MaintenanceAction& change = *mSwitchAction;
    change.set_id((std::string(id()) + ".switch_action").c_str());
    change.set_required_minutes(20);
    change.set_item_label(numbered("Spark Plugs #%d Type", engine + 1).c_str());
    change.set_description_callback(
        [engine](std::string& text) { Helpers::format_into(text, "Change Spark Plugs #%u", engine + 1); });
    // With no types added, the label is left as it was.
    change.set_action_label_callback([this](std::string& text) {
        if (const SparkPlugFoulingType* next = next_type()) {
            text = std::string("Use ") + next->get_name();
        }
    });
    change.set_status_string_callback([this](std::string& text) {
        text = get_current_sparkplug_name();
        const std::string info = get_current_sparkplug_info();
        if (!info.empty()) {
            text += " (" + info + ")";
        }
    });
    change.set_price_callback([this] {
        const SparkPlugFoulingType* next = next_type();
        // In double, so that a round price is not charged one unit more.
        return next ? static_cast<float>(mCount * static_cast<double>(next->get_unit_price()) * 1.2) : 0.0f;
    });
}

SparkPlugs::~SparkPlugs() = default;

void SparkPlugs::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

unsigned SparkPlugs::get_engine_number() const
{
    return mCylinders.get_engine_number();
}

// This is the speed reported by the host, used for the running test and the power loss; the
// fouling model in update takes get_rpm() instead. A value that is not finite counts as 0, so the
// engine reads as stopped.
float SparkPlugs::engine_rpm() const
{
    return Helpers::rads_to_rpm(FiniteValues::or_fallback(mCylinders.get_host_rads(), 0.0f));
}

float SparkPlugs::average_fouling() const
{
    return (mLeftFoulingRatio + mRightFoulingRatio) * 0.5f;
}

// Needs ground contact as well as speed, so in flight the plugs neither foul nor clean and both
// messages stay silent.
bool SparkPlugs::is_running() const
{
    return engine_rpm() > 500.0f && get_adapter().get_int(DataId::flightmodel_failures_onground_any) > 0;
}

void SparkPlugs::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    // The base class is updated even when paused, but the plug change and the fouling stand still.
    if (sim.is_sim_paused()) {
        return;
    }
    mSwitchAction->update(dt);
    if (!is_running()) {
        // Without this reset the last rate would stay on show through get_fouling_rate after the
        // engine stops.
        mFoulingRate = 0.0f;
        return;
    }
    if (mCurrentType == nullptr) {
        return;
    }
    const float mixture = FiniteValues::or_fallback(mMixtureProvider.get_commanded_mixture_ratio(), 0.0f);
    // This call advances the type's delay timer, so it must be made just once per frame. The
    // result is the change for this frame, not a rate per second.
    mFoulingRate =
        FiniteValues::or_fallback(mCurrentType->get_fouling_ratio_diff(mCylinders.get_rpm(), mixture, dt), 0.0f);
    // At speed on the ground, as in a take-off run, fouling is dropped but cleaning, which is
    // negative, still goes through.
    if (mFoulingRate > 0.0f && FiniteValues::host_float(sim, DataId::flightmodel_position_indicated_airspeed) > 30.0f) {
        mFoulingRate = 0.0f;
        return;
    }
    // Once one side is fully fouled only cleaning changes them.
    if ((mLeftFoulingRatio < 1.0f && mRightFoulingRatio < 1.0f) || mFoulingRate < 0.0f) {
        // The two shares add up to the whole change. With a balance of 0.5 each side gets half, so
        // a side needs twice the type's fouling time to fill up.
        mLeftFoulingRatio += mFoulingRate * mFoulingBalance;
        mRightFoulingRatio += mFoulingRate * (1.0f - mFoulingBalance);
    }
    // A frame's step can overshoot either end, and the full-fouling test above and the power loss
    // both count on 0 to 1.
    mLeftFoulingRatio = Helpers::limit_between(mLeftFoulingRatio, 0.0f, 1.0f);
    mRightFoulingRatio = Helpers::limit_between(mRightFoulingRatio, 0.0f, 1.0f);
}

// Gives the share of power left by the plugs in use, with some oscillation added. On both magnetos
// the average fouling counts and the loss grows with rpm; on one, only that side counts and rpm
// plays no part.
float SparkPlugs::get_ratioprovider_value() const
{
    const ISimAdapter& sim = get_adapter();
    const int key = sim.get_int(DataId::cockpit2_engine_actuators_ignition_key, static_cast<int>(get_engine_number()));
    const float t = static_cast<float>(sim.get_elapsed_time());
    if (key == KEY_BOTH) {
        const float rpm = engine_rpm();
        if (rpm <= mBothLossMinRpm) {
            return 1.0f;
        }
        // Only the upper end needs a cap, as the early return has already ruled out values of 0 or
        // less.
        const float g = std::min(1.0f, (rpm - mBothLossMinRpm) / (mBothLossMaxRpm - mBothLossMinRpm));
        // Fouling of 1.0 and 0.5 with a gearing ratio of 0.2, halfway up the rpm range, gives 1 -
        // 0.75 * 0.2 * 0.5 = 0.925.
        const float base = 1.0f - (mLeftFoulingRatio + mRightFoulingRatio) * 0.5f * mLoosingGearingRatio * g;
        return FiniteValues::or_fallback(mOscillator.get_value(base, rpm, t), 1.0f);
    }
    if (key == KEY_LEFT || key == KEY_RIGHT) {
        // A single magneto always runs slightly rough.
        const float fouling = key == KEY_LEFT ? mLeftFoulingRatio : mRightFoulingRatio;
        const float base = 1.0f - mLoosingGearingRatio * fouling;
        return FiniteValues::or_fallback(mOscillator.get_value(base, fouling, t), 1.0f);
    }
    return 1.0f;
}

// Returns the number of characters written, or 0 for no message. The buffer must have room for the
// whole text. Fully fouled plugs take precedence over the warning that they are starting to foul.
int SparkPlugs::get_message(char* buffer) const
{
    if ((mLeftFoulingRatio >= 1.0f || mRightFoulingRatio >= 1.0f) && is_running()) {
        return std::sprintf(buffer,
                            "The engine number %d sparkplugs are fouled. Apply maximum power for few seconds and "
                            "aggresively lean the mixture to clean them.",
                            static_cast<int>(get_engine_number()) + 1);
    }
    // The rate stays 0 until the type's fouling delay has passed, so this warning waits for it
    // too.
    if (mFoulingRate > 0.0f && is_running() && mCurrentType != nullptr) {
        return std::sprintf(buffer,
                            "The spark plugs will foul at this power and mixture setting. Set %.0fRPM or more or lean "
                            "the mixture to avoid plug fouling during ground operations.",
                            mCurrentType->get_non_fouling_min_rpm());
    }
    return 0;
}

int SparkPlugs::get_message_type() const
{
    return 3;
}

// Clears both sides; select relies on this to make newly fitted plugs start clean.
void SparkPlugs::overhaul()
{
    System::overhaul();
    mLeftFoulingRatio = 0.0f;
    mRightFoulingRatio = 0.0f;
}

// Each type sits behind its own pointer, so the returned reference and the current type stay valid
// as the list grows. The first type added becomes the current one.
SparkPlugFoulingType& SparkPlugs::add_sparkplugs_type(const char* name, const char* info, float unit_price)
{
    mPlugTypes.emplace_back(new SparkPlugFoulingType(clean_type_name(name).c_str(), info, unit_price));
    if (mCurrentType == nullptr) {
        mCurrentType = mPlugTypes.front().get();
    }
    return *mPlugTypes.back();
}

// Reads types from index 0 upwards and stops at the first index without a name, so a gap hides
// whatever follows it. Returns how many were added.
unsigned SparkPlugs::add_sparkplugs_types(const IDataProvider& data)
{
    auto number = [&data](const std::string& key, float fallback) {
        float value = fallback;
        FiniteValues::load_float(data, key, value);
        return value;
    };
    // Times divide the fouling and cleaning rates; a delay of 0 fouls at once.
    auto time = [&data](const std::string& key, float fallback) {
        float value = fallback;
        FiniteValues::load_checked_float(
            data, key, value, [](float v) { return v > 0.0f; }, "above 0");
        return value;
    };
    auto delay = [&data](const std::string& key, float fallback) {
        float value = fallback;
        FiniteValues::load_checked_float(
            data, key, value, [](float v) { return v >= 0.0f; }, "0 or more");
        return value;
    };
    unsigned added = 0;
    for (;; ++added) {
        const std::string prefix = "sparkplugs[" + std::to_string(added) + "]";
        const std::string name_key = prefix + ".name";
        if (!data.has_key(name_key.c_str())) {
            break;
        }
        // Tested after the key lookup, so the log speaks only when there really is a type too
        // many.
        if (added == MAX_FILE_TYPES) {
            Log::log() << "Engine data: at most " << MAX_FILE_TYPES << " spark-plug types; " << name_key
                       << " and the types after it are left out" << std::endl;
            break;
        }
        std::string name;
        data.get_string(name_key.c_str(), name);
        if (name.size() > MAX_NAME_LENGTH) {
            Log::log() << "Engine data: " << name_key << " is longer than " << MAX_NAME_LENGTH
                       << " characters and is cut there" << std::endl;
            name.resize(MAX_NAME_LENGTH);
        }
        // Types read here get an empty info text and a fixed unit price of 50.
        SparkPlugFoulingType& type = add_sparkplugs_type(name.c_str(), "", 50.0f);
        type.set_fouling_params(time(prefix + ".fouling.totaltime", 480.0f), number(prefix + ".fouling.minratio", 3.6f),
                                number(prefix + ".fouling.maxratio", 6.0f),
                                delay(prefix + ".fouling.elapsedtime", 3.0f));
        type.set_cleaning_params(time(prefix + ".cleaning.totaltime", 10.0f),
                                 number(prefix + ".cleaning.minratio", 0.6f),
                                 number(prefix + ".cleaning.maxratio", 1.0f));
    }
    return added;
}

// Compares the text, not the pointers. With duplicate names the first one wins, and a null or
// unknown name gives -1.
int SparkPlugs::index_of(const char* name) const
{
    for (std::size_t i = 0; i < mPlugTypes.size(); ++i) {
        if (name != nullptr && mPlugTypes[i]->get_name() == std::string(name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Takes the -1 of a failed lookup and refuses it, leaving the current plugs and their fouling
// alone. It does not test for being on the ground; its callers do that first.
bool SparkPlugs::select(int index)
{
    if (index < 0 || index >= static_cast<int>(mPlugTypes.size())) {
        return false;
    }
    mCurrentType = mPlugTypes[static_cast<std::size_t>(index)].get();
    overhaul();
    return true;
}

bool SparkPlugs::set_sparkplug_type(const char* name)
{
    return Helpers::on_ground_safe(get_adapter()) && select(index_of(name));
}

// The range is checked while the index is still unsigned, so a huge value cannot turn negative in
// the cast.
bool SparkPlugs::set_sparkplug_type_index(unsigned index)
{
    return Helpers::on_ground_safe(get_adapter()) && index < mPlugTypes.size() && select(static_cast<int>(index));
}

// Steps through the list and wraps at the end: with three types, index 2 leads to 3 % 3 = 0. A
// single type leads back to itself, and an empty list gives null.
const SparkPlugFoulingType* SparkPlugs::next_type() const
{
    if (mPlugTypes.empty()) {
        return nullptr;
    }
    const int current = mCurrentType ? index_of(mCurrentType->get_name()) : -1;
    const std::size_t next = current < 0 ? 1 : static_cast<std::size_t>(current) + 1;
    return mPlugTypes[next % mPlugTypes.size()].get();
}

std::vector<std::string> SparkPlugs::get_available_sparkplug_types() const
{
    std::vector<std::string> names;
    for (const std::unique_ptr<SparkPlugFoulingType>& type : mPlugTypes) {
        names.emplace_back(type->get_name());
    }
    return names;
}

unsigned SparkPlugs::get_available_sparkplug_types_count() const
{
    return static_cast<unsigned>(mPlugTypes.size());
}

// The text belongs to the plug type, so copy it if it has to be kept.
const char* SparkPlugs::get_current_sparkplug_name() const
{
    return mCurrentType ? mCurrentType->get_name() : "";
}

const char* SparkPlugs::get_current_sparkplug_info() const
{
    return mCurrentType ? mCurrentType->get_info() : "";
}

// Returns 0 both for the first type and when there is none; the type count tells them apart.
unsigned SparkPlugs::get_current_sparkplug_index() const
{
    const int index = mCurrentType ? index_of(mCurrentType->get_name()) : -1;
    return index < 0 ? 0u : static_cast<unsigned>(index);
}

// Number of plugs, by which the cleaning and changing prices are multiplied.
void SparkPlugs::set_count(unsigned count)
{
    mCount = count;
}

// The share of each change that goes to the left side. Keep it within 0 to 1: at 1.2 the right
// side would get -0.2 and move the opposite way.
void SparkPlugs::set_fouling_balance(float balance)
{
    mFoulingBalance = balance;
}

// The power share lost at full fouling: 0.2 brings the ratio down to 0.8 before oscillation.
void SparkPlugs::set_loosing_gearing_ratio(float ratio)
{
    mLoosingGearingRatio = ratio;
}

float SparkPlugs::get_left_fouling_ratio() const
{
    return mLeftFoulingRatio;
}

float SparkPlugs::get_right_fouling_ratio() const
{
    return mRightFoulingRatio;
}

float SparkPlugs::get_fouling_rate() const
{
    return mFoulingRate;
}

// The action stays owned by this object, so the caller must not delete it.
MaintenanceAction* SparkPlugs::get_switch_action() const
{
    return mSwitchAction.get();
}

// Stores the type by name, not by index, so a saved state still fits if the types are later added
// in another order.
void SparkPlugs::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    mSwitchAction->save_state(receiver);
    const std::string prefix = id();
    receiver.set_float((prefix + ".leftfouling").c_str(), FiniteValues::or_fallback(mLeftFoulingRatio, 0.0f));
    receiver.set_float((prefix + ".rightfouling").c_str(), FiniteValues::or_fallback(mRightFoulingRatio, 0.0f));
    if (mCurrentType != nullptr) {
        receiver.set_string((prefix + ".type").c_str(), mCurrentType->get_name());
    }
}

// Restores the type only on the ground, while the fouling levels are read in any case. An unknown
// saved name leaves the current plugs in place.
void SparkPlugs::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    mSwitchAction->load_state(provider);
    const std::string prefix = id();
    const std::string type_key = prefix + ".type";
    if (provider.has_key(type_key.c_str()) && Helpers::on_ground_safe(get_adapter())) {
        std::string name;
        provider.get_string(type_key.c_str(), name);
        select(index_of(name.c_str()));
    }
    // Read after the type's overhaul, so that the saved fouling survives it.
    float ratio = mLeftFoulingRatio;
    if (FiniteValues::load_float(provider, prefix + ".leftfouling", ratio)) {
        // A saved level outside 0 to 1 is brought back into range, and a side whose value cannot
        // be loaded keeps the one it has.
        mLeftFoulingRatio = Helpers::limit_between(ratio, 0.0f, 1.0f);
    }
    ratio = mRightFoulingRatio;
    if (FiniteValues::load_float(provider, prefix + ".rightfouling", ratio)) {
        mRightFoulingRatio = Helpers::limit_between(ratio, 0.0f, 1.0f);
    }
}

} // namespace ZYR
