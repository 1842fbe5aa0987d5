/*
 * Records a traversal as a list of type names. The traversal calls visit through the
 * ISystemVisitor interface, overload resolution picks the override for the type under which the
 * part is passed, and that override appends a fixed string to one shared vector. No override reads
 * the part or calls another one, so the order of the list is exactly the order of the calls. A
 * test hands a fresh object to the traversal and afterwards compares the vector with the expected
 * sequence.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ISystemVisitor.h"

namespace ZYRTest {

// Names every part a traversal meets, in the order met, so a test can compare a model's or an
// aircraft's visiting order with the one it is meant to have.
class VisitOrder : public ZYR::ISystemVisitor
{
public:
    // Public so a test can compare it directly with a vector of expected strings. Nothing in the
    // class clears it: a second traversal with the same object appends after the first one's
    // entries, so a test that checks two traversals needs a new object or a clear() in between. It
    // is empty until the first visit, and it holds its own strings, so it can still be read after
    // the visited parts are gone.
    std::vector<std::string> names;

    // The parameter has no name because the part itself is not looked at; the overload alone
    // decides the string. A reference that is merely bound needs no complete type, so this header
    // gets by with the declarations that come with the interface. The override keyword makes the
    // compiler reject this line if the interface's signature changes, where a plain function would
    // quietly stop being called.
    void visit(ZYR::AttitudeIndicator&) override { names.emplace_back("AttitudeIndicator"); }
    void visit(ZYR::AirspeedIndicator&) override { names.emplace_back("AirspeedIndicator"); }
    void visit(ZYR::AltimeterIndicator&) override { names.emplace_back("AltimeterIndicator"); }
    void visit(ZYR::FlapsIndicator&) override { names.emplace_back("FlapsIndicator"); }
    void visit(ZYR::MaxValueIndicator&) override { names.emplace_back("MaxValueIndicator"); }
    void visit(ZYR::ChronoCrown&) override { names.emplace_back("ChronoCrown"); }
    void visit(ZYR::RMI&) override { names.emplace_back("RMI"); }
    void visit(ZYR::HSI&) override { names.emplace_back("HSI"); }
    void visit(ZYR::GMeter&) override { names.emplace_back("GMeter"); }
    void visit(ZYR::Amperometer&) override { names.emplace_back("Amperometer"); }
    void visit(ZYR::GenericSystem&) override { names.emplace_back("GenericSystem"); }
    void visit(ZYR::AutomaticWasteGate&) override { names.emplace_back("AutomaticWasteGate"); }
    void visit(ZYR::Avionics&) override { names.emplace_back("Avionics"); }
    void visit(ZYR::AvionicsComponent&) override { names.emplace_back("AvionicsComponent"); }
    void visit(ZYR::BrakingSystem&) override { names.emplace_back("BrakingSystem"); }
    // The position of an overload in the class has no bearing on the recorded order. A traversal
    // that meets a WobblePump and then a FuelPump gives {"WobblePump", "FuelPump"}, although
    // FuelPump is declared first here.
    void visit(ZYR::FuelPump&) override { names.emplace_back("FuelPump"); }
    void visit(ZYR::WobblePump&) override { names.emplace_back("WobblePump"); }
    void visit(ZYR::HandPrimer&) override { names.emplace_back("HandPrimer"); }
    void visit(ZYR::DualSpeedFuelPump&) override { names.emplace_back("DualSpeedFuelPump"); }
    void visit(ZYR::DualPumpFuelPump&) override { names.emplace_back("DualPumpFuelPump"); }
    void visit(ZYR::Cylinders&) override { names.emplace_back("Cylinders"); }
    void visit(ZYR::EngineDescription&) override { names.emplace_back("EngineDescription"); }
    void visit(ZYR::StartingBehavior&) override { names.emplace_back("StartingBehavior"); }
    void visit(ZYR::PrimingBehavior&) override { names.emplace_back("PrimingBehavior"); }
    void visit(ZYR::Battery&) override { names.emplace_back("Battery"); }
    void visit(ZYR::FuelSystem&) override { names.emplace_back("FuelSystem"); }
    void visit(ZYR::FuelFilter&) override { names.emplace_back("FuelFilter"); }
    void visit(ZYR::FuelFlow&) override { names.emplace_back("FuelFlow"); }
    // The choice of overload is made at compile time, at the place that calls visit. An object
    // handed over as IHarmonicsProvider& is therefore listed under this string, whatever its
    // dynamic type is; a test has to expect the type used in the call, not the class of the
    // object.
    void visit(ZYR::IHarmonicsProvider&) override { names.emplace_back("IHarmonicsProvider"); }
    void visit(ZYR::MixtureHandle&) override { names.emplace_back("MixtureHandle"); }
    // Adds a single entry for the object passed and does not descend into it. Whatever it holds
    // appears in the list only if the traversal calls visit for that as well, before or after this
    // entry according to the traversal's own order.
    void visit(ZYR::MultipleFuelFlowProviders&) override { names.emplace_back("MultipleFuelFlowProviders"); }
    void visit(ZYR::OilSystem&) override { names.emplace_back("OilSystem"); }
    void visit(ZYR::Starter&) override { names.emplace_back("Starter"); }
    void visit(ZYR::Flaps&) override { names.emplace_back("Flaps"); }
    void visit(ZYR::RudderTrimTab&) override { names.emplace_back("RudderTrimTab"); }
    void visit(ZYR::ContinuousModeFlaps&) override { names.emplace_back("ContinuousModeFlaps"); }
    void visit(ZYR::StateManager&) override { names.emplace_back("StateManager"); }
    void visit(ZYR::TorqueManager&) override { names.emplace_back("TorqueManager"); }
    void visit(ZYR::PropGovernor&) override { names.emplace_back("PropGovernor"); }
    void visit(ZYR::ThrottleSystem&) override { names.emplace_back("ThrottleSystem"); }
    void visit(ZYR::PowerManager&) override { names.emplace_back("PowerManager"); }
    void visit(ZYR::VerticalSpeedIndicator&) override { names.emplace_back("VerticalSpeedIndicator"); }
    void visit(ZYR::NacellesCover&) override { names.emplace_back("NacellesCover"); }
    void visit(ZYR::PropellerAnimation&) override { names.emplace_back("PropellerAnimation"); }
    void visit(ZYR::Propeller&) override { names.emplace_back("Propeller"); }
    void visit(ZYR::CowlFlapsSystem&) override { names.emplace_back("CowlFlapsSystem"); }
    void visit(ZYR::LandingGear&) override { names.emplace_back("LandingGear"); }
    void visit(ZYR::SF260EmergencyLGExtension&) override { names.emplace_back("SF260EmergencyLGExtension"); }
    void visit(ZYR::ArrowEmergencyLGExtension&) override { names.emplace_back("ArrowEmergencyLGExtension"); }
    void visit(ZYR::GearIndicatorLights&) override { names.emplace_back("GearIndicatorLights"); }
    void visit(ZYR::Lamp&) override { names.emplace_back("Lamp"); }
    void visit(ZYR::Phosphorus&) override { names.emplace_back("Phosphorus"); }
    // Repeated parts are not merged or numbered: two tires visited in a row give {"Tire", "Tire"}.
    // A comparison of the whole vector thus checks how many parts of a type were met, but cannot
    // tell which of two equal entries belongs to which object.
    void visit(ZYR::Tire&) override { names.emplace_back("Tire"); }
    void visit(ZYR::TieDown&) override { names.emplace_back("TieDown"); }
    void visit(ZYR::PitotSystem&) override { names.emplace_back("PitotSystem"); }
    void visit(ZYR::OxygenSystem&) override { names.emplace_back("OxygenSystem"); }
    void visit(ZYR::PneumaticGyro&) override { names.emplace_back("PneumaticGyro"); }
    void visit(ZYR::RPMIndicator&) override { names.emplace_back("RPMIndicator"); }
    void visit(ZYR::EGTIndicator&) override { names.emplace_back("EGTIndicator"); }
    void visit(ZYR::OilPressureIndicator&) override { names.emplace_back("OilPressureIndicator"); }
    void visit(ZYR::OilTemperatureIndicator&) override { names.emplace_back("OilTemperatureIndicator"); }
    void visit(ZYR::FuelPressureIndicator&) override { names.emplace_back("FuelPressureIndicator"); }
    void visit(ZYR::CHTIndicator&) override { names.emplace_back("CHTIndicator"); }
    void visit(ZYR::FuelQuantityIndicator&) override { names.emplace_back("FuelQuantityIndicator"); }
    void visit(ZYR::FuelFlowIndicator&) override { names.emplace_back("FuelFlowIndicator"); }
    void visit(ZYR::WinterizationKit&) override { names.emplace_back("WinterizationKit"); }
    void visit(ZYR::EnginePreHeater&) override { names.emplace_back("EnginePreHeater"); }
    void visit(ZYR::ElectricFuelFeed&) override { names.emplace_back("ElectricFuelFeed"); }
    void visit(ZYR::VacuumPump&) override { names.emplace_back("VacuumPump"); }
    void visit(ZYR::StaticElementsManager&) override { names.emplace_back("StaticElementsManager"); }
    void visit(ZYR::StoichiometricMonitor&) override { names.emplace_back("StoichiometricMonitor"); }
    void visit(ZYR::SparkPlugs&) override { names.emplace_back("SparkPlugs"); }
    void visit(ZYR::PropSyncShake&) override { names.emplace_back("PropSyncShake"); }
    void visit(ZYR::IntDatarefSwitch&) override { names.emplace_back("IntDatarefSwitch"); }
    void visit(ZYR::ManualIntDatarefSwitch&) override { names.emplace_back("ManualIntDatarefSwitch"); }
    // The string follows the spelling of the type exactly, and comparing std::string is
    // case-sensitive, so an expected list has to say "Egt" here, distinct from the "EGTIndicator"
    // recorded further up.
    void visit(ZYR::Egt&) override { names.emplace_back("Egt"); }
    void visit(ZYR::ITT&) override { names.emplace_back("ITT"); }
    void visit(ZYR::AircraftConfiguration&) override { names.emplace_back("AircraftConfiguration"); }
    void visit(ZYR::EngineConfiguration&) override { names.emplace_back("EngineConfiguration"); }
    void visit(ZYR::HypoxiaEffect&) override { names.emplace_back("HypoxiaEffect"); }
    void visit(ZYR::GearWarningHorn&) override { names.emplace_back("GearWarningHorn"); }
    void visit(ZYR::Canopy&) override { names.emplace_back("Canopy"); }
    void visit(ZYR::Dirt&) override { names.emplace_back("Dirt"); }
    void visit(ZYR::InvertedIgnitionKeys&) override { names.emplace_back("InvertedIgnitionKeys"); }
    void visit(ZYR::BoosterCoil&) override { names.emplace_back("BoosterCoil"); }
    void visit(ZYR::Carburettor&) override { names.emplace_back("Carburettor"); }
    void visit(ZYR::CircuitBreaker&) override { names.emplace_back("CircuitBreaker"); }
    void visit(ZYR::CustomFuelSelector&) override { names.emplace_back("CustomFuelSelector"); }
    void visit(ZYR::KX165ANavCom&) override { names.emplace_back("KX165ANavCom"); }
    void visit(ZYR::KR87Adf&) override { names.emplace_back("KR87Adf"); }
    void visit(ZYR::KFC225Autopilot&) override { names.emplace_back("KFC225Autopilot"); }
    void visit(ZYR::GnsLightInterface&) override { names.emplace_back("GnsLightInterface"); }
    void visit(ZYR::DragKnob&) override { names.emplace_back("DragKnob"); }
    void visit(ZYR::PressKnob&) override { names.emplace_back("PressKnob"); }
    void visit(ZYR::Gma340AudioPanel&) override { names.emplace_back("Gma340AudioPanel"); }
    void visit(ZYR::GTX330Transponder&) override { names.emplace_back("GTX330Transponder"); }
    void visit(ZYR::ElectricStallWarning&) override { names.emplace_back("ElectricStallWarning"); }
    void visit(ZYR::CessnaPneumaticStallWarning&) override { names.emplace_back("CessnaPneumaticStallWarning"); }
    void visit(ZYR::CustomSlider&) override { names.emplace_back("CustomSlider"); }
    void visit(ZYR::LoadStation&) override { names.emplace_back("LoadStation"); }
    void visit(ZYR::PitchTrim&) override { names.emplace_back("PitchTrim"); }
    void visit(ZYR::CabinVentilation&) override { names.emplace_back("CabinVentilation"); }
    void visit(ZYR::Belts&) override { names.emplace_back("Belts"); }
    void visit(ZYR::PilotHeadMovement&) override { names.emplace_back("PilotHeadMovement"); }
    void visit(ZYR::TurboRpmProvider&) override { names.emplace_back("TurboRpmProvider"); }
    void visit(ZYR::SuperCharger&) override { names.emplace_back("SuperCharger"); }
    void visit(ZYR::PulseLights&) override { names.emplace_back("PulseLights"); }
    void visit(ZYR::FuelFlowSpreadsContainer&) override { names.emplace_back("FuelFlowSpreadsContainer"); }
    void visit(ZYR::MultipleExhausts&) override { names.emplace_back("MultipleExhausts"); }
    void visit(ZYR::InertialSeparator&) override { names.emplace_back("InertialSeparator"); }
    void visit(ZYR::MultipleSuperChargerController&) override { names.emplace_back("MultipleSuperChargerController"); }
    // A new part type needs an overload here with its string typed by hand. The compiler checks
    // the signature but not the text, so a misspelt string shows up as a failed comparison in a
    // test. Declaring visit in this class also hides inherited overloads that are not overridden
    // here: they stay reachable through an ISystemVisitor reference, but such a call would add no
    // entry.
    void visit(ZYR::ManifoldPressure&) override { names.emplace_back("ManifoldPressure"); }
};

} // namespace ZYRTest
