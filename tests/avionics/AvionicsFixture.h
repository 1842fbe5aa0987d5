#pragma once

#include <string>

#include "../core/CoreFixture.h"
#include "FakeCamera.h"
#include "RecordingSounds.h"
#include "core/DataContainer.h"
#include "core/IRatioProvider.h"
#include "core/IRunnable.h"
#include "core/system/MaintenanceAction.h"

namespace ZYR::AvionicsTest {

// A power source or signal whose ratio the test sets.
struct Ratio : IRatioProvider {
    explicit Ratio(float value = 1.0f)
        : value(value)
    {
    }
    float get_ratioprovider_value() const override { return value; }
    float value;
};

struct Engine : IRunnable {
    bool is_running() const override { return running; }
    bool running = false;
};

// The core fixture with recording sounds, sound paths and a camera.
class AvionicsFixture : public CoreTest::CoreFixture
{
protected:
    void SetUp() override
    {
        CoreTest::CoreFixture::SetUp();
        sim.set_sound_adapter(&sounds);
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
    }

    void set_engines(int count, int running)
    {
        sim.set_value(DataId::aircraft_engine_acf_num_engines, count);
        for (int i = 0; i < count; ++i) {
            sim.set_value(DataId::flightmodel_engine_engn_running, i, i < running ? 1 : 0);
        }
    }
    // Refreshes a job's texts, which it does at most every quarter second of wall clock.
    void refresh(MaintenanceAction& job)
    {
        clock += 1.0;
        job.update(0.0f);
    }
    static std::string sound(const char* name) { return std::string(ZYRTest::SoundFolderFiles::FOLDER) + name; }

    ZYRTest::RecordingSoundAdapter sounds;
    ZYRTest::SoundFolderFiles files;
    ZYRTest::FakeCamera camera;
    DataContainer state;
};

} // namespace ZYR::AvionicsTest
