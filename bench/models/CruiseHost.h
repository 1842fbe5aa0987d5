#pragma once

#include <memory>

#include <benchmark/benchmark.h>

#include "FakeFlight.h"
#include "FakeSimAdapter.h"
#include "avionics/Battery.h"
#include "core/system/SimulationFrame.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace ZYRBench {

// One frame of the model as the plug-in runs it: in a frame that reads the wall clock and the
// host's pause state once for all its parts.
template <class Model>
void run_frame(const ZYR::ISimAdapter& sim, Model& model, float dt)
{
    const ZYR::SimulationFrame frame(sim);
    model.update(dt);
}

// Frames of the engine model that `make` builds (from the host, the engine's fuel selector
// and the battery) on engine `engine` of a cruising aircraft of `engines` engines, after the
// first frames that load its sounds and settle its parts.
template <class Make>
void cruise_frames_of(benchmark::State& state, int engines, unsigned engine, Make make)
{
    ZYR::FakeSimAdapter sim;
    ZYRTest::FakeFlight::set_cruising_engines(sim, engines);
    ZYR::FuelSelector selector(sim, engine);
    ZYR::Battery battery(sim, 0, 500);
    auto model = make(sim, selector, battery);
    model->on_enable();
    const float dt = 1.0f / 30.0f;
    for (int i = 0; i < 30; ++i) {
        model->update(dt);
    }
    for (auto _ : state) {
        run_frame(sim, *model, dt);
        sim.advance_time(dt);
    }
    model->on_disable();
}

// The same for a model built from those and its position alone.
template <class Model>
void cruise_frames(benchmark::State& state, int engines, unsigned engine, float x, float y, float z)
{
    cruise_frames_of(
        state, engines, engine,
        [x, y, z](ZYR::FakeSimAdapter& sim, const ZYR::FuelSelector& selector, const ZYR::Battery& battery) {
            return std::make_unique<Model>(sim, selector, battery, x, y, z);
        });
}

} // namespace ZYRBench
