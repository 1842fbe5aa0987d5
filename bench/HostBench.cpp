// The host bridge on the stand-in host: reading host items, asking for the pause, drawing
// cockpit text, and what a frame's state save costs the frame.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <StandinHost.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/FileDataContainer.h"
#include "core/StateFileWriter.h"
#include "host/BitmapFont.h"
#include "host/Color.h"
#include "host/DataId.h"
#include "host/IGraphicsAdapter.h"
#include "host/xplane/XPlaneAdapter.h"

namespace {

using ZYR::DataId;

// The stand-in with a small drawing surface and the host adapter over it.
struct Bridge {
    Bridge()
    {
        zyr_standin::Host::get().reset();
        zyr_standin::Host::get().create_small_gl_context(64, 64);
        adapter = std::make_unique<ZYR::XPlaneAdapter>();
    }
    ~Bridge()
    {
        adapter.reset();
        zyr_standin::Host::get().reset();
    }
    std::unique_ptr<ZYR::XPlaneAdapter> adapter;
};

// Fifty reads of items a systems aircraft reads every frame.
void BM_HostItemReads(benchmark::State& state)
{
    Bridge bridge;
    // Each through its own type, as the parts read them: the host answers any other with 0.
    const DataId floats[] = {DataId::flightmodel_position_indicated_airspeed, DataId::weather_temperature_ambient_c,
                             DataId::weather_rho, DataId::cockpit2_controls_parking_brake_ratio};
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < 10; ++i) {
            for (DataId id : floats)
                sum += bridge.adapter->get_float(id);
            sum += bridge.adapter->get_double(DataId::flightmodel_position_elevation);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_HostItemReads);

// Twenty parts asking in one frame whether the simulation is paused.
void BM_PauseQueriesOfAFrame(benchmark::State& state)
{
    Bridge bridge;
    for (auto _ : state) {
        int paused = 0;
        for (int i = 0; i < 20; ++i)
            paused += bridge.adapter->is_sim_paused() ? 1 : 0;
        benchmark::DoNotOptimize(paused);
    }
}
BENCHMARK(BM_PauseQueriesOfAFrame);

// A radio's two frequencies in the cockpit font: the whole text at once (range 1), or
// glyph by glyph, one state change and bind each (range 0, as text was drawn before).
void BM_CockpitText(benchmark::State& state)
{
    Bridge bridge;
    ZYR::BitmapFont font(*bridge.adapter->get_graphics_adapter(), ZYR_SOURCE_DIR "/data/images/font/digital_orange");
    font.set_monospaced(14);
    font.set_default_scale(0.5f);
    const std::string text = "118.00 121.90";
    const bool whole = state.range(0) != 0;
    int frames = 0;
    for (auto _ : state) {
        if (whole) {
            benchmark::DoNotOptimize(font.write(text.c_str(), 10, 40));
        } else {
            int pen = 0;
            for (char c : text) {
                const char glyph[2] = {c, '\0'};
                pen += font.write(glyph, 10 + static_cast<unsigned>(pen), 40);
            }
            benchmark::DoNotOptimize(pen);
        }
        // The host ends its frames; without it the GL library keeps every command.
        if (++frames % 256 == 0)
            glFinish();
    }
}
BENCHMARK(BM_CockpitText)->Arg(0)->Arg(1);

// One host frame with a radio's display drawn in both panel passes through the adapter's
// callbacks, as the cockpit displays draw (range 1: four frequencies and three legends in two
// fonts over a filled face, with two lamps), or with nothing drawn (range 0: the frame's own
// cost, to subtract).
void BM_CockpitPanelFrame(benchmark::State& state)
{
    Bridge bridge;
    ZYR::IGraphicsAdapter& graphics = *bridge.adapter->get_graphics_adapter();
    ZYR::BitmapFont digits(graphics, ZYR_SOURCE_DIR "/data/images/font/digital_orange");
    digits.set_monospaced(14);
    digits.set_default_scale(0.5f);
    ZYR::BitmapFont legend(graphics, ZYR_SOURCE_DIR "/data/images/font/arial_red");
    legend.set_default_scale(0.3f);
    const bool panel = state.range(0) != 0;
    const unsigned handle = graphics.register_draw_callback(ZYR::IExtraGraphicsLibrary::GAUGES, [&] {
        if (!panel)
            return;
        graphics.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
        graphics.draw_abs_rect(0, 64, 64, 0, ZYR::Color(20, 20, 20));
        digits.write("118.00", 2, 62);
        digits.write("121.90", 32, 62);
        digits.write("110.50", 2, 44);
        digits.write("113.90", 32, 44);
        legend.write("COM", 2, 26);
        legend.write("STBY", 22, 26);
        legend.write("NAV", 44, 26);
        graphics.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
        graphics.draw_abs_rect(2, 10, 10, 4, ZYR::Color(250, 200, 40));
        graphics.draw_abs_rect(40, 10, 48, 4, ZYR::Color(250, 200, 40));
    });
    for (auto _ : state)
        zyr_standin::Host::get().run_frame();
    graphics.unregister_draw_callback(handle);
}
BENCHMARK(BM_CockpitPanelFrame)->Arg(0)->Arg(1);

// What the autosave costs the frame, for files of the sizes a systems aircraft saves
// (settings, manager state, aircraft state, economy): written and synced on the frame
// (range 0), or handed to the writer (range 1), whose thread writes them while the frames
// go on. Both gather the values on the frame.
void BM_StateSaveOnTheFrame(benchmark::State& state)
{
    const std::string folder = "/tmp/zyr-bench-save-" + std::to_string(::getpid());
    std::string command = "mkdir -p " + folder;
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("no folder");
        return;
    }
    const int sizes[] = {31, 1, 300, 50};
    const bool background = state.range(0) != 0;
    ZYR::StateFileWriter writer;
    for (auto _ : state) {
        for (int file = 0; file < 4; ++file) {
            auto values = std::make_unique<ZYR::FileDataContainer>();
            for (int i = 0; i < sizes[file]; ++i)
                values->set_float(("system.part[" + std::to_string(i) + "].status").c_str(), 0.5f);
            const std::string path = folder + "/state" + std::to_string(file) + ".prf";
            if (background)
                writer.submit(std::move(values), path, false);
            else
                values->save(path.c_str());
        }
        state.PauseTiming();
        writer.wait();
        state.ResumeTiming();
    }
    command = "rm -rf " + folder;
    benchmark::DoNotOptimize(std::system(command.c_str()));
}
BENCHMARK(BM_StateSaveOnTheFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
