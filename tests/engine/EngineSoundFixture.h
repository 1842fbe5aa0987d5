#pragma once

#include "EngineFixture.h"
#include "FakeCamera.h"
#include "RecordingSounds.h"

namespace ZYR::EngineTest {

// The engine fixture with the host's sound layer, its sound folder and a camera; every
// sound made is recorded.
class EngineSoundFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        sim.set_sound_adapter(&sounds);
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
    }
    ZYRTest::RecordingSoundAdapter sounds;
    ZYRTest::SoundFolderFiles files;
    ZYRTest::FakeCamera camera;
};

} // namespace ZYR::EngineTest
