/*
 * Models the oil of one engine from frame to frame. An unpaused update, once the warm-up is over,
 * changes the temperature, lets the reducers act on quality and quantity while the engine runs,
 * and eases a basic pressure towards a target set by engine speed. The host receives that basic
 * pressure; the getter works out the shown pressure on demand from viscosity, quantity and filter.
 * Limits and allowed grades have to be set before a saved state is loaded, because loading checks
 * against them.
 */
#include "fuel_oil_prop/OilSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "core/DataContainer.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IMessageQueue.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/IValueUpdater.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/SimulationState.h"
#include "engine/EngineSpeedHold.h"
#include "engine/FiniteValues.h"
#include "engine/HeldAir.h"
#include "engine/IPropellerDataProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

struct GradeViscosity {
    float at_40c_cst;
    float at_100c_cst;
};

// Indexed by the value of OilGrades, so the rows must keep the order of that enum. The thirteen
// rows match the range 0 to 12 that get_viscosity_cst lets through.
const GradeViscosity mGradeViscosities[] = {
    {32.0f, 3.8f},   {64.0f, 11.0f},  {46.0f, 4.1f},    {69.0f, 11.0f},  {90.5f, 14.6f},
    {68.0f, 7.5f},   {123.8f, 18.9f}, {100.0f, 11.0f},  {150.0f, 14.4f}, {220.0f, 19.0f},
    {320.0f, 24.0f}, {460.0f, 9.0f},  {680.0f, 18.75f},
};

// The grades' lines, worked out once: a frame needs only the temperature's part.
const Helpers::ViscosityLine& grade_line(int grade)
{
    static const auto lines = [] {
        std::array<Helpers::ViscosityLine, std::size(mGradeViscosities)> all{};
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = Helpers::viscosity_line(40.0f, mGradeViscosities[i].at_40c_cst, 100.0f,
                                             mGradeViscosities[i].at_100c_cst);
        }
        return all;
    }();
    // The index is not checked here: the caller has already turned away grades outside the table.
    return lines[static_cast<std::size_t>(grade)];
}

// 2700 rpm in rad/s.
const float mFullRpmTacrad = 282.743f;

} // namespace

// The cooler receives this object before it is fully built, which works because its constructor
// only stores the reference.
OilSystem::OilSystem(unsigned engine, ISimAdapter& adapter, float base_press_psi, float max_press_psi)
    : System(adapter)
    , mEngineNumber(engine)
    , mBasePressPsi(base_press_psi)
    , mMaxPressPsi(max_press_psi)
    , mTempF(0.0f)
    , mOilColor(255.0f, 204.0f, 0.0f)
    , mPump(adapter, engine)
    , mFilter(adapter, engine)
    , mCooler(adapter, *this)
    , mTempOverride(adapter, DataId::operation_override_override_cht_oilt)
{
    mTempF = get_outside_air_f();
    // The cooler joins only the state list, so it acts once when a state is loaded and not during
    // the frames, where the runtime updaters decide.
    mStateTemperatureUpdaters.push_back(&mCooler);
    set_id("system.engine[" + std::to_string(engine) + "].oil");
    set_name("Engine " + std::to_string(engine + 1) + " Oil System");

    MaintenanceAction& refill_action = *get_overhaul_action();
    // The inherited overhaul job is turned into a refill: it tops up the quantity and leaves the
    // quality as it is. Fresh oil comes from the jobs made in set_allowed_grade.
    refill_action.set_action_callback([this] {
        refill();
        return true;
    });
    refill_action.set_item_label("Oil Fluid Quantity");
    refill_action.set_action_label_callback([](std::string& text) { text = "Refill"; });
    refill_action.set_description_callback([](std::string& text) { text = "Oil Refill"; });
    refill_action.set_status_string_callback([this](std::string& text) {
        char buffer[96];
        // Amounts are shown in quarter gallons: 1.5 gallons, with limits of 0.5 and 2, reads as
        // "6/4 USG (2/4 - 8/4)".
        std::snprintf(buffer, sizeof(buffer), "%.0f/4 USG (%0.f/4 - %.0f/4)", mQuantityUsg * 4.0, mMinQuantityUsg * 4.0,
                      mMaxQuantityUsg * 4.0);
        text = buffer;
    });
    // Equal limits would divide by zero, so no refill is offered then. With limits of 0.5 and 2
    // gallons, 1.5 gallons is 0.67 of the span and the job is offered.
    refill_action.set_availability_callback([this] {
        return mMaxQuantityUsg != mMinQuantityUsg &&
            (mQuantityUsg - mMinQuantityUsg) / (mMaxQuantityUsg - mMinQuantityUsg) < 0.75;
    });
    refill_action.set_urgent_callback([this] { return mQuantityUsg <= mMinQuantityUsg; });
    // Charges by the missing quarter gallons: one gallon short costs 4 * 9.99 * 1.4, about 55.94.
    refill_action.set_price_callback(
        [this] { return static_cast<float>((mMaxQuantityUsg - mQuantityUsg) * 4.0 * 9.99 * 1.4); });
    refill_action.set_required_minutes(5);
    // The oil-change jobs use the same group number, so both kinds belong to one group per engine.
    refill_action.set_group_id(engine + 10);
}

OilSystem::~OilSystem() = default;

void OilSystem::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float OilSystem::get_outside_air_f() const
{
    const float oat_c = FiniteValues::or_fallback(HeldAir::oat_c(get_adapter()), 15.0f);
    return Helpers::degc_to_degf(Helpers::limit_between(oat_c, -150.0f, 150.0f));
}

// The comparison is signed, so the name misleads: of -5 and +0.1 the result is +0.1, and of two
// coolings the weaker one wins. Changes of -1000 or less are passed over, as are non-finite ones.
// When nothing qualifies, diff is left untouched.
bool OilSystem::strongest_diff(const std::vector<const IValueUpdater*>& updaters, float dt, double& diff)
{
    double best = -1000.0;
    bool found = false;
    for (const IValueUpdater* updater : updaters) {
        const double d = updater->get_value_diff(dt);
        if (std::isfinite(d) && std::fabs(d) > 1e-19 && d > best) {
            best = d;
            found = true;
        }
    }
    if (found) {
        diff = best;
    }
    return found;
}

void OilSystem::update(float dt)
{
    System::update(dt);
    // Pump and filter are updated before the pause test and during the warm-up too; each gets the
    // call whatever the state of the oil.
    mPump.update(dt);
    mFilter.update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    for (const std::unique_ptr<MaintenanceAction>& action : mOilChangeActions) {
        action->update(dt);
    }
    bool started_running = false;
    // The first two unpaused updates only count. The third finds the count at 2, raises it to 3
    // and makes the one-time choice of a warm start, and from then on is_running can be true.
    if (mUpdateCount < mWarmupUpdates) {
        ++mUpdateCount;
        return;
    }
    if (mUpdateCount == mWarmupUpdates) {
        ++mUpdateCount;
        // An engine already running at the start, or an aircraft in the air, gets warm oil,
        // replacing a temperature loaded from the state. The updaters are skipped in that frame so
        // that they start from 170.
        if (sim.get_int(DataId::operation_prefs_startup_running) != 0 ||
            FiniteValues::host_float(sim, DataId::flightmodel_position_y_agl) > 10.0f) {
            mTempF = 170.0f;
            started_running = true;
        }
    }
    if (!started_running) {
        double diff = 0.0;
        if (strongest_diff(mRuntimeTemperatureUpdaters, dt, diff)) {
            mTempF = FiniteValues::or_fallback(static_cast<float>(mTempF + diff), mTempF);
        }
    }
    const int n = static_cast<int>(mEngineNumber);
    // A host before 11 keeps its oil temperature to itself: the item is read-only there.
    if (sim.get_sim_version() > 10999) {
        sim.set_float(DataId::flightmodel_engine_engn_oil_temp_c, n, mTempF);
    }

    if (is_running()) {
        for (const IValueUpdater* reducer : mQualityReducers) {
            // The changes are added, so a reducer lowers the quality by returning a negative
            // value. A non-finite change counts as zero and cannot spoil the total.
            mQuality = static_cast<float>(mQuality + FiniteValues::or_fallback(reducer->get_value_diff(dt), 0.0));
        }
        mQuality = Helpers::limit_between(mQuality, 0.0f, 1.0f);
        for (const IValueUpdater* reducer : mQuantityReducers) {
            // A quantity reducer answers in fractions of the maximum: -0.01 with a 2 gallon
            // maximum takes away 0.02 gallons.
            mQuantityUsg += FiniteValues::or_fallback(reducer->get_value_diff(dt), 0.0) * mMaxQuantityUsg;
        }
        mQuantityUsg = std::max(0.0, std::min(mQuantityUsg, static_cast<double>(mMaxQuantityUsg)));
    }

    const float w = FiniteValues::or_fallback(EngineSpeedHold::host_rads(sim, n), 0.0f);
    const float u = w / mFullRpmTacrad;
    // Without a governor the pitch ratio counts as 1, which leaves the part that depends on speed
    // at its full size.
    const float b = mPropGovernor ? FiniteValues::or_fallback(mPropGovernor->get_current_pitch_ratio(), 1.0f) : 1.0f;
    float target = 0.0f;
    if (w > 1.0f && !is_failing() && !mPump.is_failing()) {
        const float range = mMaxPressPsi - mBasePressPsi;
        // With a base of 50 psi, a maximum of 100, full speed and a pitch ratio of 1, the target
        // is 50 + 20 + 10 = 80 psi. A stopped engine, failed oil system or failed pump keeps the
        // target at 0.
        target = mBasePressPsi + b * (u * 0.4f * range + 0.2f * range);
    }
    // Closes a share of the gap equal to the frame time in seconds, at most 1/30. At 60 frames a
    // second a gap of 60 psi shrinks by 1 psi per frame; the cap stops a long frame from making
    // the pressure jump.
    mPressPsi += Helpers::limit_between(dt, 0.0f, 1.0f / 30.0f) * (target - mPressPsi);
    mPressPsi = FiniteValues::or_fallback(mPressPsi, 0.0f);
    sim.set_float(DataId::flightmodel_engine_engn_oil_press_psi, n, mPressPsi);

    // The colour darkens in step with the quality and reaches black at 0. This also replaces the
    // brighter colour set by the constructor.
    mOilColor = Color(mQuality * 215.0f, mQuality * 174.0f, 0.0f);
}

float OilSystem::get_press_psi() const
{
    float p = mPressPsi;
    // A failed system shows the eased pressure as it falls, without the corrections below.
    if (is_failing()) {
        return p;
    }
    const float viscosity = get_viscosity_cst();
    // At or below 1 cSt the logarithm is not positive: the factor stays 1.
    if (viscosity > 1.0f) {
        // Asked twice a frame at one viscosity.
        if (viscosity != mRootOfViscosity) {
            // The stored viscosity starts at 0, which never enters this branch, so the first call
            // always works out the root.
            mViscosityRoot = std::sqrt(std::log10(viscosity));
            mRootOfViscosity = viscosity;
        }
        // Thick oil can raise the pressure but thin oil does not lower it. With the default
        // multiplier, 100 cSt gives 0.769 * 1.414, about 1.09, while 10 cSt gives 0.769 and is
        // lifted to 1.
        p *= std::max(1.0f, mPressureMultiplier * mViscosityRoot);
    }
    if (mQuantityUsg < mMinQuantityUsg) {
        // Below the minimum the pressure falls off steeply: at 90 % of it x is 0.6 and the factor
        // about 0.77, and at 75 % or less there is no pressure at all.
        const double x = 4.0 * mQuantityUsg / mMinQuantityUsg - 3.0;
        p = x > 0.0 ? static_cast<float>(p * std::sqrt(x)) : 0.0f;
    }
    if (SimulationState::damages_on()) {
        p *= mFilter.get_pressure_ratio();
    }
    return FiniteValues::or_fallback(p, 0.0f);
}

float OilSystem::get_viscosity_cst() const
{
    return get_viscosity_cst(get_temp_c());
}

float OilSystem::get_viscosity_cst(float temperature_c) const
{
    const int grade = static_cast<int>(mGrade);
    // Outside the table the answer is 1 cSt, at which get_press_psi applies no viscosity factor.
    if (grade < 0 || grade > 12) {
        return 1.0f;
    }
    // The pressure and the parts that read it ask several times a frame at one temperature.
    if (grade == mViscosityGrade && temperature_c == mViscosityTempC) {
        return mViscosityCst;
    }
    // The value and its two keys must change together, or a later call would return a viscosity
    // for the wrong grade or temperature. As this const method writes them, calls have to stay on
    // one thread.
    mViscosityCst = Helpers::kinematic_viscosity(grade_line(grade), temperature_c);
    mViscosityGrade = grade;
    mViscosityTempC = temperature_c;
    return mViscosityCst;
}

void OilSystem::on_enable()
{
    System::on_enable();
    mTempOverride.hold();
}

void OilSystem::on_disable()
{
    System::on_disable();
    mTempOverride.release();
}

void OilSystem::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    mPump.save_state(receiver);
    mFilter.save_state(receiver);
    for (const std::unique_ptr<MaintenanceAction>& action : mOilChangeActions) {
        action->save_state(receiver);
    }
    const std::string prefix = "system.engine[" + std::to_string(mEngineNumber) + "].oil.";
    receiver.set_bool((prefix + "running").c_str(), is_running());
    // Fallbacks keep non-finite numbers out of the saved state: outside air for the temperature, 0
    // for the quantity and 1 for the quality.
    receiver.set_float((prefix + "temp").c_str(), FiniteValues::or_fallback(mTempF, get_outside_air_f()));
    receiver.set_double((prefix + "quantityusg").c_str(), FiniteValues::or_fallback(mQuantityUsg, 0.0));
    receiver.set_double((prefix + "quality").c_str(), static_cast<double>(FiniteValues::or_fallback(mQuality, 1.0f)));
    receiver.set_string((prefix + "grade").c_str(), Helpers::oilgrades_to_string(mGrade));
}

void OilSystem::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    mPump.load_state(provider);
    mFilter.load_state(provider);
    for (const std::unique_ptr<MaintenanceAction>& action : mOilChangeActions) {
        action->load_state(provider);
    }
    const std::string prefix = "system.engine[" + std::to_string(mEngineNumber) + "].oil.";
    FiniteValues::load_float(provider, prefix + "temp", mTempF);
    if (FiniteValues::load_double(provider, prefix + "quantityusg", mQuantityUsg)) {
        mQuantityUsg = std::max(0.0, std::min(mQuantityUsg, static_cast<double>(mMaxQuantityUsg)));
    }
    double quality = mQuality;
    if (FiniteValues::load_double(provider, prefix + "quality", quality)) {
        mQuality = static_cast<float>(std::max(0.0, std::min(quality, 1.0)));
    }
    const std::string grade_key = prefix + "grade";
    if (provider.has_key(grade_key.c_str())) {
        std::string name;
        provider.get_string(grade_key.c_str(), name);
        // Goes through set_grade, so a saved grade is dropped, and the present one kept, if it is
        // not allowed or the aircraft is not on the ground.
        set_grade(Helpers::string_to_oilgrades(name.c_str()));
    }
    // Saved running or not, the engine stopped by the end of that session at the latest.
    const double last_end = get_last_session_end_time();
    if (last_end > 0.0) {
        const double gap = now() - last_end;
        double diff = 0.0;
        // Must follow the loading of the temperature, which the cooler reads. Oil saved at 170 deg
        // F, with air at 50 and a gap of 3 hours, changes by 10800 * -120 / 21600 = -60 and ends
        // at 110.
        if (gap > 0.0 && strongest_diff(mStateTemperatureUpdaters, static_cast<float>(gap), diff)) {
            mTempF = FiniteValues::or_fallback(static_cast<float>(mTempF + diff), mTempF);
        }
    }
    // Starts the warm-up again, so the next updates choose once more between the loaded
    // temperature and a warm start.
    mUpdateCount = 0;
}

bool OilSystem::is_running() const
{
    // Needs the warm-up to be over as well, so quality and quantity are not reduced in the first
    // frames.
    return mPump.is_running() && mUpdateCount > mWarmupUpdates;
}

void OilSystem::set_tbo_h(double hours)
{
    System::set_tbo_h(hours);
    const double filter_max = mFilter.get_maximum_tbo_h();
    // A filter without hours between changes keeps its own.
    if (filter_max > 0.0) {
        // The filter has been changed at each full interval, so only the remainder counts: 120
        // hours with a 50 hour filter leaves it at 20.
        mFilter.set_tbo_h(std::fmod(hours, filter_max));
    }
}

void OilSystem::set_status(float status)
{
    System::set_status(status);
    mFilter.set_status(status);
}

void OilSystem::set_tbo_counter_ratioprovider(const IRatioProvider& provider)
{
    System::set_tbo_counter_ratioprovider(provider);
    mFilter.set_tbo_counter_ratioprovider(provider);
    mPump.set_tbo_counter_ratioprovider(provider);
}

void OilSystem::overhaul()
{
    System::overhaul();
    mQuantityUsg = mMaxQuantityUsg;
    mQuality = 1.0f;
}

void OilSystem::set_max_quantity_usg(float usg)
{
    mMaxQuantityUsg = usg;
    // Also fills the system, so calling this after a state is loaded would overwrite the loaded
    // quantity.
    mQuantityUsg = usg;
}

void OilSystem::set_min_quantity_usg(float usg)
{
    mMinQuantityUsg = usg;
}

void OilSystem::set_allowed_grades_number(unsigned count)
{
    // Replaces the whole list, and each slot admits SAE_30 until it is given another grade. It has
    // to come before set_allowed_grade, which ignores an index beyond this size.
    mAllowedGrades.assign(count, SAE_30);
}

void OilSystem::set_allowed_grade(unsigned index, OilGrades grade)
{
    if (index >= mAllowedGrades.size()) {
        return;
    }
    mAllowedGrades[index] = grade;
    const bool first = mOilChangeActions.empty();
    // The job is always listed as available, so its conditions are tested when it is carried out.
    // The grade is captured by value and checked again because its slot may have been given
    // another grade since.
    std::unique_ptr<MaintenanceAction> action(new MaintenanceAction(get_adapter(), [this, grade] {
        // A skipped change is not done, so nothing is charged for it.
        if (!Helpers::on_ground_safe(get_adapter()) || !is_grade_allowed(grade)) {
            return false;
        }
        mGrade = grade;
        overhaul();
        return true;
    }));
    char action_id[160];
    // The id starts with this system's own id, which the constructor has set by then.
    std::snprintf(action_id, sizeof(action_id), "%s.set_grade_action[%u]", id(), index);
    action->set_id(action_id);
    // Only the first job carries the heading, so it appears once above the list of grades.
    action->set_item_label(first ? "Available Oil Types" : "");
    action->set_action_label_callback([](std::string& text) { text = "Use"; });
    action->set_description_callback([](std::string& text) { text = "Oil Change"; });
    action->set_status_string_callback([grade](std::string& text) { text = Helpers::oilgrades_to_string(grade); });
    action->set_availability_callback([] { return true; });
    action->set_urgent_callback([] { return false; });
    // Charges for a complete fill, whatever is left in the system: 2 gallons cost 2 * 4 * 9.99 *
    // 1.5 = 119.88.
    action->set_price_callback([this] { return static_cast<float>(mMaxQuantityUsg * 4.0 * 9.99 * 1.5); });
    action->set_required_minutes(60);
    action->set_group_id(mEngineNumber + 10);
    mOilChangeActions.push_back(std::move(action));
}

void OilSystem::set_pressure_multiplier(float multiplier)
{
    mPressureMultiplier = multiplier;
}

void OilSystem::set_prop_governor(const IPropellerDataProvider& governor)
{
    // Only the address is kept, here and in the lists of reducers and updaters, so those objects
    // must outlive this system.
    mPropGovernor = &governor;
}

void OilSystem::add_oil_quality_reducer(const IValueUpdater& reducer)
{
    mQualityReducers.push_back(&reducer);
}

void OilSystem::add_oil_quantity_reducer(const IValueUpdater& reducer)
{
    mQuantityReducers.push_back(&reducer);
}

void OilSystem::add_runtime_temperature_updater(const IValueUpdater& updater)
{
    mRuntimeTemperatureUpdaters.push_back(&updater);
}

void OilSystem::add_state_temperature_updater(const IValueUpdater& updater)
{
    mStateTemperatureUpdaters.push_back(&updater);
}

OilPump& OilSystem::get_pump()
{
    return mPump;
}

OilFilter& OilSystem::get_filter()
{
    return mFilter;
}

const std::vector<std::unique_ptr<MaintenanceAction>>& OilSystem::get_oil_change_actions() const
{
    return mOilChangeActions;
}

double OilSystem::get_quantity_usg() const
{
    return mQuantityUsg;
}

float OilSystem::get_min_quantity_usg() const
{
    return mMinQuantityUsg;
}

float OilSystem::get_max_quantity_usg() const
{
    return mMaxQuantityUsg;
}

float OilSystem::get_quantity_ratio() const
{
    // Equal limits leave no span to divide by and count as full. Otherwise 0 means the minimum,
    // not empty, and a quantity under the minimum gives a negative ratio.
    if (mMaxQuantityUsg == mMinQuantityUsg) {
        return 1.0f;
    }
    return static_cast<float>((mQuantityUsg - mMinQuantityUsg) / (mMaxQuantityUsg - mMinQuantityUsg));
}

void OilSystem::set_quantity_ratio(float ratio)
{
    // The inverse of get_quantity_ratio, without a clamp: with limits of 0.5 and 2 gallons, a
    // ratio of 0.5 sets 1.25.
    mQuantityUsg = mMinQuantityUsg + (mMaxQuantityUsg - mMinQuantityUsg) * static_cast<double>(ratio);
}

void OilSystem::refill()
{
    mQuantityUsg = mMaxQuantityUsg;
}

float OilSystem::get_quality() const
{
    return mQuality;
}

void OilSystem::set_quality(float quality)
{
    // Stored without a clamp; update brings it into 0 to 1 once the engine runs.
    mQuality = quality;
}

OilGrades OilSystem::get_grade() const
{
    return mGrade;
}

bool OilSystem::is_grade_allowed(OilGrades grade) const
{
    return std::find(mAllowedGrades.begin(), mAllowedGrades.end(), grade) != mAllowedGrades.end();
}

void OilSystem::set_grade(OilGrades grade)
{
    // A refused grade is ignored without notice, so a caller who needs to know must read the grade
    // back.
    if (Helpers::on_ground_safe(get_adapter()) && is_grade_allowed(grade)) {
        mGrade = grade;
    }
}

void OilSystem::set_grade_index(unsigned index)
{
    if (index < mAllowedGrades.size()) {
        set_grade(mAllowedGrades[index]);
    }
}

unsigned OilSystem::get_grade_index() const
{
    const auto found = std::find(mAllowedGrades.begin(), mAllowedGrades.end(), mGrade);
    // Index 0 is also the answer when the present grade is not in the list, so it does not prove
    // that the first grade is in use.
    return found == mAllowedGrades.end() ? 0u : static_cast<unsigned>(found - mAllowedGrades.begin());
}

float OilSystem::get_temp_f() const
{
    return mTempF;
}

float OilSystem::get_temp_c() const
{
    return Helpers::degf_to_degc(mTempF);
}

void OilSystem::reset_oil_temperature()
{
    mTempF = get_outside_air_f();
}

const Color& OilSystem::get_oil_color() const
{
    return mOilColor;
}

const char* OilSystem::get_oil_color_name() const
{
    // Each bound belongs to the worse name: a quality of exactly 0.75 is already "brown".
    if (mQuality > 0.75f) {
        return "clean";
    }
    if (mQuality > 0.5f) {
        return "brown";
    }
    if (mQuality > 0.25f) {
        return "contaminated";
    }
    return "very contaminated";
}

unsigned OilSystem::get_engine_number() const
{
    return mEngineNumber;
}

void OilSystem::register_messenger(IMessageQueue& queue) const
{
    queue.add_messenger(*this);
    queue.add_messenger(mPump);
}

} // namespace ZYR
