/*
 * Builds one engine's parts under index 1 and hands each to those that need it: the cylinders,
 * pump and selector go to the fuel lines, and these go with the cylinders to the priming and
 * starting behaviours.
 */
#pragma once

#include "core/RatioProvider.h"
#include "engine/Cylinders.h"
#include "engine/MixtureHandle.h"
#include "engine/PrimingBehavior.h"
#include "engine/Starter.h"
#include "engine/StartingBehavior.h"
#include "engine/ThrottleSystem.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"

namespace ZYR::EngineTest {

// The start-related parts of a twin's right engine (engine 1), wired as a model wires them.
struct RightEngine {
    explicit RightEngine(ISimAdapter& sim)
        : selector(sim, 1)
        , cylinders(1, sim, 2700, 40000, false)
        , starter(sim, 1)
        , mixture(1, sim)
        , pump(1, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP)
        , lines(sim, cylinders, pump, selector)
        , priming(cylinders, lines, sim)
        , start(sim, cylinders, priming, lines, starter)
        , throttle(sim, 1)
    {
        power.set_ratio(1.0f);
        cylinders.set_cylinders_count(4);
    }
    // Members are built in this order, whatever the constructor's list says: power and mixture
    // must stay above pump, and start below the parts it takes.
    RatioProvider power;
    FuelSelector selector;
    Cylinders cylinders;
    Starter starter;
    MixtureHandle mixture;
    FuelPump pump;
    FuelSystem lines;
    PrimingBehavior priming;
    StartingBehavior start;
    ThrottleSystem throttle;
};

} // namespace ZYR::EngineTest
