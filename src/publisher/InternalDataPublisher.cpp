/*
 * Publishes the state of aircraft systems, gauges and settings as named int, float and float array
 * values through an IDataPublisher. A visit overload takes one kind of object, builds the names,
 * usually under PREFIX, and hands over small functions that read the object, and in some cases
 * write it, when the publisher calls them. These functions hold plain pointers, so a visited
 * object has to outlive its entries. Groups of entries that several types share come from the
 * private publish_ helpers. Little is stored here: the mixture handles seen and two flags for the
 * speed gauges, which unpublish() clears before a new round.
 */
#include "publisher/InternalDataPublisher.h"

#include <cmath>
#include <string>
#include <utility>

#include "airframe/ArrowEmergencyLGExtension.h"
#include "airframe/Belts.h"
#include "airframe/BrakingSystem.h"
#include "airframe/CabinVentilation.h"
#include "airframe/Canopy.h"
#include "airframe/CessnaPneumaticStallWarning.h"
#include "airframe/ContinuousModeFlaps.h"
#include "airframe/Dirt.h"
#include "airframe/DragKnob.h"
#include "airframe/ElectricStallWarning.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/Flaps.h"
#include "airframe/GearIndicatorLights.h"
#include "airframe/GearWarningHorn.h"
#include "airframe/HypoxiaEffect.h"
#include "airframe/ManualIntDatarefSwitch.h"
#include "airframe/OxygenSystem.h"
#include "airframe/PilotHeadMovement.h"
#include "airframe/PitotSystem.h"
#include "airframe/PressKnob.h"
#include "airframe/SF260EmergencyLGExtension.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "airframe/Towing.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/AltimeterIndicator.h"
#include "avionics/Amperometer.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/Avionics.h"
#include "avionics/Battery.h"
#include "avionics/GnsLightInterface.h"
#include "avionics/HSI.h"
#include "avionics/KR87Adf.h"
#include "avionics/KX165ANavCom.h"
#include "avionics/CHTIndicator.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "avionics/ChronoCrown.h"
#include "avionics/CircuitBreaker.h"
#include "avionics/EGTIndicator.h"
#include "avionics/FlapsIndicator.h"
#include "avionics/FuelFlowIndicator.h"
#include "avionics/FuelPressureIndicator.h"
#include "avionics/FuelQuantityIndicator.h"
#include "avionics/GMeter.h"
#include "avionics/Gma340AudioPanel.h"
#include "avionics/GTX330Transponder.h"
#include "avionics/KFC225Autopilot.h"
#include "avionics/Lamp.h"
#include "avionics/MaxValueIndicator.h"
#include "avionics/Phosphorus.h"
#include "avionics/PulseLights.h"
#include "avionics/RMI.h"
#include "avionics/RPMIndicator.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/CustomSlider.h"
#include "core/GeneralSettings.h"
#include "engine/BoosterCoil.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Cylinders.h"
#include "engine/ManifoldPressure.h"
#include "engine/MixtureHandle.h"
#include "engine/MultipleSuperChargerController.h"
#include "engine/PowerManager.h"
#include "engine/PrimingBehavior.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "engine/SuperCharger.h"
#include "engine/TurboRpmProvider.h"
#include "engine/Egt.h"
#include "engine/FuelFlowSpreadsContainer.h"
#include "engine/IStoichiometricData.h"
#include "engine/MultipleExhausts.h"
#include "engine/MultipleFuelFlowProviders.h"
#include "engine/StoichiometricMonitor.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"
#include "fuel_oil_prop/ElectricFuelFeed.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/HandPrimer.h"
#include "fuel_oil_prop/WobblePump.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/Propeller.h"
#include "fuel_oil_prop/PropellerAnimation.h"
#include "helpers/Strings.h"
#include "host/IDataPublisher.h"
#include "host/ISimCamera.h"
#include "walkaround/LoadStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/ui/WalkAround.h"

namespace ZYR {

namespace {

// The on/off settings come first in the enum: ids up to this one are published through
// get_setting() as 0 or 1, later ones as plain numbers. A new on/off setting has to be placed at
// or before it.
const SettingsId mLastBoolSetting = SettingsId::arrow_correct_pitch;
// The last id that publish(GeneralSettings&) looks at; a setting placed after it in the enum stays
// unpublished until this constant moves.
const SettingsId mLastSetting = SettingsId::pitch_down_on_stall_ratio;

// Puts PREFIX before a complete path. Callers often pass c_str() of the temporary result, which is
// valid only until the end of the publish call.
std::string name_of(const char* path)
{
    return std::string(InternalDataPublisher::PREFIX) + path;
}

// Joins PREFIX, id and item with one slash between the last two: id hsi and item hdg_flag give
// PREFIX followed by hsi/hdg_flag.
std::string item_of(const char* id, const char* item)
{
    return std::string(InternalDataPublisher::PREFIX) + id + "/" + item;
}

} // namespace

// Publishes nothing by itself; entries come into being as the visit and publish overloads are
// called.
InternalDataPublisher::InternalDataPublisher(IDataPublisher& publisher)
    : mPublisher(publisher)
{
}

InternalDataPublisher::~InternalDataPublisher() = default;

// Forgets what this object remembers of the last round, so that the next one counts mixture
// handles from zero and again publishes the first airspeed and vertical speed gauge it meets. It
// makes no call on mPublisher.
void InternalDataPublisher::unpublish()
{
    mMixtureHandles.clear();
    mAirspeedPublished = false;
    mVerticalSpeedPublished = false;
}

// Nothing to prepare: the visit overloads publish at once and need no closing step, which is why
// endVisit() is empty as well.
void InternalDataPublisher::beginVisit() {}

void InternalDataPublisher::endVisit() {}

// Uses the slider's own name as it stands, without PREFIX, so that name alone decides where the
// value appears.
void InternalDataPublisher::visit(CustomSlider& slider)
{
    // The functions handed over capture this pointer by value, as they may be called after visit()
    // has returned. The other overloads use the same pattern.
    CustomSlider* target = &slider;
    mPublisher.publish_float(slider.get_name(), [target] { return target->get_valueprovider_value(); }, {});
}

// Both values are read-only: the empty third argument passes no write function. The readers ask
// the object each time, so no copy of a value can grow stale here.
void InternalDataPublisher::visit(Cylinders& cylinders)
{
    Cylinders* target = &cylinders;
    mPublisher.publish_float(item_of(cylinders.id(), "cht_f").c_str(), [target] { return target->get_cht_f(); }, {});
    mPublisher.publish_float(item_of(cylinders.id(), "rpm").c_str(), [target] { return target->get_rpm(); }, {});
}

// The engaged flag travels as an int of 0 or 1, the form in which this class gives out each yes/no
// state.
void InternalDataPublisher::visit(Starter& starter)
{
    Starter* target = &starter;
    mPublisher.publish_int(item_of(starter.id(), "engaged").c_str(), [target] { return target->is_engaged() ? 1 : 0; },
                           {});
    mPublisher.publish_float(item_of(starter.id(), "rpm_ratio").c_str(), [target] { return target->get_rpm_ratio(); },
                             {});
    mPublisher.publish_float(item_of(starter.id(), "overheat_ratio").c_str(),
                             [target] { return target->get_overheat_ratio(); }, {});
}

// A plain pump has the common entries and nothing more; the dual pump and dual speed overloads
// call the same helper and then add their own.
void InternalDataPublisher::visit(FuelPump& pump)
{
    publish_pump(pump);
}

// Publishes the common pump entries first, then the three-position switch and the main and aux
// states under the same id. The item names added here must therefore differ from switch, on and
// rpm_ratio.
void InternalDataPublisher::visit(DualPumpFuelPump& pump)
{
    publish_pump(pump);
    DualPumpFuelPump* target = &pump;
    mPublisher.publish_int(
        item_of(pump.id(), "switch_position").c_str(),
        [target] { return static_cast<int>(target->get_switch_position()); },
        [target](int position) {
            // The range test must come before the cast: -1 would turn into a huge unsigned
            // position. Numbers other than 0, 1 and 2 are dropped, and the switch stays where it
            // was.
            if (position >= 0 && position <= 2) {
                target->set_switch_position(static_cast<unsigned>(position));
            }
        });
    mPublisher.publish_int(item_of(pump.id(), "main_on").c_str(), [target] { return target->is_main_on() ? 1 : 0; },
                           {});
    mPublisher.publish_int(item_of(pump.id(), "aux_on").c_str(), [target] { return target->is_aux_on() ? 1 : 0; }, {});
    mPublisher.publish_int(item_of(pump.id(), "aux_reset_press").c_str(),
                           [target] { return target->get_aux_reset_press() ? 1 : 0; }, {});
}

// high_switch can be written, while high_on reports is_high_on() and cannot, so the two need not
// agree. The ordinary switch entry comes from publish_pump() and is written separately.
void InternalDataPublisher::visit(DualSpeedFuelPump& pump)
{
    publish_pump(pump);
    DualSpeedFuelPump* target = &pump;
    mPublisher.publish_int(
        item_of(pump.id(), "high_switch").c_str(), [target] { return target->is_high_switch_on() ? 1 : 0; },
        [target](int on) {
            // Accepts exactly 0 and 1; a 2 or a -1 is ignored rather than read as on. The other
            // on/off entries with this test behave alike.
            if (on == 0 || on == 1) {
                target->set_high_switch(on == 1);
            }
        });
    mPublisher.publish_int(item_of(pump.id(), "high_on").c_str(), [target] { return target->is_high_on() ? 1 : 0; },
                           {});
}

// The id is built from get_number(): number 0 gives system.engine[0].handprimer, and the entry for
// the handle then ends in /handle_ratio.
void InternalDataPublisher::visit(HandPrimer& primer)
{
    HandPrimer* target = &primer;
    const std::string id = "system.engine[" + std::to_string(primer.get_number()) + "].handprimer";
    mPublisher.publish_float(
        item_of(id.c_str(), "handle_ratio").c_str(), [target] { return target->get_handle_ratio(); },
        [target](float ratio) {
            // A value outside 0 to 1 is dropped, not clamped: 1.2 leaves the handle alone instead
            // of moving it to 1. NaN fails the comparison and is dropped too.
            if (ratio >= 0.0f && ratio <= 1.0f) {
                target->set_handle_ratio(ratio);
            }
        });
    mPublisher.publish_float(item_of(id.c_str(), "fill_ratio").c_str(),
                             [target] { return target->get_handle_fill_ratio(); }, {});
}

// Follows the pattern of the hand primer, with number() as the index and the boost pressure as a
// read-only companion to the handle.
void InternalDataPublisher::visit(WobblePump& pump)
{
    WobblePump* target = &pump;
    const std::string id = "system.engine[" + std::to_string(pump.number()) + "].wobblepump";
    mPublisher.publish_float(
        item_of(id.c_str(), "handle_ratio").c_str(), [target] { return target->get_handle_ratio(); },
        [target](float ratio) {
            if (ratio >= 0.0f && ratio <= 1.0f) {
                target->set_handle_ratio(ratio);
            }
        });
    mPublisher.publish_float(item_of(id.c_str(), "boost_psi").c_str(),
                             [target] { return target->get_current_boost_psi(); }, {});
}

// The switch and the light test can be written, each with 0 or 1 alone; the light itself can only
// be read.
void InternalDataPublisher::visit(ElectricFuelFeed& feed)
{
    ElectricFuelFeed* target = &feed;
    mPublisher.publish_int(
        item_of(feed.id(), "switch").c_str(), [target] { return target->is_switch_on() ? 1 : 0; },
        [target](int on) {
            if (on == 0 || on == 1) {
                target->set_switch(on == 1);
            }
        });
    mPublisher.publish_int(
        item_of(feed.id(), "light_test").c_str(), [target] { return target->is_test_on() ? 1 : 0; },
        [target](int on) {
            if (on == 0 || on == 1) {
                target->set_light_test(on == 1);
            }
        });
    // The ratio provider is fetched inside the reader and not during the visit, so no pointer to
    // it has to be kept alive here.
    mPublisher.publish_float(item_of(feed.id(), "light").c_str(),
                             [target] { return target->get_light_ratioprovider().get_ratioprovider_value(); }, {});
}

// Visibility can be read but not changed through this entry.
void InternalDataPublisher::visit(EnginePreHeater& preheater)
{
    EnginePreHeater* target = &preheater;
    mPublisher.publish_int(item_of(preheater.id(), "visible").c_str(), [target] { return target->is_visible() ? 1 : 0; },
                           {});
}

// Adds the switch, on and rpm_ratio entries shared by the FuelPump, DualPumpFuelPump and
// DualSpeedFuelPump overloads. The derived pumps arrive here as FuelPump, so a change to these
// entries shows up for the three of them.
void InternalDataPublisher::publish_pump(FuelPump& pump)
{
    FuelPump* target = &pump;
    mPublisher.publish_int(
        item_of(pump.id(), "switch").c_str(), [target] { return target->is_switch_on() ? 1 : 0; },
        [target](int on) {
            if (on == 0 || on == 1) {
                target->set_switch(on == 1);
            }
        });
    // Read-only, unlike switch: a writer who wants the pump on has to go through the switch entry.
    mPublisher.publish_int(item_of(pump.id(), "on").c_str(), [target] { return target->is_on() ? 1 : 0; }, {});
    mPublisher.publish_float(item_of(pump.id(), "rpm_ratio").c_str(), [target] { return target->get_rpm_ratio(); }, {});
}

// Three read-only values; pressure, fuel in the lines and vapour cannot be altered through these
// names.
void InternalDataPublisher::visit(FuelSystem& lines)
{
    FuelSystem* target = &lines;
    mPublisher.publish_float(item_of(lines.id(), "pressure_psi").c_str(),
                             [target] { return target->get_fuel_pressure_psi(); }, {});
    mPublisher.publish_float(item_of(lines.id(), "fuel_in_lines_sec").c_str(),
                             [target] { return target->get_fuel_in_lines_sec(); }, {});
    mPublisher.publish_float(item_of(lines.id(), "vapor_ratio").c_str(), [target] { return target->get_vapor_ratio(); },
                             {});
}

// Besides publishing, remembers the handle so that get_mixture_handle_count() can tell how many
// were seen. A handle visited twice without unpublish() in between is counted twice.
void InternalDataPublisher::visit(MixtureHandle& mixture)
{
    MixtureHandle* target = &mixture;
    mMixtureHandles.push_back(target);
    mPublisher.publish_float(
        item_of(mixture.id(), "user_ratio").c_str(), [target] { return target->get_user_mixture_ratio(); },
        [target](float ratio) {
            // An out-of-range ratio is ignored, so the user ratio set before stays in force.
            if (ratio >= 0.0f && ratio <= 1.0f) {
                target->set_user_mixture_ratio(ratio);
            }
        });
}

// Keyed by engine number, so each engine has its own group, as in
// system.engine[1].priming/fuel_in_head_kg.
void InternalDataPublisher::visit(PrimingBehavior& priming)
{
    PrimingBehavior* target = &priming;
    const std::string id = "system.engine[" + std::to_string(priming.get_engine_number()) + "].priming";
    mPublisher.publish_float(item_of(id.c_str(), "fuel_in_head_kg").c_str(),
                             [target] { return target->get_fuel_in_head_kg(); }, {});
}

// The value of get_map() goes out unconverted under a name that promises inches of mercury, so a
// change of unit in that getter would reach the readers unannounced.
void InternalDataPublisher::visit(ManifoldPressure& map)
{
    ManifoldPressure* target = &map;
    const std::string id = "system.engine[" + std::to_string(map.get_engine_number()) + "].manifold";
    mPublisher.publish_float(item_of(id.c_str(), "map_inhg").c_str(), [target] { return target->get_map(); }, {});
}

// Four read-only values under the id that the oil system supplies. The units stand in the names,
// and no conversion takes place here.
void InternalDataPublisher::visit(OilSystem& oil)
{
    OilSystem* target = &oil;
    mPublisher.publish_float(item_of(oil.id(), "temp_f").c_str(), [target] { return target->get_temp_f(); }, {});
    mPublisher.publish_float(item_of(oil.id(), "press_psi").c_str(), [target] { return target->get_press_psi(); }, {});
    // The cast brings the getter's number to the float that the entry carries.
    mPublisher.publish_float(item_of(oil.id(), "quantity_usg").c_str(),
                             [target] { return static_cast<float>(target->get_quantity_usg()); }, {});
    mPublisher.publish_float(item_of(oil.id(), "quality").c_str(), [target] { return target->get_quality(); }, {});
}

// Writing 1 shows the cover, 0 hides it and other numbers change nothing; a read gives the present
// visibility, whoever set it.
void InternalDataPublisher::visit(NacellesCover& cover)
{
    NacellesCover* target = &cover;
    mPublisher.publish_int(
        item_of(cover.id(), "showcover").c_str(), [target] { return target->is_nacelles_cover_visible() ? 1 : 0; },
        [target](int shown) {
            if (shown == 0 || shown == 1) {
                target->set_nacelles_cover_visible(shown == 1);
            }
        });
}

// Publishes values per cylinder as an array of fixed length, whatever the number of cylinders.
// count is asked again at each fill, so data that grow or shrink later are followed, and value is
// called only with an index below that count.
void InternalDataPublisher::publish_cylinder_array(const std::string& id, const char* item,
                                                   std::function<std::size_t()> count,
                                                   std::function<float(std::size_t)> value)
{
    // count and value are captured by copy, since these parameters end with this call while the
    // entry goes on using them.
    mPublisher.publish_float_array(item_of(id.c_str(), item).c_str(), CYLINDER_ARRAY_SIZE,
                                   [count, value](IDataPublisherArray<float>& out) {
                                       // Asked once per fill, so that the whole pass works with
                                       // the same bound.
                                       const std::size_t n = count();
                                       for (std::size_t i = 0; i < static_cast<std::size_t>(CYLINDER_ARRAY_SIZE); ++i) {
                                           // With a count of 4, elements 0 to 3 carry values and
                                           // the rest are 0. With a count above
                                           // CYLINDER_ARRAY_SIZE the surplus cylinders are left
                                           // out.
                                           out.set_at(static_cast<int>(i), i < n ? value(i) : 0.0f);
                                       }
                                   },
                                   {});
}

// The averages go out as single values and the figures per cylinder as arrays. One count function
// serves the three arrays, so they agree on how many elements are filled.
void InternalDataPublisher::visit(StoichiometricMonitor& monitor)
{
    StoichiometricMonitor* target = &monitor;
    const std::string id = "system.engine[" + std::to_string(monitor.get_engine_number()) + "].stoichiometric";
    mPublisher.publish_float(item_of(id.c_str(), "lambda").c_str(), [target] { return target->get_average_lambda(); },
                             {});
    mPublisher.publish_float(item_of(id.c_str(), "sfc_ratio").c_str(),
                             [target] { return target->get_average_sfc_ratio(); }, {});
    mPublisher.publish_float(item_of(id.c_str(), "offset_kgs").c_str(),
                             [target] { return static_cast<float>(target->get_average_offset_from_sfc_kgs()); }, {});
    const auto count = [target] { return target->get_data().size(); };
    // get_data()[i] is used without a check of its own: publish_cylinder_array() has compared i
    // with count before it calls this.
    publish_cylinder_array(id, "cylinder_lambda", count,
                           [target](std::size_t i) { return target->get_data()[i]->get_lambda(); });
    publish_cylinder_array(id, "cylinder_sfc_ratio", count,
                           [target](std::size_t i) { return target->get_data()[i]->get_sfc_ratio(); });
    publish_cylinder_array(id, "cylinder_offset_kgs", count, [target](std::size_t i) {
        return static_cast<float>(target->get_data()[i]->get_offset_from_sfc_kgs());
    });
}

// Built like the stoichiometric group: the reference and the averages singly, then two arrays
// whose bound is the size of get_egt_data().
void InternalDataPublisher::visit(Egt& egt)
{
    Egt* target = &egt;
    const std::string id = "system.engine[" + std::to_string(egt.get_engine_number()) + "].egt";
    mPublisher.publish_float(item_of(id.c_str(), "reference_f").c_str(),
                             [target] { return target->get_reference_egt_f(); }, {});
    mPublisher.publish_float(item_of(id.c_str(), "average_f").c_str(), [target] { return target->get_average_egt_f(); },
                             {});
    mPublisher.publish_float(item_of(id.c_str(), "average_diff_from_peak_f").c_str(),
                             [target] { return target->get_average_diff_from_peak_f(); }, {});
    const auto count = [target] { return target->get_egt_data().size(); };
    // The element is looked up afresh on each call; a pointer or reference to it kept from the
    // visit could dangle once the container changes.
    publish_cylinder_array(id, "cylinder_egt_f", count,
                           [target](std::size_t i) { return target->get_egt_data()[i].egt_f; });
    publish_cylinder_array(id, "cylinder_diff_from_peak_f", count,
                           [target](std::size_t i) { return target->get_egt_data()[i].diff_from_peak_f; });
}

// The id starts with systems.engine, not with the system.engine used for Egt or Propeller, so
// readers have to spell each group just as it is published here.
void InternalDataPublisher::visit(MultipleExhausts& exhausts)
{
    MultipleExhausts* target = &exhausts;
    const std::string id = "systems.engine[" + std::to_string(exhausts.get_engine_number()) + "].exhaust";
    mPublisher.publish_int(item_of(id.c_str(), "selected").c_str(), [target] { return target->get_selected(); }, {});
}

// Publishes the container's current index, read-only; another one cannot be chosen through this
// entry.
void InternalDataPublisher::visit(FuelFlowSpreadsContainer& injectors)
{
    FuelFlowSpreadsContainer* target = &injectors;
    const std::string id = "systems.engine[" + std::to_string(injectors.get_engine_number()) + "].injectors";
    mPublisher.publish_int(item_of(id.c_str(), "selected").c_str(), [target] { return target->get_current_index(); },
                           {});
}

// Same item as in the injectors group, but under mixtureprovider, so the two indices of one engine
// do not collide in name.
void InternalDataPublisher::visit(MultipleFuelFlowProviders& metering)
{
    MultipleFuelFlowProviders* target = &metering;
    const std::string id = "systems.engine[" + std::to_string(metering.get_engine_number()) + "].mixtureprovider";
    mPublisher.publish_int(item_of(id.c_str(), "selected").c_str(), [target] { return target->get_current_index(); },
                           {});
}

// The left and right sides are kept apart, under the id that the plugs object supplies and not one
// built from an engine number.
void InternalDataPublisher::visit(SparkPlugs& plugs)
{
    SparkPlugs* target = &plugs;
    mPublisher.publish_float(item_of(plugs.id(), "left_fouling").c_str(),
                             [target] { return target->get_left_fouling_ratio(); }, {});
    mPublisher.publish_float(item_of(plugs.id(), "right_fouling").c_str(),
                             [target] { return target->get_right_fouling_ratio(); }, {});
}

// The switch and its cover are written independently: neither writer looks at the other state, so
// a rule that ties the two together would have to live in BoosterCoil.
void InternalDataPublisher::visit(BoosterCoil& coil)
{
    BoosterCoil* target = &coil;
    const std::string id = "systems.engine[" + std::to_string(coil.get_engine_number()) + "].boostercoil";
    mPublisher.publish_int(
        item_of(id.c_str(), "switch").c_str(), [target] { return target->get_switch() ? 1 : 0; },
        [target](int on) {
            if (on == 0 || on == 1) {
                target->set_switch(on == 1);
            }
        });
    mPublisher.publish_int(
        item_of(id.c_str(), "cover").c_str(), [target] { return target->get_cover() ? 1 : 0; },
        [target](int open) {
            if (open == 0 || open == 1) {
                target->set_cover(open == 1);
            }
        });
}

// The engine number is a suffix here and not an index in brackets: number 1 gives
// engine/cowl/handle_ratio_1. The path is already complete, so name_of() is used and not
// item_of().
void InternalDataPublisher::visit(CowlFlapsSystem& cowl)
{
    CowlFlapsSystem* target = &cowl;
    const std::string name = "engine/cowl/handle_ratio_" + std::to_string(cowl.get_engine_number());
    mPublisher.publish_float(
        name_of(name.c_str()).c_str(), [target] { return target->get_handle_ratio(); },
        [target](float ratio) {
            // Same rule as for the other checked handles: 0 and 1 themselves are allowed, and
            // anything beyond is ignored.
            if (ratio >= 0.0f && ratio <= 1.0f) {
                target->set_handle_ratio(ratio);
            }
        });
}

// The ratio comes from its own getter and is not worked out here from the two power figures, so
// PowerManager alone defines what it is measured against.
void InternalDataPublisher::visit(PowerManager& power)
{
    PowerManager* target = &power;
    const std::string id = "system.engine[" + std::to_string(power.get_engine_number()) + "].power";
    mPublisher.publish_float(item_of(id.c_str(), "hp").c_str(), [target] { return target->get_current_power_hp(); },
                             {});
    mPublisher.publish_float(item_of(id.c_str(), "best_hp").c_str(),
                             [target] { return target->get_current_best_power_hp(); }, {});
    mPublisher.publish_float(item_of(id.c_str(), "ratio").c_str(),
                             [target] { return target->get_current_power_ratio(); }, {});
}

// Shares the .prop group with the PropellerAnimation of the same engine, so the item names in the
// two overloads must stay different.
void InternalDataPublisher::visit(Propeller& propeller)
{
    Propeller* target = &propeller;
    const std::string id = "system.engine[" + std::to_string(propeller.get_engine_number()) + "].prop";
    mPublisher.publish_int(item_of(id.c_str(), "bent").c_str(), [target] { return target->is_bent() ? 1 : 0; }, {});
}

// Adds the angle to the group where the Propeller overload puts bent. The name promises degrees,
// and the getter's value is passed on as it is.
void InternalDataPublisher::visit(PropellerAnimation& animation)
{
    PropellerAnimation* target = &animation;
    const std::string id = "system.engine[" + std::to_string(animation.get_engine_number()) + "].prop";
    mPublisher.publish_float(item_of(id.c_str(), "rotation_angle_deg").c_str(),
                             [target] { return target->get_engine_rotation_angle(); }, {});
}

// Gives the outlet pressure of one compressor; which one is selected has its own entry in the
// MultipleSuperChargerController overload.
void InternalDataPublisher::visit(SuperCharger& compressor)
{
    SuperCharger* target = &compressor;
    const std::string id = "system.engine[" + std::to_string(compressor.get_engine_number()) + "].supercharger";
    mPublisher.publish_float(item_of(id.c_str(), "outlet_inhg").c_str(),
                             [target] { return target->get_outlet_press(); }, {});
}

// Speed, wastegate and housing temperature are read-only under one turbo group per engine. A
// second provider with the same engine number would claim the same names.
void InternalDataPublisher::visit(TurboRpmProvider& turbo)
{
    TurboRpmProvider* target = &turbo;
    const std::string id = "system.engine[" + std::to_string(turbo.get_engine_number()) + "].turbo";
    mPublisher.publish_float(item_of(id.c_str(), "rpm").c_str(), [target] { return target->get_rpm(); }, {});
    mPublisher.publish_float(item_of(id.c_str(), "wastegate_ratio").c_str(),
                             [target] { return target->get_wastegate_ratio(); }, {});
    mPublisher.publish_float(item_of(id.c_str(), "housing_temp_f").c_str(),
                             [target] { return target->get_turbo_housing_temp_f(); }, {});
}

// The group is called turbocontainer and not turbo, so this index and the values of the
// TurboRpmProvider can exist side by side for one engine.
void InternalDataPublisher::visit(MultipleSuperChargerController& kits)
{
    MultipleSuperChargerController* target = &kits;
    const std::string id = "system.engine[" + std::to_string(kits.get_engine_number()) + "].turbocontainer";
    mPublisher.publish_int(item_of(id.c_str(), "index").c_str(),
                           [target] { return static_cast<int>(target->get_selected_index()); }, {});
}

// The switch has three positions, so it travels as the number itself and not as a 0 or 1 flag.
void InternalDataPublisher::visit(Battery& battery)
{
    Battery* target = &battery;
    mPublisher.publish_int(
        item_of(battery.id(), "switch").c_str(), [target] { return target->get_tristate_switch(); },
        [target](int position) {
            // A 3 or a -1 is ignored and leaves the switch in its position.
            if (position >= 0 && position <= 2) {
                target->set_tristate_switch(position);
            }
        });
}

// The mode is asked for once, during the visit; a change afterwards has no effect on the entry
// until the object is visited again.
void InternalDataPublisher::visit(Avionics& avionics)
{
    // In passive mode the aircraft model owns the switch.
    if (avionics.is_passive_mode()) {
        return;
    }
    Avionics* target = &avionics;
    mPublisher.publish_int(
        item_of(avionics.id(), "switch").c_str(), [target] { return target->is_switch_on() ? 1 : 0; },
        [target](int on) {
            if (on == 0 || on == 1) {
                target->set_switch(on == 1);
            }
        });
}

// Volumes and knob positions go to the radio as written, so their limits are a matter for its
// setters, while the two pulled flags accept 0 and 1 alone. The button press ratios can only be
// read.
void InternalDataPublisher::visit(KX165ANavCom& radio)
{
    KX165ANavCom* target = &radio;
    // Used just to build names during this call; the functions below do not capture it, so the
    // text need not outlive the visit.
    const char* id = radio.id();
    mPublisher.publish_float(
        item_of(id, "com_volume").c_str(), [target] { return target->get_com_volume(); },
        [target](float volume) { target->set_com_volume(volume); });
    mPublisher.publish_float(
        item_of(id, "nav_volume").c_str(), [target] { return target->get_nav_volume(); },
        [target](float volume) { target->set_nav_volume(volume); });
    mPublisher.publish_int(
        item_of(id, "large_com_knob").c_str(), [target] { return target->get_large_com_knob_value(); },
        [target](int position) { target->set_large_com_knob_value(position); });
    mPublisher.publish_int(
        item_of(id, "small_com_knob").c_str(), [target] { return target->get_small_com_knob_value(); },
        [target](int position) { target->set_small_com_knob_value(position); });
    mPublisher.publish_int(
        item_of(id, "large_nav_knob").c_str(), [target] { return target->get_large_nav_knob_value(); },
        [target](int position) { target->set_large_nav_knob_value(position); });
    mPublisher.publish_int(
        item_of(id, "small_nav_knob").c_str(), [target] { return target->get_small_nav_knob_value(); },
        [target](int position) { target->set_small_nav_knob_value(position); });
    mPublisher.publish_int(
        item_of(id, "com_knob_pulled").c_str(), [target] { return target->get_com_knob_pull() ? 1 : 0; },
        [target](int pulled) {
            // A knob is either pulled or not, so a number other than 0 or 1 leaves it as it is.
            if (pulled == 0 || pulled == 1) {
                target->set_com_knob_pull(pulled == 1);
            }
        });
    mPublisher.publish_int(
        item_of(id, "nav_knob_pulled").c_str(), [target] { return target->get_nav_knob_pull() ? 1 : 0; },
        [target](int pulled) {
            if (pulled == 0 || pulled == 1) {
                target->set_nav_knob_pull(pulled == 1);
            }
        });
    mPublisher.publish_float(item_of(id, "com_swap_press_ratio").c_str(),
                             [target] { return target->get_com_swap_button_press_ratio(); }, {});
    mPublisher.publish_float(item_of(id, "nav_swap_press_ratio").c_str(),
                             [target] { return target->get_nav_swap_button_press_ratio(); }, {});
    mPublisher.publish_float(item_of(id, "chan_press_ratio").c_str(),
                             [target] { return target->get_chan_button_press_ratio(); }, {});
    mPublisher.publish_float(item_of(id, "mode_press_ratio").c_str(),
                             [target] { return target->get_mode_button_press_ratio(); }, {});
}

// Same layout as the KX165ANavCom overload, with one volume, one pair of knobs and one pulled
// flag. The press ratios of the five buttons have no writer.
void InternalDataPublisher::visit(KR87Adf& adf)
{
    KR87Adf* target = &adf;
    const char* id = adf.id();
    mPublisher.publish_float(
        item_of(id, "volume").c_str(), [target] { return target->get_volume(); },
        [target](float volume) { target->set_volume(volume); });
    mPublisher.publish_int(
        item_of(id, "large_knob").c_str(), [target] { return target->get_large_knob_value(); },
        [target](int position) { target->set_large_knob_value(position); });
    mPublisher.publish_int(
        item_of(id, "small_knob").c_str(), [target] { return target->get_small_knob_value(); },
        [target](int position) { target->set_small_knob_value(position); });
    mPublisher.publish_int(
        item_of(id, "knob_pulled").c_str(), [target] { return target->get_knob_pull() ? 1 : 0; },
        [target](int pulled) {
            if (pulled == 0 || pulled == 1) {
                target->set_knob_pull(pulled == 1);
            }
        });
    mPublisher.publish_float(item_of(id, "adf_press_ratio").c_str(),
                             [target] { return target->get_adf_button_press_ratio(); }, {});
    mPublisher.publish_float(item_of(id, "bfo_press_ratio").c_str(),
                             [target] { return target->get_bfo_button_press_ratio(); }, {});
    // The item is called frq, but its value comes from the getter of the swap button.
    mPublisher.publish_float(item_of(id, "frq_press_ratio").c_str(),
                             [target] { return target->get_swap_button_press_ratio(); }, {});
    mPublisher.publish_float(item_of(id, "fltet_press_ratio").c_str(),
                             [target] { return target->get_fltet_button_press_ratio(); }, {});
    mPublisher.publish_float(item_of(id, "setrst_press_ratio").c_str(),
                             [target] { return target->get_setrst_button_press_ratio(); }, {});
}

// The group name is the fixed text hsi, with no index, so these names have room for a single HSI.
void InternalDataPublisher::visit(HSI& hsi)
{
    HSI* target = &hsi;
    mPublisher.publish_float(item_of("hsi", "hdg_flag").c_str(), [target] { return target->get_hdg_flag_ratio(); }, {});
    mPublisher.publish_float(item_of("hsi", "nav_flag").c_str(), [target] { return target->get_nav_flag_ratio(); }, {});
    mPublisher.publish_float(item_of("hsi", "gs_flag").c_str(), [target] { return target->get_gs_flag_ratio(); }, {});
}

void InternalDataPublisher::visit(GnsLightInterface& gns)
{
    GnsLightInterface* target = &gns;
    // The device number becomes an index in the group name: number 1 gives gns[1]/brightness and
    // gns[1]/glow. Kept in a local because both calls below use its c_str().
    const std::string unit = Helpers::format("gns[%u]", gns.get_device_number());
    mPublisher.publish_float(item_of(unit.c_str(), "brightness").c_str(),
                             [target] { return target->get_brightness_ratio(); }, {});
    mPublisher.publish_float(item_of(unit.c_str(), "glow").c_str(), [target] { return target->get_glow_ratio(); },
                             {});
}

// in follows the breaker's switch and can be written with 0 or 1; load is read-only and comes from
// the value the breaker offers as a ratio provider.
void InternalDataPublisher::visit(CircuitBreaker& breaker)
{
    CircuitBreaker* target = &breaker;
    mPublisher.publish_int(
        item_of(breaker.id(), "in").c_str(), [target] { return target->is_switch_on() ? 1 : 0; },
        [target](int in) {
            if (in == 0 || in == 1) {
                target->set_switch(in == 1);
            }
        });
    mPublisher.publish_float(item_of(breaker.id(), "load").c_str(),
                             [target] { return target->get_ratioprovider_value(); }, {});
}

// light and glow are two separate read-only values from the lamp, so a reader should not take one
// for the other.
void InternalDataPublisher::visit(Lamp& lamp)
{
    Lamp* target = &lamp;
    mPublisher.publish_float(item_of(lamp.id(), "light").c_str(), [target] { return target->get_light_ratio(); }, {});
    mPublisher.publish_float(item_of(lamp.id(), "glow").c_str(), [target] { return target->get_glow_ratio(); }, {});
    // Unlike the strict 0 or 1 entries this one acts on every number: above 0 sets the tap, 0 and
    // below clear it.
    mPublisher.publish_int(
        item_of(lamp.id(), "tap").c_str(), [target] { return target->get_tap() ? 1 : 0; },
        [target](int tap) { target->set_tap(tap > 0); });
}

// The item is named glow although the value comes from get_light_ratio(). The index keeps several
// objects apart, as in phosphorus[0]/glow.
void InternalDataPublisher::visit(Phosphorus& phosphorus)
{
    Phosphorus* target = &phosphorus;
    const std::string id = "phosphorus[" + std::to_string(phosphorus.get_index()) + "]";
    mPublisher.publish_float(item_of(id.c_str(), "glow").c_str(), [target] { return target->get_light_ratio(); }, {});
}

// The arrays are published from pointers fetched once during the visit, the spill values through
// getters. The brightness and animation buffers therefore have to keep their address while the
// entries are in use; their contents may change, and each fill picks that up.
void InternalDataPublisher::visit(PulseLights& lights)
{
    PulseLights* target = &lights;
    const char* id = "systems.PulseLights";
    // Runs only during this visit. What the publisher receives is the inner function, which copies
    // the pointer and the size and holds neither this nor id.
    const auto array = [this, id](const char* item, int size, const float* values) {
        mPublisher.publish_float_array(item_of(id, item).c_str(), size,
                                       [values, size](IDataPublisherArray<float>& out) {
                                           // size is the same number that was announced to the
                                           // publisher, so every announced element is filled.
                                           for (int i = 0; i < size; ++i) {
                                               out.set_at(i, values[i]);
                                           }
                                       },
                                       {});
    };
    // The two size constants have to match the real length of the buffers behind the getters,
    // because a bare pointer carries no length that could be checked here.
    array("light1_brightness", PulseLights::BRIGHTNESS_SIZE, lights.get_light_1_brightness_array());
    array("light1_animation", PulseLights::ANIMATION_SIZE, lights.get_light_1_animation_array());
    array("light2_brightness", PulseLights::BRIGHTNESS_SIZE, lights.get_light_2_brightness_array());
    array("light2_animation", PulseLights::ANIMATION_SIZE, lights.get_light_2_animation_array());
    mPublisher.publish_float(item_of(id, "light1_spill").c_str(),
                             [target] { return target->get_light_1_spill_ratio(); }, {});
    mPublisher.publish_float(item_of(id, "light2_spill").c_str(),
                             [target] { return target->get_light_2_spill_ratio(); }, {});
}

// Builds the entries from a table of names and member function pointers, so a further LED needs
// just one more row. They are all read-only and give 0 or 1.
void InternalDataPublisher::visit(Gma340AudioPanel& panel)
{
    using Getter = bool (Gma340AudioPanel::*)() const;
    const struct {
        const char* name;
        Getter get;
    } leds[] = {
        {"com1_led", &Gma340AudioPanel::get_com1_led},
        {"com2_led", &Gma340AudioPanel::get_com2_led},
        {"com3_led", &Gma340AudioPanel::get_com3_led},
        {"com1_2_led", &Gma340AudioPanel::get_com1_2_led},
        {"com1_mic_led", &Gma340AudioPanel::get_com1_mic_led},
        {"com2_mic_led", &Gma340AudioPanel::get_com2_mic_led},
        {"com3_mic_led", &Gma340AudioPanel::get_com3_mic_led},
        {"nav1_led", &Gma340AudioPanel::get_nav1_led},
        {"nav2_led", &Gma340AudioPanel::get_nav2_led},
        {"dme_led", &Gma340AudioPanel::get_dme_led},
        {"adf_led", &Gma340AudioPanel::get_adf_led},
        {"spkr_led", &Gma340AudioPanel::get_spkr_led},
        {"pa_led", &Gma340AudioPanel::get_pa_led},
        {"pilot_led", &Gma340AudioPanel::get_pilot_led},
        {"crew_led", &Gma340AudioPanel::get_crew_led},
        {"sens_hi_led", &Gma340AudioPanel::get_sens_hi_led},
        {"sens_lo_led", &Gma340AudioPanel::get_sens_lo_led},
        {"inner_marker_led", &Gma340AudioPanel::get_inner_marker_led},
        {"middle_marker_led", &Gma340AudioPanel::get_middle_marker_led},
        {"outer_marker_led", &Gma340AudioPanel::get_outer_marker_led},
        {"marker_mute_led", &Gma340AudioPanel::get_marker_mute_led},
    };
    Gma340AudioPanel* target = &panel;
    for (const auto& led : leds) {
        // Copied out of the table, which ends with this call; a reader that held on to led would
        // refer to a row that no longer exists.
        const Getter get = led.get;
        // The device name is passed as part of the item, so com1_led comes out as
        // avionics/garmin/gma340/com1_led behind PREFIX.
        mPublisher.publish_int(item_of("avionics/garmin", (std::string("gma340/") + led.name).c_str()).c_str(),
                               [target, get] { return (target->*get)() ? 1 : 0; }, {});
    }
}

// The paths are fixed and carry no index, so they have room for one transponder.
void InternalDataPublisher::visit(GTX330Transponder& transponder)
{
    GTX330Transponder* target = &transponder;
    mPublisher.publish_float(name_of("avionics/garmin/gtx330/brightness_ratio").c_str(),
                             [target] { return target->get_brightness_ratio(); }, {});
    // Published as an array of one element, so a reader has to ask for index 0. The value is the
    // glow ratio, under the name spill_ratio.
    mPublisher.publish_float_array(
        name_of("avionics/garmin/gtx330/spill_ratio").c_str(), 1,
        [target](IDataPublisherArray<float>& out) { out.set_at(0, target->get_glow_ratio()); }, {});
}

// The two knobs can be written and sit under bendixking/kfc225, while the button ratios from the
// table are read-only and sit under avionics/bendixking/kfc225.
void InternalDataPublisher::visit(KFC225Autopilot& autopilot)
{
    KFC225Autopilot* target = &autopilot;
    mPublisher.publish_int(
        name_of("bendixking/kfc225/large_knob").c_str(), [target] { return target->get_large_knob_value(); },
        [target](int value) { target->set_large_knob_value(value); });
    mPublisher.publish_int(
        name_of("bendixking/kfc225/small_knob").c_str(), [target] { return target->get_small_knob_value(); },
        [target](int value) { target->set_small_knob_value(value); });
    using Getter = float (KFC225Autopilot::*)() const;
    // A row pairs an item name with the getter that feeds it. The getters must fit the one Getter
    // type, a const member function without arguments that returns float.
    const struct {
        const char* name;
        Getter get;
    } buttons[] = {
        {"ap_press_ratio", &KFC225Autopilot::get_ap_button_press_ratio},
        {"yd_press_ratio", &KFC225Autopilot::get_yd_button_press_ratio},
        {"fd_press_ratio", &KFC225Autopilot::get_fd_button_press_ratio},
        {"hdg_press_ratio", &KFC225Autopilot::get_hdg_button_press_ratio},
        {"nav_press_ratio", &KFC225Autopilot::get_nav_button_press_ratio},
        {"apr_press_ratio", &KFC225Autopilot::get_apr_button_press_ratio},
        {"rev_press_ratio", &KFC225Autopilot::get_rev_button_press_ratio},
        {"alt_press_ratio", &KFC225Autopilot::get_alt_button_press_ratio},
        {"vs_press_ratio", &KFC225Autopilot::get_vs_button_press_ratio},
        {"arm_press_ratio", &KFC225Autopilot::get_arm_button_press_ratio},
        {"vsi_up_press_ratio", &KFC225Autopilot::get_vsi_up_button_press_ratio},
        {"vsi_down_press_ratio", &KFC225Autopilot::get_vsi_down_button_press_ratio},
    };
    for (const auto& button : buttons) {
        const Getter get = button.get;
        mPublisher.publish_float(
            item_of("avionics/bendixking", (std::string("kfc225/") + button.name).c_str()).c_str(),
            [target, get] { return (target->*get)(); }, {});
    }
}

// A written ratio goes straight to the braking system, so its setter decides what happens to a
// value outside 0 to 1.
void InternalDataPublisher::visit(BrakingSystem& brakes)
{
    BrakingSystem* target = &brakes;
    mPublisher.publish_float(
        name_of("brakes/parking_handle_ratio").c_str(), [target] { return target->get_parking_brake_handle_ratio(); },
        [target](float ratio) { target->set_parking_brake_handle_ratio(ratio); });
}

// Tires are told apart by their id: id 2 gives tires/tire[2]/type and tires/tire[2]/chock.
void InternalDataPublisher::visit(Tire& tire)
{
    Tire* target = &tire;
    const std::string prefix = name_of("tires/tire[") + std::to_string(tire.get_tire_id()) + "]/";
    // The type goes out as its number, so the numbering of the tire types is something readers
    // depend on.
    mPublisher.publish_int((prefix + "type").c_str(), [target] { return static_cast<int>(target->get_tire_type()); },
                           {});
    // Every non-zero number shows the chock, negative ones too, and 0 takes it away.
    mPublisher.publish_int((prefix + "chock").c_str(), [target] { return target->is_chock_visible() ? 1 : 0; },
                           [target](int shown) { target->set_chock_visible(shown != 0); });
}

// The entry has no item after its index, as in tiedowns/tiedown[0]. Reading reports is_running()
// while writing calls set_enabled(), so the number read need not be the one last written.
void InternalDataPublisher::visit(TieDown& tiedown)
{
    TieDown* target = &tiedown;
    mPublisher.publish_int((name_of("tiedowns/tiedown[") + std::to_string(tiedown.get_index()) + "]").c_str(),
                           [target] { return target->is_running() ? 1 : 0; },
                           [target](int attached) { target->set_enabled(attached != 0); });
}

// One entry covers the static elements together: a number above 0 passes true to
// set_all_statics(), 0 or a negative one passes false.
void InternalDataPublisher::visit(StaticElementsManager& statics)
{
    StaticElementsManager* target = &statics;
    mPublisher.publish_int(name_of("walkaround/static_elements").c_str(),
                           [target] { return target->statics_visible() ? 1 : 0; },
                           [target](int shown) { target->set_all_statics(shown > 0); });
}

// Publishes one read-only weight per stowage, numbered from 0. The number of stowages is taken
// during the visit, so one that is added later gets no entry until the station is visited again.
void InternalDataPublisher::visit(LoadStation& station)
{
    LoadStation* target = &station;
    const std::string prefix = name_of("weightandbalance/") + station.id() + "/stowage[";
    for (unsigned i = 0; i < station.stowages_number(); ++i) {
        // i is captured by value, as each reader needs the index of its own pass through the loop.
        mPublisher.publish_float((prefix + std::to_string(i) + "]/loadkg").c_str(),
                                 [target, i] { return target->get_stowage_weight_kg(i); }, {});
    }
}

// Reads is_cover_up() and writes through set_cover(), where every non-zero number counts as true.
// The index separates several pitots, as in pitot[0]/cover.
void InternalDataPublisher::visit(PitotSystem& pitot)
{
    PitotSystem* target = &pitot;
    const std::string prefix = name_of("pitot[") + std::to_string(pitot.get_index()) + "]/";
    mPublisher.publish_int((prefix + "cover").c_str(), [target] { return target->is_cover_up() ? 1 : 0; },
                           [target](int cover) { target->set_cover(cover != 0); });
    mPublisher.publish_float((prefix + "temperature_ratio").c_str(), [target] { return target->get_temp_ratio(); }, {});
}

// Only total_ratio takes writes; the open and handle ratios, the cover and the rain timer are
// reported as the canopy has them.
void InternalDataPublisher::visit(Canopy& canopy)
{
    Canopy* target = &canopy;
    mPublisher.publish_float(
        name_of("canopy/total_ratio").c_str(), [target] { return target->get_total_ratio(); },
        [target](float ratio) { target->set_total_ratio(ratio); });
    mPublisher.publish_float(name_of("canopy/open_ratio").c_str(), [target] { return target->get_open_ratio(); }, {});
    mPublisher.publish_float(name_of("canopy/handle_ratio").c_str(), [target] { return target->get_handle_ratio(); },
                             {});
    mPublisher.publish_int(name_of("canopy/cover").c_str(), [target] { return target->is_cover_visible() ? 1 : 0; },
                           {});
    mPublisher.publish_float(name_of("canopy/rain_timer").c_str(), [target] { return target->get_rain_timer(); }, {});
}

// A table row yields two entries: nose gives landinggear/lights/nose for the light as 0 or 1, and
// landinggear/lights/nose_test for how far its test control is pressed.
void InternalDataPublisher::visit(GearIndicatorLights& lights)
{
    GearIndicatorLights* target = &lights;
    const struct {
        const char* name;
        bool (GearIndicatorLights::*on)() const;
        float (GearIndicatorLights::*press)() const;
    } entries[] = {
        {"nose", &GearIndicatorLights::is_nose_green_light_on, &GearIndicatorLights::get_nose_test_press_ratio},
        {"left", &GearIndicatorLights::is_left_green_light_on, &GearIndicatorLights::get_left_test_press_ratio},
        {"right", &GearIndicatorLights::is_right_green_light_on, &GearIndicatorLights::get_right_test_press_ratio},
        {"red", &GearIndicatorLights::is_red_light_on, &GearIndicatorLights::get_red_test_press_ratio},
        {"green", &GearIndicatorLights::is_green_light_on, &GearIndicatorLights::get_green_test_press_ratio},
    };
    for (const auto& entry : entries) {
        const std::string name = name_of("landinggear/lights/") + entry.name;
        // The member pointers are copied, since the table ends with this call while the two
        // readers stay in use.
        const auto on = entry.on;
        const auto press = entry.press;
        mPublisher.publish_int(name.c_str(), [target, on] { return (target->*on)() ? 1 : 0; }, {});
        mPublisher.publish_float((name + "_test").c_str(), [target, press] { return (target->*press)(); }, {});
    }
}

// Publishes the travel of the mute button, not whether the horn is sounding.
void InternalDataPublisher::visit(GearWarningHorn& horn)
{
    GearWarningHorn* target = &horn;
    mPublisher.publish_float(name_of("landinggear/mute_horn_press_ratio").c_str(),
                             [target] { return target->get_mute_press_ratio(); }, {});
}

// The lever position is a plain int in both directions, and which numbers count is left to the
// setter.
void InternalDataPublisher::visit(ArrowEmergencyLGExtension& extension)
{
    ArrowEmergencyLGExtension* target = &extension;
    mPublisher.publish_int(
        name_of("landinggear/emergency_lever").c_str(), [target] { return target->get_emergency_lever_handle(); },
        [target](int lever) { target->set_emergency_lever_handle(lever); });
}

// Cover, stowage and rotation of the handle are three read-only values, so the extension cannot be
// worked through these names.
void InternalDataPublisher::visit(SF260EmergencyLGExtension& extension)
{
    SF260EmergencyLGExtension* target = &extension;
    mPublisher.publish_float(name_of("landinggear/sf260/cover_removed_ratio").c_str(),
                             [target] { return target->get_handle_cover_removed_ratio(); }, {});
    mPublisher.publish_float(name_of("landinggear/sf260/stowage_ratio").c_str(),
                             [target] { return target->get_handle_stowage_ratio(); }, {});
    mPublisher.publish_float(name_of("landinggear/sf260/rotation_angle").c_str(),
                             [target] { return target->get_handle_rotation_angle(); }, {});
}

// Reports ui_should_mute_sounds() as 0 or 1; the position of the flaps is not among the entries of
// this overload.
void InternalDataPublisher::visit(Flaps& flaps)
{
    Flaps* target = &flaps;
    mPublisher.publish_int(name_of("flaps/mute_sounds").c_str(),
                           [target] { return target->ui_should_mute_sounds() ? 1 : 0; }, {});
}

// The switch position is a float here and goes to the setter as written, so positions between
// whole numbers reach it unrounded.
void InternalDataPublisher::visit(ContinuousModeFlaps& flaps)
{
    ContinuousModeFlaps* target = &flaps;
    mPublisher.publish_float(
        name_of("flaps/switch_position").c_str(), [target] { return target->get_switch_position(); },
        [target](float position) { target->set_switch_position(position); });
}

// The lever is the input and takes writes through set_valve_position_ratio(); pressure and
// quantity can only be read.
void InternalDataPublisher::visit(OxygenSystem& oxygen)
{
    OxygenSystem* target = &oxygen;
    mPublisher.publish_float(name_of("oxygen/pressure_psi").c_str(),
                             [target] { return target->get_oxygen_pressure_psi(); }, {});
    mPublisher.publish_float(name_of("oxygen/quantity_ratio").c_str(),
                             [target] { return target->get_oxygen_quantity_ratio(); }, {});
    mPublisher.publish_float(
        name_of("oxygen/lever_ratio").c_str(), [target] { return target->get_valve_position_ratio(); },
        [target](float ratio) { target->set_valve_position_ratio(ratio); });
}

// The level can be watched but not reset through this entry.
void InternalDataPublisher::visit(HypoxiaEffect& hypoxia)
{
    HypoxiaEffect* target = &hypoxia;
    mPublisher.publish_float(name_of("hypoxia/level").c_str(), [target] { return target->get_current_hypoxia_level(); },
                             {});
}

// The three handles can be set. defrost_ratio comes from a getter of its own and must not be
// confused with the position in defrost_handle_ratio.
void InternalDataPublisher::visit(CabinVentilation& cabin)
{
    CabinVentilation* target = &cabin;
    mPublisher.publish_float(
        name_of("cabin/vent_handle_ratio").c_str(), [target] { return target->get_vent_handle_ratio(); },
        [target](float ratio) { target->set_vent_handle_ratio(ratio); });
    mPublisher.publish_float(
        name_of("cabin/heat_handle_ratio").c_str(), [target] { return target->get_heat_handle_ratio(); },
        [target](float ratio) { target->set_heat_handle_ratio(ratio); });
    mPublisher.publish_float(
        name_of("cabin/defrost_handle_ratio").c_str(), [target] { return target->get_defrost_handle_ratio(); },
        [target](float ratio) { target->set_defrost_handle_ratio(ratio); });
    mPublisher.publish_float(name_of("cabin/defrost_ratio").c_str(), [target] { return target->get_defrost_ratio(); },
                             {});
}

// One name stands for the whole object, without an index, and the number behind it is the belt
// strength, both read and written.
void InternalDataPublisher::visit(Belts& belts)
{
    Belts* target = &belts;
    mPublisher.publish_float(
        name_of("cabin/belts_ratio").c_str(), [target] { return target->get_belt_strength_ratio(); },
        [target](float ratio) { target->set_belt_strength_ratio(ratio); });
}

// Each pilot number gets its own pair of read-only values, as in pilot[0]/head_heading and
// pilot[0]/head_pitch.
void InternalDataPublisher::visit(PilotHeadMovement& head)
{
    PilotHeadMovement* target = &head;
    const std::string prefix = name_of("pilot[") + std::to_string(head.get_number()) + "]/";
    mPublisher.publish_float((prefix + "head_heading").c_str(), [target] { return target->get_heading(); }, {});
    mPublisher.publish_float((prefix + "head_pitch").c_str(), [target] { return target->get_pitch(); }, {});
}

// The tag becomes a path segment, so two Dirt objects need different tags to get different names.
void InternalDataPublisher::visit(Dirt& dirt)
{
    Dirt* target = &dirt;
    const std::string prefix = name_of("dirt/") + dirt.get_tag() + "/";
    mPublisher.publish_float((prefix + "bugs").c_str(), [target] { return target->get_bugs_ratio(); }, {});
    mPublisher.publish_float((prefix + "dust").c_str(), [target] { return target->get_dust_ratio(); }, {});
}

// Published under its custom name without PREFIX, and only if it is marked visible. That mark is
// looked at once, during the visit, so a later change takes effect with the next one.
void InternalDataPublisher::visit(ManualIntDatarefSwitch& manual)
{
    if (!manual.get_visible_in_datarefs()) {
        return;
    }
    ManualIntDatarefSwitch* target = &manual;
    mPublisher.publish_int(manual.get_custom_dataref(), [target] { return target->get_current_value(); }, {});
}

// The knob's id forms the path, so two knobs with the same id would compete for one name.
void InternalDataPublisher::visit(PressKnob& knob)
{
    PressKnob* target = &knob;
    mPublisher.publish_float((name_of(knob.get_id()) + "/press_ratio").c_str(),
                             [target] { return target->get_press_ratio(); }, {});
}

// Unlike a PressKnob this one can be set through its entry; the number goes to set_knob_value() as
// written.
void InternalDataPublisher::visit(DragKnob& knob)
{
    DragKnob* target = &knob;
    mPublisher.publish_float((name_of(knob.get_id()) + "/value").c_str(), [target] { return target->get_knob_value(); },
                             [target](float value) { target->set_knob_value(value); });
}

// Light and test button share the stallwarning path with the horn level of
// CessnaPneumaticStallWarning, so the item names of the two overloads must stay different.
void InternalDataPublisher::visit(ElectricStallWarning& warning)
{
    ElectricStallWarning* target = &warning;
    mPublisher.publish_int(name_of("stallwarning/light").c_str(), [target] { return target->is_light_on() ? 1 : 0; },
                           {});
    mPublisher.publish_float(name_of("stallwarning/test_press_ratio").c_str(),
                             [target] { return target->get_test_press_ratio(); }, {});
}

// The level is passed on as the number get_level() returns and is not reduced to 0 or 1.
void InternalDataPublisher::visit(CessnaPneumaticStallWarning& horn)
{
    CessnaPneumaticStallWarning* target = &horn;
    mPublisher.publish_int(name_of("stallwarning/horn_level").c_str(), [target] { return target->get_level(); }, {});
}

// Shared by the gauges that publish a tap, through their common base Indicator. A gauge with an
// empty id is skipped, since its entry would otherwise be a bare /tap that every such gauge had in
// common. The id pointer must not be null, as its first character is read.
void InternalDataPublisher::publish_tap(Indicator& gauge)
{
    if (gauge.get_id()[0] == '\0') {
        return;
    }
    Indicator* target = &gauge;
    mPublisher.publish_int(
        item_of(gauge.get_id(), "tap").c_str(), [target] { return target->get_tap() ? 1 : 0; },
        [target](int tap) { target->set_tap(tap > 0); });
}

// Adds one read-only float under the gauge's id. The function is moved on to the publisher because
// it is not needed here again.
void InternalDataPublisher::publish_reading(const std::string& id, const char* item, std::function<float()> reading)
{
    mPublisher.publish_float(item_of(id.c_str(), item).c_str(), std::move(reading), {});
}

// Both temperatures come from the gauge, so no conversion is done here. Apart from the tap, the
// reference needle is the one value that can be written.
void InternalDataPublisher::visit(EGTIndicator& gauge)
{
    EGTIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value_f", [target] { return target->get_value_f(); });
    publish_reading(gauge.get_id(), "value_c", [target] { return target->get_value_c(); });
    mPublisher.publish_float(
        item_of(gauge.get_id(), "reference").c_str(), [target] { return target->get_reference_needle_ratio(); },
        [target](float ratio) {
            // NaN, infinities and ratios outside 0 to 1 are ignored, and the needle stays where it
            // was.
            if (std::isfinite(ratio) && ratio >= 0.0f && ratio <= 1.0f) {
                target->set_reference_needle_ratio(ratio);
            }
        });
}

// Celsius and Fahrenheit each come from their own getter, and only the tap can be written.
void InternalDataPublisher::visit(CHTIndicator& gauge)
{
    CHTIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value_c", [target] { return target->get_value_c(); });
    publish_reading(gauge.get_id(), "value_f", [target] { return target->get_value_f(); });
}

// The item is called value, with no unit in the name, so readers have to know in which unit the
// gauge counts.
void InternalDataPublisher::visit(OilPressureIndicator& gauge)
{
    OilPressureIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value", [target] { return target->get_value(); });
}

// As in the CHTIndicator overload, the two units stand side by side and a reader picks one by
// name.
void InternalDataPublisher::visit(OilTemperatureIndicator& gauge)
{
    OilTemperatureIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value_c", [target] { return target->get_value_c(); });
    publish_reading(gauge.get_id(), "value_f", [target] { return target->get_value_f(); });
}

// publish_reading() receives a function and not a number, so the gauge is asked at each read and
// its value is not frozen at the time of the visit.
void InternalDataPublisher::visit(FuelFlowIndicator& gauge)
{
    FuelFlowIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value", [target] { return target->get_value(); });
}

// The same items as for the oil pressure gauge; the id alone keeps the two apart.
void InternalDataPublisher::visit(FuelPressureIndicator& gauge)
{
    FuelPressureIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value", [target] { return target->get_value(); });
}

// This is the reading of the gauge, which need not equal the rpm published by the Cylinders
// overload.
void InternalDataPublisher::visit(RPMIndicator& gauge)
{
    RPMIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value", [target] { return target->get_value(); });
}

void InternalDataPublisher::visit(Amperometer& gauge)
{
    Amperometer* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value", [target] { return target->get_value(); });
}

// Gives the value the gauge holds, as opposed to the switch position that ContinuousModeFlaps
// publishes.
void InternalDataPublisher::visit(FlapsIndicator& gauge)
{
    FlapsIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value", [target] { return target->get_value(); });
}

// Every altimeter visited is published, unlike the airspeed and vertical speed gauges, which stop
// after the first, so several of them need different ids.
void InternalDataPublisher::visit(AltimeterIndicator& gauge)
{
    AltimeterIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value", [target] { return target->get_value(); });
}

// ratio is taken from the gauge's own getter and not computed from value, since the full quantity
// is not known here.
void InternalDataPublisher::visit(FuelQuantityIndicator& gauge)
{
    FuelQuantityIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value", [target] { return target->get_value(); });
    publish_reading(gauge.get_id(), "ratio", [target] { return target->get_ratio(); });
}

// Only the first airspeed gauge of a round is published, and later ones return at once. That one
// gauge supplies both the plain reading and the copilot's.
void InternalDataPublisher::visit(AirspeedIndicator& gauge)
{
    // exchange sets the flag and gives back its old state in one step: false for the first gauge,
    // true for each later one until unpublish() clears it.
    if (std::exchange(mAirspeedPublished, true)) {
        return;
    }
    AirspeedIndicator* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value", [target] { return target->get_value(); });
    publish_reading(gauge.get_id(), "copilot_value", [target] { return target->get_copilot_value(); });
}

void InternalDataPublisher::visit(VerticalSpeedIndicator& gauge)
{
    // Without this test a second gauge would publish the same two fixed names again.
    if (std::exchange(mVerticalSpeedPublished, true)) {
        return;
    }
    VerticalSpeedIndicator* target = &gauge;
    publish_reading("indicator.vsi", "value", [target] { return target->get_value(); });
    publish_reading("indicator.vsi", "copilot_value", [target] { return target->get_copilot_value(); });
}

// min and max come from the gauge beside the present value and are read-only, so they cannot be
// reset through these entries.
void InternalDataPublisher::visit(GMeter& gauge)
{
    GMeter* target = &gauge;
    publish_tap(gauge);
    publish_reading(gauge.get_id(), "value", [target] { return target->get_value(); });
    publish_reading(gauge.get_id(), "min", [target] { return target->get_min_value(); });
    publish_reading(gauge.get_id(), "max", [target] { return target->get_max_value(); });
}

// The gauge's id is the complete path after PREFIX, with no item behind it, so it must differ from
// the other names published here.
void InternalDataPublisher::visit(MaxValueIndicator& gauge)
{
    MaxValueIndicator* target = &gauge;
    mPublisher.publish_float(name_of(gauge.get_id()).c_str(), [target] { return target->get_value(); }, {});
}

// The name is fixed, and the crown position is the same int for reading and writing.
void InternalDataPublisher::visit(ChronoCrown& gauge)
{
    ChronoCrown* target = &gauge;
    mPublisher.publish_int(
        name_of("chrono.crown").c_str(), [target] { return target->get_value(); },
        [target](int position) { target->set_value(position); });
}

// The indicator's number ends the group name, so number 1 gives instruments.attitude.1/pitch and
// instruments.attitude.1/roll.
void InternalDataPublisher::visit(AttitudeIndicator& gauge)
{
    AttitudeIndicator* target = &gauge;
    const std::string id = "instruments.attitude." + std::to_string(gauge.get_adi_number());
    publish_reading(id, "pitch", [target] { return target->get_pitch(); });
    publish_reading(id, "roll", [target] { return target->get_roll(); });
}

// heading is magnetic, while the four needles come from getters for relative bearings. A reader
// who wants a magnetic bearing has to add the two and wrap at 360: heading 300 and a relative 90
// make 390, which is 30.
void InternalDataPublisher::visit(RMI& gauge)
{
    RMI* target = &gauge;
    publish_reading("rmi", "heading", [target] { return target->get_magnetic_heading(); });
    publish_reading("rmi", "adf1", [target] { return target->get_adf1_relative_bearing(); });
    publish_reading("rmi", "adf2", [target] { return target->get_adf2_relative_bearing(); });
    publish_reading("rmi", "nav1", [target] { return target->get_nav1_relative_bearing(); });
    publish_reading("rmi", "nav2", [target] { return target->get_nav2_relative_bearing(); });
}

// The publish overloads are not part of the visitor, so a round of visits does not reach them and
// they have to be called on their own. Everything about the camera is read-only, even whether it
// is controlled.
void InternalDataPublisher::publish(ISimCamera& camera)
{
    ISimCamera* target = &camera;
    mPublisher.publish_float(name_of("camera/x").c_str(), [target] { return target->get_x(); }, {});
    mPublisher.publish_float(name_of("camera/y").c_str(), [target] { return target->get_y(); }, {});
    mPublisher.publish_float(name_of("camera/z").c_str(), [target] { return target->get_z(); }, {});
    mPublisher.publish_float(name_of("camera/heading").c_str(), [target] { return target->get_heading(); }, {});
    mPublisher.publish_float(name_of("camera/pitch").c_str(), [target] { return target->get_pitch(); }, {});
    mPublisher.publish_float(name_of("camera/roll").c_str(), [target] { return target->get_roll(); }, {});
    mPublisher.publish_int(name_of("camera/controlled").c_str(), [target] { return target->has_control() ? 1 : 0; },
                           {});
}

// Walks the ids from 0 to mLastSetting and publishes the visible settings read-only. One that is
// not visible at the moment of this call gets no entry at all.
void InternalDataPublisher::publish(GeneralSettings& settings)
{
    GeneralSettings* target = &settings;
    for (int i = 0; i <= mLastSetting; ++i) {
        const SettingsId id = static_cast<SettingsId>(i);
        if (!settings.is_setting_visible(id)) {
            continue;
        }
        // The setting's name becomes part of the published name, so renaming a setting also
        // renames the entry that readers use.
        const std::string name = name_of("settings/") + GeneralSettings::get_setting_name(id);
        // The place in the enum selects the getter. arrow_correct_pitch itself still counts as
        // on/off, while pitch_down_on_stall_ratio falls in the second branch and goes out as the
        // int from get_int_setting().
        if (id <= mLastBoolSetting) {
            mPublisher.publish_int(name.c_str(), [target, id] { return target->get_setting(id) ? 1 : 0; }, {});
        } else {
            mPublisher.publish_int(name.c_str(), [target, id] { return target->get_int_setting(id); }, {});
        }
    }
}

// Reports towing as 0 or 1 and offers no way to start or end it.
void InternalDataPublisher::publish(Towing& towing)
{
    Towing* target = &towing;
    mPublisher.publish_int(name_of("towing/active").c_str(), [target] { return target->is_towing() ? 1 : 0; }, {});
}

// Sits on the same walkaround path as static_elements from the StaticElementsManager overload, but
// takes no writes.
void InternalDataPublisher::publish(WalkAround& walkaround)
{
    WalkAround* target = &walkaround;
    mPublisher.publish_int(name_of("walkaround/active").c_str(), [target] { return target->is_doing_walkaround() ? 1 : 0; }, {});
}

// Two constants with no object behind them: their readers capture nothing, so they stay valid
// however long the entries are kept.
void InternalDataPublisher::publish_various()
{
    mPublisher.publish_int(name_of("utils/always_1").c_str(), [] { return 1; }, {});
    mPublisher.publish_int(name_of("utils/always_0").c_str(), [] { return 0; }, {});
}

// Counts the visits to mixture handles since the last unpublish(), and is 0 right after it.
std::size_t InternalDataPublisher::get_mixture_handle_count() const
{
    return mMixtureHandles.size();
}

} // namespace ZYR
