// The Bendix displays and the AS399 as the host draws its gauge phase: the unlit pass,
// then the lit one, each through the unit's own callback.
#include <gtest/gtest.h>

#include <XPLMDataAccess.h>

#include <memory>
#include <string>

#include "../host/ReferenceImage.h"
#include "GLStateServices.h"
#include "PanelFixture.h"
#include "StandinHost.h"
#include "TempDir.h"
#include "airframe/IGyroDataSource.h"
#include "avionics/AS399AHSI.h"
#include "avionics/KR87Adf.h"
#include "avionics/KX165ANavCom.h"
#include "host/xplane/OpenGL.h"
#include "host/xplane/XPlaneGraphicsAdapter.h"

namespace ZYR::AvionicsTest {
namespace {

// A gyro at full speed that is neither spinning up nor down, so its state stays the same however
// long the instrument runs.
struct SpunGyro : IGyroDataSource {
    float get_gyro_speed_ratio() const override { return 1.0f; }
    int get_gyro_speed_derivative_sign() const override { return 0; }
};

class BendixReferenceTest : public AvionicsFixture
{
protected:
    static constexpr int WIDTH = 1200;
    static constexpr int HEIGHT = 200;

    void SetUp() override
    {
        AvionicsFixture::SetUp();
        // The host is cleared first, then given a screen size and a GL context; the library and
        // adapter are created once that context exists. If the context fails, the test body is
        // skipped but TearDown still runs, where resetting the empty pointers does no harm.
        host().reset();
        host().set_screen(WIDTH, HEIGHT);
        ASSERT_TRUE(host().create_gl_context());
        library = std::make_unique<OpenGL>(services, services);
        adapter = std::make_unique<XPlaneGraphicsAdapter>(*library);
        library->set_extra_graphics_library(*adapter);
        // sim gets a plain pointer while the fixture keeps ownership, so TearDown has to clear it
        // before the adapter is destroyed.
        sim.set_graphics_adapter(adapter.get());
        sim.set_files_adapter(&panel_files);
        sim.set_value(DataId::cockpit2_switches_avionics_power_on, 1);
        sim.set_value(DataId::cockpit_electrical_battery_on, 1);
        // Registered first, so that the units read the pass the host is drawing.
        adapter->register_draw_callback(IExtraGraphicsLibrary::GAUGES, [this] {
            // Copies the host's current render type into sim on each gauge callback. Without it
            // the units would see the same value in the unlit and the lit pass.
            sim.set_value(DataId::graphics_view_panel_render_type,
                          XPLMGetDatai(XPLMFindDataRef("sim/graphics/view/panel_render_type")));
        });
    }
    void TearDown() override
    {
        // Takes things down in reverse order: first sim's pointer, then the adapter, then the
        // library it was built on, and the host with its GL context last.
        sim.set_graphics_adapter(nullptr);
        adapter.reset();
        library.reset();
        host().reset();
        AvionicsFixture::TearDown();
    }
    static zyr_standin::Host& host() { return zyr_standin::Host::get(); }
    void run(IUpdate& part, float seconds)
    {
        // Steps of 0.05 s, as units expect many short frames. The small margin keeps rounding in t
        // from adding a step: 0.2 s should give four updates, not five.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            part.update(0.05f);
        }
    }
    void check(const std::string& name)
    {
        // The frame has to be drawn before the screen is saved, or the picture would show the
        // previous content.
        host().run_frame();
        const std::string shot = dir.path() + "/" + name + ".png";
        ASSERT_TRUE(host().save_screen_png(shot));
        ZYRTest::expect_like_reference(shot, "avionics/" + name);
    }

    ZYRTest::TempDir dir;
    ZYRTest::GLStateServices services;
    std::unique_ptr<OpenGL> library;
    std::unique_ptr<XPlaneGraphicsAdapter> adapter;
    PanelFiles panel_files;
    Ratio bus{1.0f};
};

// CDI mode on a VOR a little left of the course, with a to indication.
TEST_F(BendixReferenceTest, NavComInCdiModeReference)
{
    // COM frequencies are in kHz, so 121500 is 121.500 MHz; the NAV value is in steps of 10 kHz,
    // so 11030 is 110.30 MHz.
    sim.set_value(DataId::cockpit2_radios_actuators_com1_frequency_hz_833, 121500);
    sim.set_value(DataId::cockpit2_radios_actuators_com1_standby_frequency_hz_833, 118250);
    sim.set_value(DataId::cockpit2_radios_actuators_nav1_frequency_hz, 11030);
    sim.set_value(DataId::cockpit2_radios_actuators_nav_obs_deg_mag_pilot, 2, 45.0);
    sim.set_value(DataId::cockpit2_radios_indicators_nav_flag_from_to_pilot, 2, 1);
    sim.set_value(DataId::cockpit2_radios_indicators_nav_hdef_dots_pilot, 2, -1.0);
    KX165ANavCom radio(sim, bus, 1, 20, 180, 1150, 130);
    run(radio, 1.0f);
    // The button stays down for several updates before END, so the unit sees a held press and not
    // just a tap.
    sim.fire(CommandId::kx165a_1_command_4, ISimAdapter::COMMAND_BEGIN);
    run(radio, 0.2f);
    sim.fire(CommandId::kx165a_1_command_4, ISimAdapter::COMMAND_END);
    run(radio, 6.0f);
    // Checked before drawing, so that a press that did not change the mode fails here and not as
    // an unclear picture difference.
    ASSERT_EQ(radio.get_nav_mode(), 2);
    check("kx165a_cdi");
}

// The elapsed timer at 1 min 15 s.
TEST_F(BendixReferenceTest, AdfWithTheElapsedTimerReference)
{
    sim.set_value(DataId::cockpit2_radios_actuators_adf1_frequency_hz, 350);
    sim.set_value(DataId::cockpit2_radios_actuators_adf1_standby_frequency_hz, 1750);
    KR87Adf adf(sim, bus, 1, 20, 150, 760, 70);
    run(adf, 0.1f);
    for (CommandId id : {CommandId::kr87_1_command_5, CommandId::kr87_1_command_6}) {
        sim.fire(id, ISimAdapter::COMMAND_BEGIN);
        sim.fire(id, ISimAdapter::COMMAND_END);
    }
    // Half a second more than 1:15 keeps the display on 15 seconds even if the summed steps come
    // out slightly short or long.
    run(adf, 75.5f);
    ASSERT_EQ(adf.get_right_display(), 2);
    check("kr87_et");
}

// Course 350 and a DME distance of 12.3 nm.
TEST_F(BendixReferenceTest, As399ReadoutsReference)
{
    SpunGyro gyro;
    AS399AHSI hsi(sim, gyro, bus);
    hsi.set_course_coordinates(100, 150, 160, 60);
    hsi.set_dme_distance_coordinates(400, 150, 190, 60);
    // Set as -10 on purpose: the readout has to bring it into the compass range, giving 350.
    sim.set_value(DataId::cockpit2_radios_actuators_nav_obs_deg_mag_pilot, 0, -10.0);
    sim.set_value(DataId::cockpit_switches_dme_radio_selector, 1);
    sim.set_value(DataId::cockpit_radios_nav1_has_dme, 1);
    // The readout shows one decimal, so 12.34 appears as 12.3.
    sim.set_value(DataId::cockpit2_radios_indicators_nav1_dme_distance_nm, 12.34);
    run(hsi, 7.0f);
    check("as399");
}

} // namespace
} // namespace ZYR::AvionicsTest
