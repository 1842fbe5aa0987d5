#pragma once

#include <gtest/gtest.h>

#include <string>

#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "FakeSound.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "core/GeneralSettings.h"
#include "core/IMessenger.h"
#include "core/system/JoystickHelper.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/system/System.h"

namespace ZYR::AirframeTest {

// The text a messenger shows now, empty for none.
inline std::string message_of(const IMessenger& messenger)
{
    char buffer[IMessenger::BUFFER_SIZE] = "";
    return messenger.get_message(buffer) > 0 ? buffer : "";
}

// A fake host with sound, files and a camera, default settings, a captured
// log, a fixed wall clock and repeatable draws.
class AirframeFixture : public ::testing::Test
{
protected:
    AirframeFixture()
    {
        sim.set_sound_adapter(&sounds);
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::operation_sound_sound_on, 1);
        sim.set_value(DataId::operation_sound_ground_volume_ratio, 1);
    }
    void SetUp() override
    {
        GeneralSettings::destroy_instance();
        System::set_time_source([this] { return clock; });
        Random::set_source([] { return 0u; });
    }
    void TearDown() override
    {
        Log::flush_pending();
        Log::unset_logger();
        System::set_time_source({});
        Random::set_source({});
        GeneralSettings::destroy_instance();
    }

    static void set_setting(SettingsId id, bool on) { GeneralSettings::get_instance()->set_setting(id, on); }
    // Maps a joystick axis to a host function and sets its value.
    void set_axis(JoystickAxis axis, float value)
    {
        const int index = JoystickHelper(sim).joystickaxis_to_int(axis);
        sim.set_value(DataId::joystick_joy_mapped_axis_avail, index, 1);
        sim.set_value(DataId::joystick_joy_mapped_axis_value, index, value);
    }
    void set_engine_running(bool running)
    {
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, running ? 1 : 0);
    }

    FakeSimAdapter sim;
    ZYRTest::FakeSoundAdapter sounds;
    ZYRTest::PackageFiles files{"/nonexistent/data"};
    ZYRTest::FakeCamera camera;
    ZYRTest::LogCapture logger;
    double clock = 1.8e9;
};

} // namespace ZYR::AirframeTest
