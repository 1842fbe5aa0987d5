/*
 * Sums the weights and moments of the empty aircraft, fitted extras, load stations and tanks into
 * a total weight and a CG arm, and checks both against the enabled envelopes. Set-up calls fill
 * the lists first; the getters then compute from them at each call, so no total can go stale.
 * While editing is allowed, apply_changes passes payload, tanks and CG to the host; while it is
 * not, update keeps the CG current. Cloning, copying a load and burning fuel down to landing
 * change the model's quantities and do not call apply_changes themselves.
 */
#include "walkaround/WeightAndBalance.h"

#include <algorithm>
#include <cmath>

#include "core/IRunnable.h"
#include "core/ISystemVisitor.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {
// Used only for the default fuel burn; the other pound figures go through Helpers::kg_to_lbs.
constexpr double LBS_PER_KG = 2.206;
constexpr double LT_PER_USG = 3.785;
// Start value for the minimum search, large enough for a real arm to replace it. It is also what
// get_min_cg_arm_m returns when no envelope is enabled.
constexpr float NO_MIN_ARM = 100000000.0f;
// Below this arm span the host's CG range cannot be mapped.
constexpr float MIN_ARM_SPAN_M = 1e-4f;
} // namespace

WeightAndBalance::WeightAndBalance(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

WeightAndBalance::~WeightAndBalance() = default;

void WeightAndBalance::add_limiting_runnable(const IRunnable& runnable)
{
    mLimitingRunnables.push_back(&runnable);
}

void WeightAndBalance::add_load_station(LoadStation& station)
{
    // The size is read before the insertion, so the first station gets index 0 and each index
    // equals the position in the list.
    station.set_index(static_cast<unsigned>(mLoadStations.size()));
    mLoadStations.emplace_back(&station);
}

void WeightAndBalance::add_fuel_station(FuelStation& station)
{
    // A tank added after the density was set would otherwise miss it; tanks added earlier get it
    // from set_fuel_density_kglt.
    station.set_density(mFuelDensity);
    mFuelStations.emplace_back(&station);
}

void WeightAndBalance::add_cg_envelope(CGEnvelope& envelope)
{
    mEnvelopes.emplace_back(&envelope);
}

void WeightAndBalance::add_extra_empty_weight(ExtraWeight& weight)
{
    mExtraWeights.emplace_back(&weight);
}

void WeightAndBalance::set_fuel_density_kglt(float density)
{
    // The density is a divisor in set_default_fuel_burn, so zero, negative and non-finite values
    // are dropped and the previous density stays.
    if (!std::isfinite(density) || density <= 0.0f) {
        return;
    }
    mFuelDensity = density;
    for (auto& tank : mFuelStations) {
        tank->set_density(density);
    }
}

// The burn is stored in litres, converted with the density in force now. At 0.72 kg/l, 36 kg
// becomes 50 litres, and 10 USG becomes 37.85 litres whatever the density. A later density change
// leaves the litres alone but alters what the getter returns in Kg or Lbs.
void WeightAndBalance::set_default_fuel_burn(float value, FuelUnit unit)
{
    switch (unit) {
        case FuelUnit::Kg:
            mDefaultFuelBurnLt = value / mFuelDensity;
            break;
        case FuelUnit::Lbs:
            mDefaultFuelBurnLt = static_cast<float>(value / LBS_PER_KG / mFuelDensity);
            break;
        case FuelUnit::Lt:
            mDefaultFuelBurnLt = value;
            break;
        case FuelUnit::USG:
            mDefaultFuelBurnLt = static_cast<float>(value * LT_PER_USG);
            break;
    }
}

float WeightAndBalance::get_default_fuel_burn(FuelUnit unit) const
{
    switch (unit) {
        case FuelUnit::Kg:
            return mDefaultFuelBurnLt * mFuelDensity;
        case FuelUnit::Lbs:
            return static_cast<float>(mDefaultFuelBurnLt * mFuelDensity * LBS_PER_KG);
        case FuelUnit::USG:
            return static_cast<float>(mDefaultFuelBurnLt / LT_PER_USG);
        default:
            return mDefaultFuelBurnLt;
    }
}

const char* WeightAndBalance::get_fuel_unit_string() const
{
    switch (mFuelUnit) {
        case FuelUnit::Kg:
            return "Kg";
        case FuelUnit::Lbs:
            return "Lbs";
        case FuelUnit::Lt:
            return "Lt";
        default:
            return "USG";
    }
}

float WeightAndBalance::get_base_empty_kg() const
{
    return mSimAdapter.get_float(DataId::aircraft_weight_acf_m_empty);
}

// Extras come on top of the host's empty weight, which is why apply_changes has to send them to
// the host as part of the payload.
float WeightAndBalance::get_real_empty_kg() const
{
    float sum = get_base_empty_kg();
    for (const auto& extra : mExtraWeights) {
        sum += extra->get_weight_kg();
    }
    return sum;
}

float WeightAndBalance::get_payload_kg() const
{
    float sum = 0.0f;
    for (const auto& station : mLoadStations) {
        sum += station->get_weight_kg();
    }
    return sum;
}

float WeightAndBalance::get_fuel_kg() const
{
    float sum = 0.0f;
    for (const auto& tank : mFuelStations) {
        sum += tank->get_quantity(FuelUnit::Kg);
    }
    return sum;
}

float WeightAndBalance::get_fuel_lt() const
{
    float sum = 0.0f;
    for (const auto& tank : mFuelStations) {
        sum += tank->get_quantity(FuelUnit::Lt);
    }
    return sum;
}

float WeightAndBalance::get_tow_kg() const
{
    return get_real_empty_kg() + get_payload_kg() + get_fuel_kg();
}

// With several envelopes enabled the highest limit wins. The result is 0 when none is enabled, so
// check any_envelope_enabled before using it as a limit.
float WeightAndBalance::get_mtow_kg() const
{
    float max = 0.0f;
    for (const auto& envelope : mEnvelopes) {
        if (envelope->is_enabled()) {
            max = std::max(max, envelope->get_max_weight_kg());
        }
    }
    return max;
}

float WeightAndBalance::get_base_empty_lbs() const
{
    return Helpers::kg_to_lbs(get_base_empty_kg());
}
float WeightAndBalance::get_real_empty_lbs() const
{
    return Helpers::kg_to_lbs(get_real_empty_kg());
}
float WeightAndBalance::get_payload_lbs() const
{
    return Helpers::kg_to_lbs(get_payload_kg());
}
float WeightAndBalance::get_fuel_lbs() const
{
    return Helpers::kg_to_lbs(get_fuel_kg());
}
float WeightAndBalance::get_tow_lbs() const
{
    return Helpers::kg_to_lbs(get_tow_kg());
}
float WeightAndBalance::get_mtow_lbs() const
{
    return Helpers::kg_to_lbs(get_mtow_kg());
}

// Total moment divided by total weight: 1000 kg at 2.0 m plus 100 kg at 3.0 m gives 2300 / 1100,
// about 2.09 m.
float WeightAndBalance::get_cg_arm_m() const
{
    const float tow = get_tow_kg();
    // Written as a negation so that a NaN weight is caught too, along with the division by zero.
    if (!(tow > 0.0f)) {
        return 0.0f;
    }
    // Starts from the base weight, not the real empty weight: the extras add their own moments
    // below and would otherwise count twice.
    float moment = get_base_empty_kg() * mEmptyWeightArm;
    for (const auto& station : mLoadStations) {
        moment += station->get_moment_kgm();
    }
    for (const auto& tank : mFuelStations) {
        moment += tank->get_moment_kgm();
    }
    for (const auto& extra : mExtraWeights) {
        moment += extra->get_moment_kgm();
    }
    return moment / tow;
}

float WeightAndBalance::get_cg_arm_inches() const
{
    return Helpers::m_to_inches(get_cg_arm_m());
}

float WeightAndBalance::get_min_cg_arm_m() const
{
    float min = NO_MIN_ARM;
    for (const auto& envelope : mEnvelopes) {
        if (envelope->is_enabled()) {
            min = std::min(min, envelope->get_min_cg_arm_m());
        }
    }
    return min;
}

float WeightAndBalance::get_max_cg_arm_m() const
{
    float max = 0.0f;
    for (const auto& envelope : mEnvelopes) {
        if (envelope->is_enabled()) {
            max = std::max(max, envelope->get_max_cg_arm_m());
        }
    }
    return max;
}

float WeightAndBalance::get_min_cg_arm_inches() const
{
    return Helpers::m_to_inches(get_min_cg_arm_m());
}
float WeightAndBalance::get_max_cg_arm_inches() const
{
    return Helpers::m_to_inches(get_max_cg_arm_m());
}

// Each enabled envelope must accept the point, and disabled ones are skipped. With none enabled
// the answer is true.
bool WeightAndBalance::is_in_envelope() const
{
    const float arm = get_cg_arm_m();
    const float tow = get_tow_kg();
    for (const auto& envelope : mEnvelopes) {
        if (envelope->is_enabled() && !envelope->is_in_envelope(arm, tow)) {
            return false;
        }
    }
    return true;
}

bool WeightAndBalance::any_runnable_running() const
{
    for (const IRunnable* runnable : mLimitingRunnables) {
        if (runnable->is_running()) {
            return true;
        }
    }
    return false;
}

bool WeightAndBalance::any_envelope_enabled() const
{
    return std::any_of(mEnvelopes.begin(), mEnvelopes.end(), [](const auto& e) { return e->is_enabled(); });
}

// A running limiting runnable has the same effect as being airborne: apply_changes refuses, and
// update takes over writing the CG.
bool WeightAndBalance::can_be_edited() const
{
    return !any_runnable_running() && Helpers::on_ground_safe(mSimAdapter);
}

unsigned WeightAndBalance::get_people_count() const
{
    unsigned count = 0;
    for (const auto& station : mLoadStations) {
        count += station->get_people_count();
    }
    return count;
}

// Payload goes first, then the tanks, then the CG. A part that fails does not stop the others; it
// only turns the result false.
bool WeightAndBalance::apply_changes() const
{
    if (!can_be_edited()) {
        return false;
    }
    float sum = 0.0f;
    // With neither load stations nor extras the model has no payload to speak for, so the host's
    // payload and CG are left alone here and only the tanks are applied.
    const std::size_t items = mLoadStations.size() + mExtraWeights.size();
    for (const auto& station : mLoadStations) {
        sum += station->get_weight_kg();
    }
    for (const auto& extra : mExtraWeights) {
        sum += extra->get_weight_kg();
    }
    // The cap keeps a mistyped load from wrecking the flight model; without an
    // envelope there is nothing to cap against.
    if (any_envelope_enabled()) {
        // For an MTOW of 1000 kg the payload sent is at most 1100 kg. Only the value sent is cut;
        // the stations keep the weights entered.
        const double cap = 1.1 * static_cast<double>(get_mtow_kg());
        if (sum > cap) {
            sum = static_cast<float>(cap);
        }
    }
    bool written = true;
    if (items != 0) {
        // A NaN sum passes the cap comparison unchanged, so it has to be stopped here before it
        // reaches the host.
        if (std::isfinite(sum)) {
            mSimAdapter.set_float(DataId::flightmodel_weight_m_fixed, std::max(0.0f, sum));
        } else {
            written = false;
        }
    }
    for (const auto& tank : mFuelStations) {
        // The call stands left of && so that each tank is applied even after an earlier part has
        // failed.
        written = tank->apply_changes() && written;
    }
    if (items != 0) {
        apply_cg();
    }
    return written;
}

// Maps the arm's position between the envelope limits onto the host's own CG range. With limits
// 2.0 and 2.4 m, an arm of 2.1 m gives a ratio of 0.25; a host range of -0.1 to 0.3 then yields
// 0.0.
void WeightAndBalance::apply_cg() const
{
    const float min = get_min_cg_arm_m();
    const float max = get_max_cg_arm_m();
    // No envelope or a zero span: no range to map the CG onto, keep the host's.
    if (!any_envelope_enabled() || !(max - min > MIN_ARM_SPAN_M)) {
        return;
    }
    const double arm = get_cg_arm_m();
    double ratio = (arm - min) / (static_cast<double>(max) - min);
    if (ratio < 0.1) {
        ratio = 0.1;
    }
    if (ratio > 1.1) {
        ratio = 1.1;
    }
    const float fwd = mSimAdapter.get_float(DataId::aircraft_overflow_acf_cgz_fwd);
    const float aft = mSimAdapter.get_float(DataId::aircraft_overflow_acf_cgz_aft);
    const float cg = static_cast<float>(fwd + (aft - fwd) * ratio);
    // A non-finite arm or host limit ends up in this value; the host then keeps its last CG.
    if (std::isfinite(cg)) {
        mSimAdapter.set_float(DataId::flightmodel_misc_cgz_ref_to_default, cg);
    }
}

// Each tank learns whether it may be edited before its own update runs, so it does not work with
// the state of the previous call.
void WeightAndBalance::update(float dt)
{
    mMonitor.update(dt);
    for (auto& tank : mFuelStations) {
        tank->set_editable(can_be_edited());
        tank->update(dt);
    }
    // Burnt fuel moves the CG in flight; parked, only an apply writes it.
    if (!can_be_edited()) {
        apply_cg();
    }
}

void WeightAndBalance::fill_tanks()
{
    for (auto& tank : mFuelStations) {
        tank->fill_tank();
    }
}

// Builds an independent model with its own stations, tanks, envelopes and extras, in the same
// order, so that copy_load_from can pair them by index later. The copy shares the host adapter, so
// applying it writes to the same aircraft.
std::unique_ptr<WeightAndBalance> WeightAndBalance::clone() const
{
    auto copy = std::make_unique<WeightAndBalance>(mSimAdapter);
    copy->mEmptyWeightArm = mEmptyWeightArm;
    copy->mDefaultFuelBurnLt = mDefaultFuelBurnLt;
    copy->mFuelUnit = mFuelUnit;
    // Has to be copied before the tanks are added, because add_fuel_station hands this density to
    // each of them.
    copy->mFuelDensity = mFuelDensity;
    for (const auto& envelope : mEnvelopes) {
        copy->add_cg_envelope(*envelope->clone());
    }
    for (const auto& tank : mFuelStations) {
        FuelStation* cloned = tank->clone();
        // Ownership of the raw pointer passes to the copy here; the pointer stays usable below
        // because the copy keeps the tank.
        copy->add_fuel_station(*cloned);
        cloned->set_quantity(cloned->get_quantity(FuelUnit::Kg), FuelUnit::Kg);
    }
    for (const auto& station : mLoadStations) {
        copy->add_load_station(*station->clone());
    }
    for (const auto& extra : mExtraWeights) {
        copy->add_extra_empty_weight(*extra->clone());
    }
    return copy;
}

// Pairs tanks and stations by position. A list of different length is skipped as a whole, and a
// station with a different number of stowages is skipped alone, so indexes stay in range. The host
// sees nothing of this until apply_changes is called.
void WeightAndBalance::copy_load_from(const WeightAndBalance& other)
{
    if (mFuelStations.size() == other.mFuelStations.size()) {
        for (std::size_t i = 0; i < mFuelStations.size(); ++i) {
            mFuelStations[i]->set_quantity(other.mFuelStations[i]->get_quantity(FuelUnit::Kg), FuelUnit::Kg);
        }
    }
    if (mLoadStations.size() == other.mLoadStations.size()) {
        for (std::size_t i = 0; i < mLoadStations.size(); ++i) {
            LoadStation& mine = *mLoadStations[i];
            const LoadStation& theirs = *other.mLoadStations[i];
            if (mine.stowages_number() != theirs.stowages_number()) {
                continue;
            }
            for (unsigned s = 0; s < mine.stowages_number(); ++s) {
                mine.set_stowage_weight_kg(s, theirs.get_stowage_weight_kg(s));
            }
        }
    }
}

// Burning 60 per hour for 30 minutes takes 30. From tanks holding 10 and 40 the first pass asks 15
// of each and gets 10 and 15; the second takes the missing 5 from the larger tank, leaving 0 and
// 20.
void WeightAndBalance::transform_to_landing_wandb(float burn_per_hour, float minutes, FuelUnit unit)
{
    double remaining = static_cast<double>(burn_per_hour) / 60.0 * minutes;
    if (!std::isfinite(remaining) || remaining <= 0.0) {
        return;
    }
    // Spread the burn over the tanks that hold fuel; what one tank cannot give
    // the others give, and no tank goes below empty.
    for (;;) {
        // Rebuilt on each pass so that tanks emptied in the last one drop out and the share is
        // divided among those still holding fuel.
        std::vector<FuelStation*> feeding;
        for (auto& tank : mFuelStations) {
            if (tank->is_enabled() && tank->get_quantity(unit) > 0.0f) {
                feeding.push_back(tank.get());
            }
        }
        // The small threshold ends the loop when only rounding residue is left to burn; empty
        // tanks end it when the burn exceeds the fuel on board.
        if (feeding.empty() || remaining <= 1e-6) {
            return;
        }
        const double share = remaining / static_cast<double>(feeding.size());
        for (FuelStation* tank : feeding) {
            const double quantity = tank->get_quantity(unit);
            const double taken = std::min(share, quantity);
            // Writes an exact zero for a drained tank, so no rounding residue brings it into the
            // next pass.
            tank->set_quantity(taken >= quantity ? 0.0f : static_cast<float>(quantity - taken), unit);
            remaining -= taken;
        }
    }
}

// Only stations and tanks are saved. Envelopes, extras, density and units come from the set-up,
// which must therefore be done before load_state.
void WeightAndBalance::save_state(IDataReceiver& receiver) const
{
    for (const auto& station : mLoadStations) {
        station->save_state(receiver);
    }
    for (const auto& tank : mFuelStations) {
        tank->save_state(receiver);
    }
}

// Stations and tanks are all restored before the single apply, so the host gets a CG computed from
// the complete loading. If editing is not allowed at that moment, apply_changes writes nothing and
// the restored values wait in the model.
void WeightAndBalance::load_state(const IDataProvider& provider)
{
    for (auto& station : mLoadStations) {
        station->load_state(provider);
    }
    for (auto& tank : mFuelStations) {
        tank->load_state(provider);
    }
    apply_changes();
}

void WeightAndBalance::accept(ISystemVisitor& visitor)
{
    // Visitors reach the load stations only; tanks, extras and envelopes are not offered to them.
    for (auto& station : mLoadStations) {
        station->accept(visitor);
    }
}

} // namespace ZYR
