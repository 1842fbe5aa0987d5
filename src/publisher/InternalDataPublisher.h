#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ISystemVisitor.h"

namespace ZYR {

class GeneralSettings;
class Indicator;
class IDataPublisher;
class ISimCamera;
class Towing;
class WalkAround;

// Publishes the simulated parts, the camera, the visible settings, towing and
// the walk-around as the plug-in's own host datarefs. Each kind of part gets
// its visit overload as it is built.
//
// A part is published under PREFIX, its state id, "/" and the item:
//   Battery         <id>/switch      int, writable: 0 on, 1 off, 2 test
//   Avionics        <id>/switch      int, writable: 1 on, 0 off (not in passive mode)
//   KX165ANavCom    <id>/com_volume, <id>/nav_volume  float, writable 0..1 (clamped)
//                   <id>/large_com_knob, small_com_knob, large_nav_knob, small_nav_knob  int, writable
//                   <id>/com_knob_pulled, <id>/nav_knob_pulled  int, writable 0/1
//                   <id>/com_swap_press_ratio, nav_swap_press_ratio, chan_press_ratio, mode_press_ratio  float
//   KR87Adf         <id>/volume  float, writable 0..1 (clamped); <id>/large_knob, <id>/small_knob  int, writable
//                   <id>/knob_pulled  int, writable 0/1
//                   <id>/adf_press_ratio, bfo_press_ratio, frq_press_ratio, fltet_press_ratio, setrst_press_ratio  float
//   HSI             hsi/hdg_flag, hsi/nav_flag, hsi/gs_flag  float: 1 in view, 0 hidden
//   GnsLightInterface  gns[<n>]/brightness, gns[<n>]/glow  float
//   CircuitBreaker  <id>/in          int, writable: 1 pushed in, 0 pulled
//                   <id>/load        float: the power it passes on
//   Lamp            <id>/light       float, <id>/glow float
//                   <id>/tap         int, writable: above 0 a press
//   Phosphorus      phosphorus[<index>]/glow  float
//   PulseLights     systems.PulseLights/light1_brightness  float[16], light1_animation float[4096],
//                   light1_spill float; the same for light2 (the taxi light)
//   Cylinders       <id>/cht_f float, <id>/rpm float
//   Starter         <id>/engaged int, <id>/rpm_ratio float, <id>/overheat_ratio float
//   FuelPump        <id>/switch int, writable: 1 on, 0 off; <id>/on int, <id>/rpm_ratio float
//   DualPumpFuelPump  the FuelPump items; <id>/switch_position int, writable 0 MAIN, 1 OFF, 2 AUX;
//                   <id>/main_on, <id>/aux_on, <id>/aux_reset_press int
//   DualSpeedFuelPump the FuelPump items; <id>/high_switch int, writable: 1 HI, 0 back to LOW; <id>/high_on int
//   HandPrimer      system.engine[n].handprimer/handle_ratio float, writable 0..1; /fill_ratio float
//   WobblePump      system.engine[n].wobblepump/handle_ratio float, writable 0..1; /boost_psi float
//   EnginePreHeater <id>/visible int: 1 while the cart stands next to the aircraft
//   ElectricFuelFeed <id>/switch, <id>/light_test int, writable: 1 on, 0 off; <id>/light float
//   FuelSystem      <id>/pressure_psi, <id>/fuel_in_lines_sec, <id>/vapor_ratio  float
//   MixtureHandle   <id>/user_ratio float, writable 0 to 1 (the handle is also collected)
//   Propeller       system.engine[n].prop/bent  int: 1 after a strike until repaired
//   PropellerAnimation  system.engine[n].prop/rotation_angle_deg  float: the 3-D propeller's angle
//   SuperCharger    system.engine[n].supercharger/outlet_inhg  float
//   TurboRpmProvider  system.engine[n].turbo/rpm, wastegate_ratio, housing_temp_f  float
//   MultipleSuperChargerController  system.engine[n].turbocontainer/index  int: the wastegate kit in use
//   PrimingBehavior system.engine[n].priming/fuel_in_head_kg  float
//   ManifoldPressure system.engine[n].manifold/map_inhg  float
//   PowerManager    system.engine[n].power/hp, best_hp, ratio  float
//   every gauge with an id  <id>/tap  int, writable: above 0 a press
//   EGTIndicator    <id>/value_f, <id>/value_c float; <id>/reference float, writable 0..1
//   CHTIndicator, OilTemperatureIndicator  <id>/value_c, <id>/value_f float
//   FuelFlowIndicator, FuelPressureIndicator, OilPressureIndicator, RPMIndicator, Amperometer, FlapsIndicator, AltimeterIndicator  <id>/value float
//   FuelQuantityIndicator  <id>/value, <id>/ratio float
//   AirspeedIndicator  <id>/value, <id>/copilot_value float
//   VerticalSpeedIndicator  indicator.vsi/value, indicator.vsi/copilot_value float
//   (these two kinds' names are the kind's: a second gauge of the kind publishes nothing)
//   GMeter          <id>/value, <id>/min, <id>/max float
//   MaxValueIndicator  PREFIX + its text, float
//   ChronoCrown     chrono.crown  int, writable
//   AttitudeIndicator  instruments.attitude.<n>/pitch, /roll float
//   RMI             rmi/heading, rmi/adf1, rmi/adf2, rmi/nav1, rmi/nav2 float
//   OilSystem       <id>/temp_f, <id>/press_psi, <id>/quantity_usg, <id>/quality  float
//   NacellesCover   <id>/showcover int, writable: 1 fitted, 0 removed
//   StaticElementsManager  walkaround/static_elements int, writable: above 0 shows all, else removes all
//   StoichiometricMonitor system.engine[n].stoichiometric/lambda, sfc_ratio, offset_kgs  float (the engine);
//                   cylinder_lambda, cylinder_sfc_ratio, cylinder_offset_kgs  float[16] (per cylinder record)
//   Egt             system.engine[n].egt/reference_f, average_f, average_diff_from_peak_f  float;
//                   cylinder_egt_f, cylinder_diff_from_peak_f  float[16]
//   MultipleExhausts systems.engine[n].exhaust/selected  int
//   FuelFlowSpreadsContainer systems.engine[n].injectors/selected  int
//   MultipleFuelFlowProviders systems.engine[n].mixtureprovider/selected  int
//   Gma340AudioPanel  avionics/garmin/gma340/<light>_led  int, one per light
//   GTX330Transponder avionics/garmin/gtx330/brightness_ratio float, .../spill_ratio float[1]
//   KFC225Autopilot bendixking/kfc225/large_knob, small_knob  int, writable;
//                   avionics/bendixking/kfc225/<button>_press_ratio  float
//   SparkPlugs      <id>/left_fouling, <id>/right_fouling  float
//   BoosterCoil     systems.engine[n].boostercoil/switch, /cover  int, writable: 1 on or open, 0 off or closed
//   CowlFlapsSystem engine/cowl/handle_ratio_<engine, 0-based>  float, writable 0 to 1
// A peer's write that is out of range is ignored.
class InternalDataPublisher : public ISystemVisitor
{
public:
    static constexpr const char* PREFIX = "tavermond/zyr/";
    static constexpr int CYLINDER_ARRAY_SIZE = 16;

    explicit InternalDataPublisher(IDataPublisher& publisher);
    ~InternalDataPublisher() override;

    // Forgets the handles the last publication collected.
    void unpublish();

    void beginVisit() override;
    void endVisit() override;
    using ISystemVisitor::visit;
    // Under the slider's own name, read-only.
    void visit(CustomSlider& slider) override;
    void visit(Cylinders& cylinders) override;
    void visit(Starter& starter) override;
    void visit(FuelPump& pump) override;
    void visit(DualPumpFuelPump& pump) override;
    void visit(DualSpeedFuelPump& pump) override;
    void visit(HandPrimer& primer) override;
    void visit(WobblePump& pump) override;
    void visit(ElectricFuelFeed& feed) override;
    void visit(EnginePreHeater& preheater) override;
    void visit(FuelSystem& lines) override;
    void visit(MixtureHandle& mixture) override;
    void visit(Propeller& propeller) override;
    void visit(PropellerAnimation& animation) override;
    void visit(SuperCharger& compressor) override;
    void visit(TurboRpmProvider& turbo) override;
    void visit(MultipleSuperChargerController& kits) override;
    void visit(PrimingBehavior& priming) override;
    void visit(ManifoldPressure& map) override;
    void visit(PowerManager& power) override;
    void visit(OilSystem& oil) override;
    void visit(NacellesCover& cover) override;
    void visit(StoichiometricMonitor& monitor) override;
    void visit(Egt& egt) override;
    void visit(MultipleExhausts& exhausts) override;
    void visit(FuelFlowSpreadsContainer& injectors) override;
    void visit(MultipleFuelFlowProviders& metering) override;
    void visit(SparkPlugs& plugs) override;
    void visit(BoosterCoil& coil) override;
    void visit(CowlFlapsSystem& cowl) override;
    void visit(Battery& battery) override;
    void visit(Avionics& avionics) override;
    void visit(KX165ANavCom& radio) override;
    void visit(KR87Adf& adf) override;
    void visit(HSI& hsi) override;
    void visit(GnsLightInterface& gns) override;
    void visit(CircuitBreaker& breaker) override;
    void visit(Lamp& lamp) override;
    void visit(Phosphorus& phosphorus) override;
    void visit(PulseLights& lights) override;
    void visit(Gma340AudioPanel& panel) override;
    void visit(GTX330Transponder& transponder) override;
    void visit(KFC225Autopilot& autopilot) override;
    // "brakes/parking_handle_ratio", writable: the cockpit handle.
    void visit(BrakingSystem& brakes) override;
    // "tires/tire[%d]/type" and "tires/tire[%d]/chock" (writable).
    void visit(Tire& tire) override;
    // "tiedowns/tiedown[%u]": 1 while attached, writable.
    void visit(TieDown& tiedown) override;
    void visit(LoadStation& station) override;
    void visit(StaticElementsManager& statics) override;
    // "pitot[%u]/cover" (writable), "pitot[%u]/temperature_ratio".
    void visit(PitotSystem& pitot) override;
    // "canopy/total_ratio" (writable), "canopy/open_ratio", "canopy/handle_ratio", "canopy/cover", "canopy/rain_timer".
    void visit(Canopy& canopy) override;
    // "landinggear/lights/{nose,left,right,red}" and their "..._test" press ratios.
    void visit(GearIndicatorLights& lights) override;
    // "landinggear/mute_horn_press_ratio".
    void visit(GearWarningHorn& horn) override;
    // "landinggear/emergency_lever", writable.
    void visit(ArrowEmergencyLGExtension& extension) override;
    // "landinggear/sf260/{cover_removed_ratio,stowage_ratio,rotation_angle}".
    void visit(SF260EmergencyLGExtension& extension) override;
    // "flaps/mute_sounds".
    void visit(Flaps& flaps) override;
    // "flaps/switch_position".
    void visit(ContinuousModeFlaps& flaps) override;
    // "oxygen/pressure_psi", "oxygen/quantity_ratio", "oxygen/lever_ratio" (writable).
    void visit(OxygenSystem& oxygen) override;
    // "hypoxia/level".
    void visit(HypoxiaEffect& hypoxia) override;
    // "cabin/{vent,heat,defrost}_handle_ratio" (writable), "cabin/defrost_ratio".
    void visit(CabinVentilation& cabin) override;
    // "cabin/belts_ratio", writable.
    void visit(Belts& belts) override;
    // "pilot[%u]/head_heading" and "pilot[%u]/head_pitch".
    void visit(PilotHeadMovement& head) override;
    // "dirt/%s/bugs" and "dirt/%s/dust" by tag.
    void visit(Dirt& dirt) override;
    // The switch's own dataref name, writable as its index's value.
    void visit(ManualIntDatarefSwitch& manual) override;
    // "%s/press_ratio" under the knob's id.
    void visit(PressKnob& knob) override;
    // "%s/value" under the knob's id, writable.
    void visit(DragKnob& knob) override;
    // "stallwarning/light" and "stallwarning/test_press_ratio".
    void visit(ElectricStallWarning& warning) override;
    // "stallwarning/horn_level".
    void visit(CessnaPneumaticStallWarning& horn) override;
    void visit(AirspeedIndicator& gauge) override;
    void visit(AltimeterIndicator& gauge) override;
    void visit(Amperometer& gauge) override;
    void visit(AttitudeIndicator& gauge) override;
    void visit(CHTIndicator& gauge) override;
    void visit(OilPressureIndicator& gauge) override;
    void visit(OilTemperatureIndicator& gauge) override;
    void visit(ChronoCrown& gauge) override;
    void visit(EGTIndicator& gauge) override;
    void visit(FlapsIndicator& gauge) override;
    void visit(FuelFlowIndicator& gauge) override;
    void visit(FuelPressureIndicator& gauge) override;
    void visit(FuelQuantityIndicator& gauge) override;
    void visit(GMeter& gauge) override;
    void visit(MaxValueIndicator& gauge) override;
    void visit(RMI& gauge) override;
    void visit(RPMIndicator& gauge) override;
    void visit(VerticalSpeedIndicator& gauge) override;

    void publish(ISimCamera& camera);
    void publish(GeneralSettings& settings);
    void publish(Towing& towing);
    void publish(WalkAround& walkaround);
    // "tavermond/zyr/utils/always_1" and "tavermond/zyr/utils/always_0".
    void publish_various();

    std::size_t get_mixture_handle_count() const;

private:
    void publish_pump(FuelPump& pump);
    void publish_tap(Indicator& gauge);
    void publish_reading(const std::string& id, const char* item, std::function<float()> reading);
    // A read-only float[CYLINDER_ARRAY_SIZE], 0 past the count.
    void publish_cylinder_array(const std::string& id, const char* item, std::function<std::size_t()> count,
                                std::function<float(std::size_t)> value);

    IDataPublisher& mPublisher;
    std::vector<MixtureHandle*> mMixtureHandles;
    // Whether a gauge of the kind has published since the last unpublish: the host keeps a
    // name's first registration, so a second one (the turboprops fly two of each) is left out.
    bool mAirspeedPublished = false;
    bool mVerticalSpeedPublished = false;
};

} // namespace ZYR
