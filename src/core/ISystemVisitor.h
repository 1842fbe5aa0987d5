/*
 * Declares the visiting side of a double dispatch over aircraft parts. A part receives the visitor
 * through its accept method and calls visit with itself, so the compiler picks the overload from
 * the part's static type and the virtual call then picks the visitor's override. The parts are
 * only declared here, never defined, which keeps their headers out of every file that includes
 * this one. The class holds no state, so whatever a traversal collects lives in the concrete
 * visitor.
 */
#pragma once

namespace ZYR {

// The kinds of part a visitor can meet, in their fixed order; most belong to later subsystems.
class AircraftConfiguration;
// A forward declaration is enough because the overloads take references and never touch the
// object. An override that uses the part must include its full definition. The names run
// alphabetically, ignoring case, while the overloads below follow a different order.
class AirspeedIndicator;
class AltimeterIndicator;
class Amperometer;
class ArrowEmergencyLGExtension;
class AttitudeIndicator;
class AutomaticWasteGate;
class Avionics;
class AvionicsComponent;
class Battery;
class Belts;
class BoosterCoil;
class BrakingSystem;
class CabinVentilation;
class Canopy;
class Carburettor;
class CessnaPneumaticStallWarning;
class ChronoCrown;
class CHTIndicator;
class CircuitBreaker;
class ContinuousModeFlaps;
class CowlFlapsSystem;
class CustomFuelSelector;
class CustomSlider;
class Cylinders;
class Dirt;
class DragKnob;
class DualPumpFuelPump;
class DualSpeedFuelPump;
class Egt;
class EGTIndicator;
class ElectricFuelFeed;
class ElectricStallWarning;
class EngineConfiguration;
class EngineDescription;
class EnginePreHeater;
class Flaps;
class FlapsIndicator;
class FuelFilter;
class FuelFlow;
class FuelFlowIndicator;
class FuelFlowSpreadsContainer;
class FuelPressureIndicator;
class FuelPump;
class FuelQuantityIndicator;
class FuelSystem;
class GearIndicatorLights;
class GearWarningHorn;
class GenericSystem;
class Gma340AudioPanel;
class GMeter;
class GnsLightInterface;
class GTX330Transponder;
class HandPrimer;
class HSI;
class HypoxiaEffect;
class IHarmonicsProvider;
class InertialSeparator;
class IntDatarefSwitch;
class InvertedIgnitionKeys;
class ITT;
class KFC225Autopilot;
class KR87Adf;
class KX165ANavCom;
class Lamp;
class LandingGear;
class LoadStation;
class ManifoldPressure;
class ManualIntDatarefSwitch;
class MaxValueIndicator;
class MixtureHandle;
class MultipleExhausts;
class MultipleFuelFlowProviders;
class MultipleSuperChargerController;
class NacellesCover;
class OilPressureIndicator;
class OilSystem;
class OilTemperatureIndicator;
class OxygenSystem;
class Phosphorus;
class PilotHeadMovement;
class PitchTrim;
class PitotSystem;
class PneumaticGyro;
class PowerManager;
class PressKnob;
class PrimingBehavior;
class Propeller;
class PropellerAnimation;
class PropGovernor;
class PropSyncShake;
class PulseLights;
class RMI;
class RPMIndicator;
class RudderTrimTab;
class SF260EmergencyLGExtension;
class SparkPlugs;
class Starter;
class StartingBehavior;
class StateManager;
class StaticElementsManager;
class StoichiometricMonitor;
class SuperCharger;
class ThrottleSystem;
class TieDown;
class Tire;
class TorqueManager;
class TurboRpmProvider;
class VacuumPump;
class VerticalSpeedIndicator;
class WinterizationKit;
class WobblePump;

// Reaches every part of an aircraft without knowing its make-up. Every operation does
// nothing by default, so a visitor overrides only the kinds it cares about.
class ISystemVisitor
{
public:
    // Called by whoever drives a traversal, before and after it.
    virtual void beginVisit() {}
    // By this point the traversal is over, so a visitor that gathers totals in its visit calls can
    // finish them here.
    virtual void endVisit() {}

    // A visitor that declares one visit hides the other overloads in its own scope. Calls through
    // ISystemVisitor& still see them all, but calls on the concrete type need a using-declaration
    // for ISystemVisitor::visit.
    virtual void visit(AttitudeIndicator&) {}
    // The reference is not const, so a visitor may change the part it meets as well as read it.
    virtual void visit(AirspeedIndicator&) {}
    virtual void visit(AltimeterIndicator&) {}
    virtual void visit(FlapsIndicator&) {}
    virtual void visit(MaxValueIndicator&) {}
    virtual void visit(ChronoCrown&) {}
    virtual void visit(RMI&) {}
    virtual void visit(HSI&) {}
    virtual void visit(GMeter&) {}
    virtual void visit(Amperometer&) {}
    // Overloads are chosen by static type: an accept inherited from a base class passes the base,
    // and so lands in the base's overload whatever the object really is.
    virtual void visit(GenericSystem&) {}
    virtual void visit(AutomaticWasteGate&) {}
    virtual void visit(Avionics&) {}
    virtual void visit(AvionicsComponent&) {}
    virtual void visit(BrakingSystem&) {}
    // Each pump type below has an overload of its own, so overriding this one does not catch the
    // others. A visitor that wants them all must override each of them.
    virtual void visit(FuelPump&) {}
    virtual void visit(WobblePump&) {}
    virtual void visit(HandPrimer&) {}
    virtual void visit(DualSpeedFuelPump&) {}
    virtual void visit(DualPumpFuelPump&) {}
    virtual void visit(Cylinders&) {}
    virtual void visit(EngineDescription&) {}
    virtual void visit(StartingBehavior&) {}
    virtual void visit(PrimingBehavior&) {}
    virtual void visit(Battery&) {}
    virtual void visit(FuelSystem&) {}
    virtual void visit(FuelFilter&) {}
    virtual void visit(FuelFlow&) {}
    // A part passed as this interface needs its full definition visible at the call, because the
    // conversion to a base is unknown for an incomplete type. If two overloads fit equally well
    // through different bases, the call does not compile.
    virtual void visit(IHarmonicsProvider&) {}
    virtual void visit(MixtureHandle&) {}
    virtual void visit(MultipleFuelFlowProviders&) {}
    virtual void visit(OilSystem&) {}
    virtual void visit(Starter&) {}
    virtual void visit(Flaps&) {}
    virtual void visit(RudderTrimTab&) {}
    // Separate from the Flaps overload: with only visit(Flaps&) overridden, a call that resolves
    // here still does nothing.
    virtual void visit(ContinuousModeFlaps&) {}
    virtual void visit(StateManager&) {}
    virtual void visit(TorqueManager&) {}
    virtual void visit(PropGovernor&) {}
    virtual void visit(ThrottleSystem&) {}
    virtual void visit(PowerManager&) {}
    virtual void visit(VerticalSpeedIndicator&) {}
    virtual void visit(NacellesCover&) {}
    virtual void visit(PropellerAnimation&) {}
    virtual void visit(Propeller&) {}
    virtual void visit(CowlFlapsSystem&) {}
    virtual void visit(LandingGear&) {}
    virtual void visit(SF260EmergencyLGExtension&) {}
    virtual void visit(ArrowEmergencyLGExtension&) {}
    virtual void visit(GearIndicatorLights&) {}
    virtual void visit(Lamp&) {}
    virtual void visit(Phosphorus&) {}
    virtual void visit(Tire&) {}
    virtual void visit(TieDown&) {}
    virtual void visit(PitotSystem&) {}
    virtual void visit(OxygenSystem&) {}
    virtual void visit(PneumaticGyro&) {}
    virtual void visit(RPMIndicator&) {}
    virtual void visit(EGTIndicator&) {}
    virtual void visit(OilPressureIndicator&) {}
    virtual void visit(OilTemperatureIndicator&) {}
    virtual void visit(FuelPressureIndicator&) {}
    virtual void visit(CHTIndicator&) {}
    virtual void visit(FuelQuantityIndicator&) {}
    virtual void visit(FuelFlowIndicator&) {}
    virtual void visit(WinterizationKit&) {}
    virtual void visit(EnginePreHeater&) {}
    virtual void visit(ElectricFuelFeed&) {}
    virtual void visit(VacuumPump&) {}
    virtual void visit(StaticElementsManager&) {}
    virtual void visit(StoichiometricMonitor&) {}
    virtual void visit(SparkPlugs&) {}
    virtual void visit(PropSyncShake&) {}
    virtual void visit(IntDatarefSwitch&) {}
    virtual void visit(ManualIntDatarefSwitch&) {}
    // Egt and EGTIndicator are different kinds. Mark overrides with the override keyword, since a
    // visit for a mistaken type would otherwise compile as a new overload that no part reaches
    // through this interface.
    virtual void visit(Egt&) {}
    virtual void visit(ITT&) {}
    virtual void visit(AircraftConfiguration&) {}
    virtual void visit(EngineConfiguration&) {}
    virtual void visit(HypoxiaEffect&) {}
    virtual void visit(GearWarningHorn&) {}
    virtual void visit(Canopy&) {}
    virtual void visit(Dirt&) {}
    virtual void visit(InvertedIgnitionKeys&) {}
    virtual void visit(BoosterCoil&) {}
    virtual void visit(Carburettor&) {}
    virtual void visit(CircuitBreaker&) {}
    virtual void visit(CustomFuelSelector&) {}
    virtual void visit(KX165ANavCom&) {}
    virtual void visit(KR87Adf&) {}
    virtual void visit(KFC225Autopilot&) {}
    virtual void visit(GnsLightInterface&) {}
    virtual void visit(DragKnob&) {}
    virtual void visit(PressKnob&) {}
    virtual void visit(Gma340AudioPanel&) {}
    virtual void visit(GTX330Transponder&) {}
    virtual void visit(ElectricStallWarning&) {}
    virtual void visit(CessnaPneumaticStallWarning&) {}
    virtual void visit(CustomSlider&) {}
    virtual void visit(LoadStation&) {}
    virtual void visit(PitchTrim&) {}
    virtual void visit(CabinVentilation&) {}
    virtual void visit(Belts&) {}
    virtual void visit(PilotHeadMovement&) {}
    virtual void visit(TurboRpmProvider&) {}
    virtual void visit(SuperCharger&) {}
    virtual void visit(PulseLights&) {}
    virtual void visit(FuelFlowSpreadsContainer&) {}
    virtual void visit(MultipleExhausts&) {}
    virtual void visit(InertialSeparator&) {}
    virtual void visit(MultipleSuperChargerController&) {}
    // A new kind needs both a forward declaration above and an overload here. Adding or moving a
    // virtual method changes the class's table of virtual functions, so all code built against
    // this header must be rebuilt together.
    virtual void visit(ManifoldPressure&) {}

    virtual ~ISystemVisitor() = default;
};

} // namespace ZYR
