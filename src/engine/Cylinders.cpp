/*
 * Models the wear and head temperatures of one engine's cylinders and mirrors them to the host.
 * Each update past the warm-up derives the compressions from the status of the system, then moves
 * the head records towards their targets while the engine runs, or by the engine-off updaters
 * while it does not; the last record is what the host receives. set_cylinders_count has to come
 * before load_state, because it resets the compressions and floors that a saved state fills in. A
 * load restarts the warm-up, during which the engine does not count as running.
 */
#include "engine/Cylinders.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <utility>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/system/IntDatarefBasedDamage.h"
#include "core/system/IntDatarefBasedFailure.h"
#include "core/Log.h"
#include "core/system/MaintenanceAction.h"
#include "engine/ChtTargets.h"
#include "engine/CylinderOrder.h"
#include "engine/FiniteValues.h"
#include "engine/HeldAir.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// Shared by all instances; when set, it replaces the clock as the seed of the compression floors.
std::function<std::uint32_t()> Cylinders::mSeedSource;

namespace {

// The heads of an engine that runs at the start of the flight are warm.
constexpr float HOT_START_CHT_F = 340.0f;

// Counts on the host items of engines 0 to 7 following one another in DataId; higher engines share
// the last one.
DataId engine_item(DataId first, unsigned engine)
{
    return static_cast<DataId>(first + static_cast<int>(engine > 7 ? 7 : engine));
}

} // namespace

Cylinders::Cylinders(unsigned engine_number, ISimAdapter& adapter, float max_rpm, float overhaul_price,
                     bool host_failures)
    : System(adapter)
    , mEngineNumber(engine_number)
    , mMaxRpm(max_rpm)
    , mOverhaulPrice(overhaul_price)
    , mChtCooler(adapter, *this)
    , mChtOverride(adapter, DataId::operation_override_override_cht_oilt)
{
    // The cooler sits in both lists: one serves update while the engine is off, the other serves
    // load_state for the time between sessions.
    mChtStateUpdaters.push_back(&mChtCooler);
    mChtEngineoffUpdaters.push_back(&mChtCooler);
    // Built whether or not host_failures is set, since update asks mEngineFailure in either case;
    // the flag only decides whether the two are added to this system.
    mEngineFailure.reset(new IntDatarefBasedFailure(
        adapter, get_engine_failure_id(), 6,
        "The cylinders are damaged because a default failure is set (Flight -> Edit Failures)",
        "Cylinders failing because of a default X-Plane failure"));
    mEngineFireDamage.reset(
        new IntDatarefBasedDamage(adapter, get_engine_fire_id(), 6, 60.0f,
                                  "The engine is on fire because a default failure is set (Flight -> Edit Failures)"));
    if (host_failures) {
        add_failure(*mEngineFailure);
        add_damage(*mEngineFireDamage);
    }
    set_id("system.engine[" + std::to_string(engine_number) + "]");
    set_name("Cylinders " + std::to_string(engine_number + 1));

    MaintenanceAction& action = *get_overhaul_action();
    action.set_required_minutes(1440);
    action.set_description_callback([this](std::string& text) {
        const float status = get_status();
        if (is_failing() || status <= 0.6f) {
            text = "Replace Cylinders";
        } else if (status > 0.75f) {
            text = "Fix Cylinders";
        } else {
            text = "Overhaul Cylinders";
        }
    });
    action.set_action_label_callback(
        [this](std::string& text) { text = is_failing() || get_status() <= 0.6f ? "Overhaul" : "Inspect"; });
    // With a price of 7000 this asks 7000 when failing or at a status up to 0.6, 1000 up to 0.75
    // and 700 above that. The description splits at the same limits, so the two have to change
    // together.
    action.set_price_callback([this] {
        const float status = get_status();
        if (is_failing() || status <= 0.6f) {
            return mOverhaulPrice;
        }
        return status > 0.75f ? mOverhaulPrice / 10.0f : mOverhaulPrice / 7.0f;
    });
    action.set_status_string_callback([this](std::string& text) {
        const float status = get_status();
        if (is_failing()) {
            text = "Heavily Damaged";
        } else if (status > 0.9f) {
            text = "OK";
        } else if (status > 0.75f) {
            text = "Show some wearing";
        } else if (status > 0.6f) {
            text = "Inspection needed";
        } else {
            text = "Damaged";
        }
    });
    action.set_urgent_callback([this] { return is_failing() || get_status() <= 0.75f; });
    action.set_availability_callback([this] { return is_failing() || get_status() <= 0.75f; });
}

Cylinders::~Cylinders() = default;

void Cylinders::set_seed_source(std::function<std::uint32_t()> source)
{
    mSeedSource = std::move(source);
}

float Cylinders::outside_air_f(const ISimAdapter& adapter)
{
    // Kept within what air can be, so that nothing derived from it overflows.
    const float oat_c = FiniteValues::or_fallback(HeldAir::oat_c(adapter), 15.0f);
    return Helpers::degc_to_degf(Helpers::limit_between(oat_c, -150.0f, 150.0f));
}

std::string Cylinders::key(const char* suffix) const
{
    return std::string(id()) + suffix;
}

std::string Cylinders::cylinder_key(unsigned cylinder, const char* suffix) const
{
    return key(".cylinder[") + std::to_string(cylinder) + "]" + suffix;
}

void Cylinders::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void Cylinders::set_cylinders_count(unsigned count)
{
    // The floors are taken from MAX_CYLINDERS shuffled values, so a larger count would read past
    // their end.
    if (count > MAX_CYLINDERS) {
        Log::log() << name() << ": " << count << " cylinders asked, " << MAX_CYLINDERS << " kept" << std::endl;
        count = MAX_CYLINDERS;
    }
    mCylindersCount = count;
    mCompressions.assign(count, 1.0);
    draw_compression_floors();
}

// Gives each cylinder its own floor by shuffling the numbers from 0 to MAX_CYLINDERS - 1 and
// taking them from the front: a 7 becomes 0.07. No two cylinders draw the same floor, so they lose
// compression unevenly.
void Cylinders::draw_compression_floors()
{
    std::vector<unsigned> floors(MAX_CYLINDERS);
    std::iota(floors.begin(), floors.end(), 0u);
    std::uint32_t clock;
    if (mSeedSource) {
        clock = mSeedSource();
    } else {
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
        clock = static_cast<std::uint32_t>(micros.count());
    }
    // A multiplicative generator with this modulus would stay at 0 forever, so a remainder of 0 is
    // replaced by 1.
    std::uint32_t seed = clock % 2147483647u;
    if (seed == 0) {
        seed = 1;
    }
    std::minstd_rand generator(seed);
    // Place p swaps with itself or with a later one. The last place has no partner left, so the
    // loop stops before it.
    for (unsigned p = 0; p + 1 < MAX_CYLINDERS; ++p) {
        std::uniform_int_distribution<unsigned> draw(0, MAX_CYLINDERS - 1 - p);
        const unsigned i = draw(generator);
        if (i != 0) {
            std::swap(floors[p], floors[p + i]);
        }
    }
    mCompressionFloors.resize(mCylindersCount);
    for (unsigned i = 0; i < mCylindersCount; ++i) {
        mCompressionFloors[i] = floors[i] / 100.0;
    }
}

// Kept as a pointer, like the updaters below, so the object has to stay alive as long as updates
// run. Until one is set, update stops before the head temperatures.
void Cylinders::set_cht_algorithm(const ChtTargets& algorithm)
{
    mChtAlgorithm = &algorithm;
}

void Cylinders::set_cht_t_constant(float k)
{
    mChtTConstant = k;
}

void Cylinders::add_cht_engineoff_updater(const IValueUpdater& updater)
{
    mChtEngineoffUpdaters.push_back(&updater);
}

void Cylinders::add_cht_state_updater(const IValueUpdater& updater)
{
    mChtStateUpdaters.push_back(&updater);
}

void Cylinders::on_enable()
{
    System::on_enable();
    mChtOverride.hold();
}

void Cylinders::on_disable()
{
    System::on_disable();
    mChtOverride.release();
}

void Cylinders::write_cht(float cht_f)
{
    get_adapter().set_float(DataId::flightmodel_engine_engn_cht_c, static_cast<int>(mEngineNumber),
                            FiniteValues::or_fallback(cht_f, mDefaultChtF));
}

void Cylinders::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    if (mUpdateCount < mWarmupUpdates) {
        ++mUpdateCount;
        return;
    }
    // mStartedHot can be true for one update only, the first after the warm-up, so cold heads are
    // lifted once and then follow their targets.
    if (mUpdateCount == mWarmupUpdates) {
        mStartedHot = sim.get_int(DataId::operation_prefs_startup_running) != 0 ||
            sim.get_float(DataId::flightmodel_position_y_agl) > 10.0f;
        mUpdateCount = mWarmupUpdates + 1;
    } else {
        mStartedHot = false;
    }

    const double status = get_status();
    for (unsigned i = 0; i < mCylindersCount; ++i) {
        const double floor = mCompressionFloors[i];
        // At full status the ratio is 1, at zero status it is the floor. A floor of 0.07 and a
        // status of 0.5 give 0.07 + 0.93 * 0.5 = 0.535.
        mCompressions[i] = floor + (1.0 - floor) * status;
    }

    // Passes a failure of this system on to the host, and leaves the item alone while
    // mEngineFailure already reports one.
    if (is_failing() && !mEngineFailure->is_failing()) {
        sim.set_int(get_engine_failure_id(), 6);
    }

    if (mChtAlgorithm == nullptr) {
        return;
    }
    const std::vector<ChtTargets::ChtData>& targets = mChtAlgorithm->get_target_chts();
    const float oat_f = outside_air_f(sim);
    // A different number of targets drops all records. The new ones start at mDefaultChtF, which
    // after a load is the temperature carried over from the last session.
    if (mChts.size() != targets.size()) {
        mChts.clear();
        for (const ChtTargets::ChtData& target : targets) {
            mChts.push_back({target.cylinder_number, mDefaultChtF, mDefaultChtF});
        }
        mChtsUnique = CylinderOrder::is_unique(mChts, [](const ChtData& record) { return record.cylinder_number; });
    }
    const bool running = is_running();
    const bool hot_start = running && mStartedHot;
    const float t_constant = mChtTConstant;
    const bool unique = mChtsUnique;
    const std::size_t count = targets.size();
    for (std::size_t place = 0; place < count; ++place) {
        const ChtTargets::ChtData& target = targets[place];
        ChtData* record = nullptr;
        // When both lists agree in order the record sits at the same place; the search from the
        // front covers a changed order and repeated numbers.
        if (unique && mChts[place].cylinder_number == target.cylinder_number) {
            record = &mChts[place];
        } else {
            for (ChtData& candidate : mChts) {
                if (candidate.cylinder_number == target.cylinder_number) {
                    record = &candidate;
                    break;
                }
            }
        }
        if (record == nullptr) {
            continue;
        }
        const float target_f = FiniteValues::or_fallback(target.target_cht_f, oat_f);
        record->target_cht_f = target_f;
        if (hot_start && record->cht_f < HOT_START_CHT_F) {
            record->cht_f = HOT_START_CHT_F;
        } else if (running) {
            // A first-order lag: each update closes the share t_constant * dt of the gap. From 200
            // towards 400, with a constant of 0.02 and a dt of 0.5, that is 200 * 0.02 * 0.5 = 2
            // degrees. A head colder than the outside air is first lifted to it.
            const float cht_f = std::max(record->cht_f, oat_f);
            record->cht_f = cht_f + (target_f - cht_f) * t_constant * dt;
        } else {
            // The target plays no part here; the differences of the updaters are added one after
            // another.
            for (const IValueUpdater* updater : mChtEngineoffUpdaters) {
                const double diff = updater->get_value_diff(dt);
                if (!Helpers::double_eq(diff, 0.0)) {
                    record->cht_f += static_cast<float>(diff);
                }
            }
        }
        // Keeps a sum that is not finite from staying in the record, where later updates would
        // build on it.
        record->cht_f = FiniteValues::or_fallback(record->cht_f, oat_f);
    }
    write_cht(get_cht_f());
}

// Only one head temperature is saved, the one get_cht_f gives, so records built after a load all
// start alike.
void Cylinders::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    for (unsigned i = 0; i < mCylindersCount; ++i) {
        receiver.set_double(cylinder_key(i, ".compression").c_str(), mCompressions[i]);
        receiver.set_double(cylinder_key(i, ".seed").c_str(), mCompressionFloors[i]);
    }
    receiver.set_float(key(".CHT").c_str(), FiniteValues::or_fallback(get_cht_f(), mDefaultChtF));
    receiver.set_bool(key(".running").c_str(), is_running());
}

void Cylinders::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    for (unsigned i = 0; i < mCylindersCount; ++i) {
        FiniteValues::load_double(provider, cylinder_key(i, ".compression"), mCompressions[i]);
        FiniteValues::load_double(provider, cylinder_key(i, ".seed"), mCompressionFloors[i]);
    }
    ISimAdapter& sim = get_adapter();
    // Serves as the starting temperature when the saved state holds none.
    mDefaultChtF = outside_air_f(sim);
    if (FiniteValues::load_float(provider, key(".CHT"), mDefaultChtF)) {
        write_cht(mDefaultChtF);
        // Saved running or not, the engine stopped by the end of that session at the latest.
        const double end_time = get_last_session_end_time();
        if (end_time > 0.0) {
            // The whole time between the sessions goes into a single difference per updater. Each
            // result is stored and written before the next updater is asked, so the differences
            // build on one another.
            const float elapsed = static_cast<float>(now() - end_time);
            for (const IValueUpdater* updater : mChtStateUpdaters) {
                const double diff = updater->get_value_diff(elapsed);
                if (!Helpers::double_eq(diff, 0.0)) {
                    mDefaultChtF = FiniteValues::or_fallback(mDefaultChtF + static_cast<float>(diff), mDefaultChtF);
                    write_cht(mDefaultChtF);
                }
            }
        }
    }
    // Restarts the warm-up, so is_running stays false until enough updates have passed and the
    // hot-start check is made again.
    mUpdateCount = 0;
}

// The count keeps host rpm readings during the warm-up from passing for a running engine.
bool Cylinders::is_running() const
{
    return get_rpm() >= 100.0f && mUpdateCount > mWarmupUpdates;
}

void Cylinders::overhaul()
{
    // Above 0.75 the work is a mere fix, so the hours read beforehand are set again after
    // System::overhaul; a value of -1 or less is not put back. The status has to be read first,
    // before the overhaul can change it.
    if (get_status() > 0.75f) {
        const double tbo_h = get_tbo_h();
        System::overhaul();
        if (tbo_h > -1.0) {
            set_tbo_h(tbo_h);
        }
    } else {
        System::overhaul();
    }
    ISimAdapter& sim = get_adapter();
    sim.set_int(get_engine_failure_id(), 0);
    sim.set_int(get_engine_fire_id(), 0);
    for (double& compression : mCompressions) {
        compression = 1.0;
    }
    // The heads go to the outside temperature in the host and in the records alike; otherwise the
    // next update would write the old heat back.
    const float oat_f = outside_air_f(sim);
    write_cht(oat_f);
    for (ChtData& record : mChts) {
        record.cht_f = oat_f;
    }
    if (mOilSystem != nullptr) {
        mOilSystem->reset_oil_temperature();
    }
}

// Optional: without it, overhaul leaves the oil temperature alone.
void Cylinders::set_oil_system(OilSystem& oil)
{
    mOilSystem = &oil;
}

float Cylinders::read_host_rads() const
{
    return get_adapter().get_float(DataId::flightmodel_engine_engn_tacrad, static_cast<int>(mEngineNumber));
}

// Holds nest: only the first one reads the host, so an inner hold keeps the value the outer one
// took. Each needs its own release_host_rads.
void Cylinders::hold_host_rads()
{
    if (mRadsHolds == 0) {
        mHeldRads = read_host_rads();
    }
    ++mRadsHolds;
}

void Cylinders::release_host_rads()
{
    // A surplus release is ignored, so the count cannot drop under zero and upset the next hold.
    if (mRadsHolds > 0) {
        --mRadsHolds;
    }
}

// A reading that is not finite counts as 0 rpm, and so as an engine at rest.
float Cylinders::get_rpm() const
{
    return FiniteValues::or_fallback(Helpers::rads_to_rpm(get_host_rads()), 0.0f);
}

float Cylinders::get_max_rpm() const
{
    return mMaxRpm;
}

// The last record stands for the whole engine. Before there are records the default is given, so
// callers get a temperature even during the warm-up.
float Cylinders::get_cht_f() const
{
    return mChts.empty() ? mDefaultChtF : mChts.back().cht_f;
}

float Cylinders::get_cht_c() const
{
    return Helpers::degf_to_degc(get_cht_f());
}

// Empty until update has seen a list of targets. A change in the length of that list rebuilds the
// records, so references to single entries must not be kept.
const std::vector<Cylinders::ChtData>& Cylinders::get_chts_f() const
{
    return mChts;
}

// An index past the count reads as full compression.
double Cylinders::get_cylinder_compression_ratio(unsigned cylinder) const
{
    return cylinder < mCylindersCount ? mCompressions[cylinder] : 1.0;
}

float Cylinders::get_cylinders_average_compression_ratio() const
{
    // With no cylinders the answer is full compression, which also avoids dividing by zero.
    if (mCompressions.empty()) {
        return 1.0f;
    }
    const double sum = std::accumulate(mCompressions.begin(), mCompressions.end(), 0.0);
    return static_cast<float>(sum / mCompressions.size());
}

unsigned Cylinders::get_cylinders_count() const
{
    return mCylindersCount;
}

unsigned Cylinders::get_engine_number() const
{
    return mEngineNumber;
}

DataId Cylinders::get_engine_failure_id() const
{
    return engine_item(DataId::operation_failures_rel_engfai0, mEngineNumber);
}

DataId Cylinders::get_engine_fire_id() const
{
    return engine_item(DataId::operation_failures_rel_engfir0, mEngineNumber);
}

} // namespace ZYR
