/*
 * Builds one PT6 engine for a chosen variant and forwards each engine event to its parts. The
 * constructor makes the condition lever first, then the temperature model that reads it, then the
 * damage handlers, components and autostart that depend on these. Afterwards every operation is a
 * fixed walk over the parts: enabling, saving, visiting and frame updates each cover their own
 * subset. The propeller governor, FADEC, minimum pitch and torque damage exist only for some
 * variants, so their pointers may be null and the walks test them. Idle and gear ratios wait in
 * fields until the first update sends them to the host.
 */
#include "engine_models/PT6.h"

#include <cstdio>

#include "core/GeneralSettings.h"
#include "core/IActivated.h"
#include "core/system/GenericSystem.h"
#include "core/IMessageQueue.h"
#include "core/system/MaintenanceAction.h"
#include "engine/EngineHighITTTip.h"
#include "engine/HighITTDamage.h"
#include "engine/HighTorqueDamage.h"
#include "engine/ITT.h"
#include "engine/InertialSeparator.h"
#include "engine/TurboPropFadec.h"
#include "engine/TurbineMixtureSystem.h"
#include "engine_models/FramePartList.h"
#include "engine_models/FramePartUpdate.h"
#include "engine_models/KodiakAutostartConfiguration.h"
#include "engine_models/PC12AutostartConfiguration.h"
#include "engine_models/TurboPorterAutostartConfiguration.h"
#include "engine_models/TurbineTboReferenceSystem.h"
#include "fuel_oil_prop/CSU.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/VariableMinPitch.h"
#include "helpers/Units.h"
#include "host/ISimAdapter.h"

namespace ZYR {
namespace PWC {

namespace {

// Selects which of the two shared ITT handlers a component gets: FAST the one built with 20 as its
// last argument, SLOW the one built with 120, NONE neither.
enum class IttDamage {
    NONE,
    FAST,
    SLOW
};

// One row of the overhaul table, read once by build_components to configure a GenericSystem. Row
// order is also the index order of mComponents.
struct Component {
    const char* name;
    // A printf format with exactly one %u for the engine index, so engine 1's compressor becomes
    // "systems.engine[1].compressor".
    const char* id;
    // True gives the part the TBO limit and wear levels; false leaves those settings of
    // GenericSystem untouched.
    bool wears;
    IttDamage itt_damage;
    // Takes effect only on variants that build mTorqueDamage, so these rows get no torque damage
    // on the PT6A-67B.
    bool torque_damage;
    // The host failure of the first engine; every other engine has the second.
    DataId failure_first;
    DataId failure_other;
    unsigned overhaul_minutes;
    // Index 0 is the PT6A-67B, 1 the PT6A-34 and 2 everything else.
    float price[3]; // by configuration
};

// The main generator fails the engine on the host, as it always has.
const Component COMPONENTS[PT6::COMPONENT_COUNT] = {
    {"Compressor",
     "systems.engine[%u].compressor",
     true,
     IttDamage::SLOW,
     true,
     DataId::operation_failures_rel_comsta0,
     DataId::operation_failures_rel_comsta1,
     1440,
     {250000, 120000, 100000}},
    {"Fuel Nozzles",
     "systems.engine[%u].nozzles",
     false,
     IttDamage::FAST,
     false,
     DataId::operation_failures_rel_clonoz0,
     DataId::operation_failures_rel_clonoz1,
     180,
     {20000, 20000, 20000}},
    {"Igniters",
     "systems.engine[%u].igniters",
     true,
     IttDamage::FAST,
     false,
     DataId::operation_failures_rel_ignitr0,
     DataId::operation_failures_rel_ignitr1,
     300,
     {15000, 15000, 15000}},
    {"Combustor",
     "systems.engine[%u].combustor",
     true,
     IttDamage::FAST,
     false,
     DataId::operation_failures_rel_engfai0,
     DataId::operation_failures_rel_engfai1,
     1440,
     {145000, 145000, 145000}},
    {"Turbine",
     "systems.engine[%u].turbine",
     true,
     IttDamage::FAST,
     false,
     DataId::operation_failures_rel_engfai0,
     DataId::operation_failures_rel_engfai1,
     1440,
     {150000, 100000, 90000}},
    {"Bearings",
     "systems.engine[%u].bearings",
     true,
     IttDamage::SLOW,
     true,
     DataId::operation_failures_rel_engfai0,
     DataId::operation_failures_rel_engfai1,
     1440,
     {90000, 60000, 50000}},
    {"Reduction Gearbox",
     "systems.engine[%u].gearbox",
     true,
     IttDamage::NONE,
     false,
     DataId::operation_failures_rel_engfai0,
     DataId::operation_failures_rel_engfai1,
     1440,
     {125000, 125000, 125000}},
    {"Fuel Pump",
     "systems.engine[%u].fuelpump",
     false,
     IttDamage::NONE,
     false,
     DataId::operation_failures_rel_ele_fuepmp0,
     DataId::operation_failures_rel_ele_fuepmp1,
     1440,
     {12000, 12000, 12000}},
    {"Oil Pump",
     "systems.engine[%u].oilpump",
     false,
     IttDamage::NONE,
     false,
     DataId::operation_failures_rel_oilpmp0,
     DataId::operation_failures_rel_oilpmp1,
     1440,
     {12000, 12000, 12000}},
    {"Starter",
     "systems.engine[%u].starter",
     false,
     IttDamage::NONE,
     false,
     DataId::operation_failures_rel_startr0,
     DataId::operation_failures_rel_startr1,
     1440,
     {10000, 10000, 10000}},
    {"Main Generator",
     "systems.engine[%u].maingen",
     false,
     IttDamage::SLOW,
     false,
     DataId::operation_failures_rel_engfai0,
     DataId::operation_failures_rel_engfai1,
     1440,
     {23000, 23000, 23000}},
    {"Stdby Generator",
     "systems.engine[%u].stdbygen",
     false,
     IttDamage::SLOW,
     false,
     DataId::operation_failures_rel_genera0,
     DataId::operation_failures_rel_genera1,
     1440,
     {12000, 12000, 12000}},
};

// These indexes must follow the rows of COMPONENTS; reordering the table without them would attach
// the TBO reference and the autostart block to the wrong parts.
constexpr std::size_t COMPRESSOR = 0;
constexpr std::size_t COMBUSTOR = 3;
// Shared by the wearing components and the TBO reference, so both count against the same limit.
constexpr float TBO_H = 3600.0f;

} // namespace

// The creation order matters, because later parts take references to earlier ones. The adapter is
// also kept by reference in the component callbacks and must outlive the engine.
PT6::PT6(ISimAdapter& adapter, const FuelSelector& selector, const IRatioProvider& separator_power,
         Configuration configuration, unsigned engine, float x, float y, float z)
    : EngineConfiguration(adapter, selector, x, y, z)
    , mEngine(engine)
{
    mConditionLever = std::make_unique<TurbineMixtureSystem>(adapter, engine, 0.7f);
    mItt = std::make_unique<ITT>(adapter, *mConditionLever);

    // Only the PT6A-67B gets the CSU and FADEC, and only the PT6A-34 the variable minimum pitch.
    // The two smaller variants get torque damage instead of a FADEC. Any value other than the
    // first two is built as a PT6A-27.
    switch (configuration) {
        case PT6A_67B:
            set_name("Pratt & Whitney PT6A-67B");
            mCsu = std::make_unique<CSU>(adapter, engine, 1700.0f);
            mFadec = std::make_unique<TurboPropFadec>(adapter, *mItt, *GeneralSettings::get_instance());
            mFadec->set_torque_limit_lbs(4420.0f);
            mFadec->set_itt_limit_c(800.0f, TurboPropFadec::LIMIT_BY_SETTING);
            break;
        case PT6A_34:
            set_name("Pratt & Whitney PT6A-34");
            mMinPitch = std::make_unique<VariableMinPitch>(adapter, *mConditionLever, -2.0f, 5.7f, 3.0f);
            // The torque figures are written in pound-feet and converted to newton-metres: 2100
            // becomes about 2847 and 2400 about 3254.
            mTorqueDamage = std::make_unique<HighTorqueDamage>(adapter, engine, Helpers::lbsft_to_nm(2100.0f),
                                                               Helpers::lbsft_to_nm(2400.0f), 5.0f);
            break;
        default:
            set_name("Pratt & Whitney PT6A-27");
            mTorqueDamage = std::make_unique<HighTorqueDamage>(adapter, engine, Helpers::lbsft_to_nm(1960.0f),
                                                               Helpers::lbsft_to_nm(2400.0f), 5.0f);
            break;
    }

    // Both handlers watch the same ITT with the same 850 and 1000 figures and differ only in the
    // last argument. Each is shared by several components, so one change here affects them all.
    mFastIttDamage = std::make_unique<HighITTDamage>(adapter, *mItt, 850.0f, 1000.0f, 20.0f);
    mSlowIttDamage = std::make_unique<HighITTDamage>(adapter, *mItt, 850.0f, 1000.0f, 120.0f);

    // Must follow the damage handlers, which it dereferences when attaching them to components.
    build_components(configuration);

    mCover = std::make_unique<NacellesCover>(adapter, engine);
    mCover->set_position(x, y, z);
    mSeparator = std::make_unique<InertialSeparator>(adapter, separator_power, engine);
    mSeparator->set_max_impact_ratio(0.7f);
    mSeparator->set_activation_duration_s(30.0f);

    const int script_engine = static_cast<int>(engine);
    switch (configuration) {
        case PT6A_67B:
            mAutostart = std::make_unique<PC12AutostartConfiguration>(adapter, script_engine);
            break;
        case PT6A_34:
            mAutostart = std::make_unique<KodiakAutostartConfiguration>(adapter, script_engine);
            break;
        default:
            mAutostart = std::make_unique<TurboPorterAutostartConfiguration>(adapter, script_engine);
            break;
    }
    // A virtual call, made once the concrete autostart object is complete so that the variant's
    // own script is built.
    mAutostart->setup_automation();

    mIttTip = std::make_unique<EngineHighITTTip>(adapter, *mItt, 30.0f);
}

PT6::~PT6() = default;

// Turns each table row into a configured component. The TBO reference is created inside the loop
// as soon as the compressor it refers to exists.
void PT6::build_components(Configuration configuration)
{
    const int engine = static_cast<int>(mEngine);
    // Picks the price column: a compressor overhaul costs 250000 for the PT6A-67B, 120000 for the
    // PT6A-34 and 100000 for the PT6A-27.
    const std::size_t variant = configuration == PT6A_67B ? 0 : configuration == PT6A_34 ? 1 : 2;
    ISimAdapter& sim = get_adapter();
    for (std::size_t i = 0; i < COMPONENT_COUNT; ++i) {
        const Component& c = COMPONENTS[i];
        char id[64];
        // The longest id, with a ten-digit engine number, still fits the 64 bytes, and snprintf
        // would cut a longer one instead of overrunning.
        std::snprintf(id, sizeof id, c.id, mEngine);
        auto part = std::make_unique<GenericSystem>(sim, c.name, id);
        part->set_index(mEngine);
        // Asks the host directly and not PT6::is_running, which is also true while the autostart
        // is active.
        part->set_is_running(
            [&sim, engine] { return sim.get_int(DataId::flightmodel_engine_engn_running, engine) != 0; });
        part->set_failure_simvar(mEngine == 0 ? c.failure_first : c.failure_other);
        MaintenanceAction& overhaul = *part->get_overhaul_action();
        overhaul.set_required_minutes(c.overhaul_minutes);
        overhaul.set_price(c.price[variant]);
        if (c.wears) {
            part->set_maximum_tbo_h(TBO_H);
            part->set_failure_status_level(0.25f);
            part->set_tbo_damage_level(0.8f);
        }
        if (c.itt_damage == IttDamage::FAST) {
            part->add_damage(*mFastIttDamage);
        } else if (c.itt_damage == IttDamage::SLOW) {
            part->add_damage(*mSlowIttDamage);
        }
        // The null test covers the PT6A-67B, which has no torque handler.
        if (c.torque_damage && mTorqueDamage) {
            part->add_damage(*mTorqueDamage);
        }
        mComponents[i] = std::move(part);
        // Uses the stored pointer, because part has just been moved from and is null.
        if (i == COMPRESSOR) {
            mTboReference = std::make_unique<TurbineTboReferenceSystem>(sim, *mComponents[COMPRESSOR], mEngine);
            mTboReference->set_maximum_tbo_h(TBO_H);
            set_tbo_reference_system(*mTboReference);
        }
    }
    mComponents[COMBUSTOR]->set_prevents_autostart_if_running(true);
}

// Enable and disable meet the same parts in the same order.
template <class Call>
void PT6::for_activated(Call call)
{
    // Visits the optional FADEC and CSU first, then the parts every variant has. The condition
    // lever, minimum pitch, separator and autostart are not in this walk, so a new part that needs
    // enabling must be added here.
    if (mFadec) {
        call(*mFadec);
    }
    if (mCsu) {
        call(*mCsu);
    }
    for (auto& part : mComponents) {
        call(*part);
    }
    call(*mCover);
    call(*mItt);
    call(*mTboReference);
}

void PT6::on_enable()
{
    for_activated([](IActivated& part) { part.on_enable(); });
}

void PT6::on_disable()
{
    for_activated([](IActivated& part) { part.on_disable(); });
}

// Keep the part order identical to load_state. The separator and autostart are not written, so
// their progress is not part of the saved state.
void PT6::save_state(IDataReceiver& receiver) const
{
    EngineConfiguration::save_state(receiver);
    mConditionLever->save_state(receiver);
    for (const auto& part : mComponents) {
        part->save_state(receiver);
    }
    mCover->save_state(receiver);
    mItt->save_state(receiver);
    mTboReference->save_state(receiver);
}

// Reads in the order save_state wrote, starting with the base class.
void PT6::load_state(const IDataProvider& provider)
{
    EngineConfiguration::load_state(provider);
    mConditionLever->load_state(provider);
    for (auto& part : mComponents) {
        part->load_state(provider);
    }
    mCover->load_state(provider);
    mItt->load_state(provider);
    mTboReference->load_state(provider);
}

// The separator is visited here although it is not saved, while the condition lever is saved but
// not visited.
void PT6::accept(ISystemVisitor& visitor)
{
    EngineConfiguration::accept(visitor);
    for (auto& part : mComponents) {
        part->accept(visitor);
    }
    mCover->accept(visitor);
    mItt->accept(visitor);
    mSeparator->accept(visitor);
    mTboReference->accept(visitor);
}

// Passes the owning pointers to the step object, skipping the parts this variant lacks. Updating
// and listing share this walk, so the reported order cannot drift from the real one.
template <class Step>
void PT6::for_each_frame_part(Step& step) const
{
    // The propeller control the configuration built, then the temperature before the components.
    if (mFadec) {
        step(mFadec);
    }
    if (mCsu) {
        step(mCsu);
    }
    if (mMinPitch) {
        step(mMinPitch);
    }
    step(mItt);
    for (const auto& part : mComponents) {
        step(part);
    }
    step(mCover);
    step(mSeparator);
    step(mTboReference);
    step(mAutostart);
}

void PT6::update(float dt)
{
    EngineConfiguration::update(dt);
    // The ratios are sent here and not in the constructor, so a caller can still set them after
    // building the engine. The idle ratios carry no engine index, so engines sharing an aircraft
    // write the same two values; the gear ratio is written per engine.
    if (!mFirstUpdateDone) {
        get_adapter().set_float(DataId::aircraft2_engine_low_idle_ratio, mLowIdleRatio);
        get_adapter().set_float(DataId::aircraft2_engine_high_idle_ratio, mHighIdleRatio);
        get_adapter().set_float(DataId::aircraft_prop_acf_prop_gear_rat, static_cast<int>(mEngine), mGearRatio);
        mFirstUpdateDone = true;
    }
    FramePartUpdate step{dt};
    for_each_frame_part(step);
}

std::vector<IUpdate*> PT6::get_frame_order() const
{
    FramePartList list;
    for_each_frame_part(list);
    return list.parts;
}

// Counts an active autostart as running, so this can be true before the host reports the engine
// lit.
bool PT6::is_running() const
{
    return mAutostart->is_running() ||
        get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngine)) > 0;
}

// The turboprop accepts a preheater and a winterization kit but ignores both.
void PT6::set_preheater(const EnginePreHeater&) const {}

void PT6::set_winterization_kit(const WinterizationKit&) const {}

void PT6::register_messenger(IMessageQueue& queue)
{
    for (const auto& part : mComponents) {
        queue.add_messenger(*part);
    }
    mAutostart->register_messenger(queue);
    queue.add_messenger(*mIttTip);
}

void PT6::autostart()
{
    mAutostart->execute();
}

// Only stores the values; a call after the first update never reaches the host.
void PT6::set_idles(float low, float high)
{
    mLowIdleRatio = low;
    mHighIdleRatio = high;
}

void PT6::set_gear_ratio(float ratio)
{
    mGearRatio = ratio;
}

// Takes effect at once, unlike the idle and gear ratios, and replaces the 0.7 set by the
// constructor.
void PT6::set_inertial_sep_impact_ratio(float ratio)
{
    mSeparator->set_max_impact_ratio(ratio);
}

void PT6::set_inertial_sep_duration(float seconds)
{
    mSeparator->set_activation_duration_s(seconds);
}

} // namespace PWC
} // namespace ZYR
