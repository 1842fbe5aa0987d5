// The panel units' displays as the cockpit shows them: the unlit pass, then the lit one.
#include <gtest/gtest.h>

#include <XPLMDisplay.h>

#include "../host/ReferenceImage.h"
#include "AvionicsFixture.h"
#include "GLStateServices.h"
#include "PackageFiles.h"
#include "StandinHost.h"
#include "TempDir.h"
#include "avionics/GTX330Transponder.h"
#include "avionics/KFC225Autopilot.h"
#include "host/Color.h"
#include "host/xplane/OpenGL.h"
#include "host/xplane/XPlaneGraphicsAdapter.h"

namespace ZYR::AvionicsTest {
namespace {

// The grey background and the shots span this screen, so another size changes every picture that
// is compared with a stored reference.
const int SCREEN_W = 840;
const int SCREEN_H = 240;

class PanelReferenceTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        host().reset();
        host().set_screen(SCREEN_W, SCREEN_H);
        ASSERT_TRUE(host().create_gl_context());
        // The GL context must exist by now. The adapter is built on the library and then handed
        // back to it, so the library comes first.
        library = std::make_unique<OpenGL>(services, services);
        graphics = std::make_unique<XPlaneGraphicsAdapter>(*library);
        library->set_extra_graphics_library(*graphics);
        sim.set_graphics_adapter(graphics.get());
        sim.set_files_adapter(&package);
    }
    void TearDown() override
    {
        // Undoes SetUp backwards: the sim lets go of the adapter before it is destroyed, the
        // adapter goes before the library it refers to, and the GL context outlives both.
        sim.set_graphics_adapter(nullptr);
        graphics.reset();
        library.reset();
        host().reset();
        AvionicsFixture::TearDown();
    }
    static zyr_standin::Host& host() { return zyr_standin::Host::get(); }

    // One host frame drawing both panel passes of the unit over a grey panel.
    template <typename Unit>
    void shoot(Unit& unit, const std::string& name)
    {
        // Holds the unit by reference, so it may run only inside this call. run_frame() runs it
        // and the callback is unregistered before shoot() returns.
        mDraw = [this, &unit] {
            library->draw_abs_rect(0, SCREEN_H, SCREEN_W, 0, Color(90, 90, 90));
            // Both passes draw within one frame, so the lit one lies over the unlit one in a
            // single picture.
            for (int pass : {1, 2}) {
                sim.set_value(DataId::graphics_view_panel_render_type, pass);
                unit.draw();
            }
        };
        // The host takes a plain function pointer, so the fixture travels as the reference value.
        // Unregistering must repeat the same function, phase, flag and reference to find the
        // entry.
        XPLMRegisterDrawCallback(run, xplm_Phase_Window, 0, this);
        host().run_frame();
        XPLMUnregisterDrawCallback(run, xplm_Phase_Window, 0, this);
        const std::string shot = dir.path() + "/" + name + ".png";
        // A failed ASSERT leaves only shoot(), not the test that called it, so a later shot is
        // still taken.
        ASSERT_TRUE(host().save_screen_png(shot));
        ZYRTest::expect_like_reference(shot, "avionics/" + name);
    }

    ZYRTest::TempDir dir;
    ZYRTest::PackageFiles package;
    ZYRTest::GLStateServices services;
    std::unique_ptr<OpenGL> library;
    std::unique_ptr<XPlaneGraphicsAdapter> graphics;
    Ratio power{1.0f};

private:
    static int run(XPLMDrawingPhase, int, void* self)
    {
        static_cast<PanelReferenceTest*>(self)->mDraw();
        return 1;
    }
    std::function<void()> mDraw;
};

TEST_F(PanelReferenceTest, TheAutopilotSelfTestReference)
{
    KFC225Autopilot unit(sim, power, 20, 200, 780, 140);
    // 24 steps of 0.25 s put the picture 6 s after the start.
    for (int i = 0; i < 24; ++i) {
        unit.update(0.25f);
    }
    shoot(unit, "kfc225_self_test");
}

TEST_F(PanelReferenceTest, TheTransponderSelfTestAndCodePageReference)
{
    // On the ground at sea level, in standby.
    sim.set_value(DataId::cockpit_radios_transponder_code, 4521);
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
    GTX330Transponder unit(sim, power, 20, 220, 800, 200);
    unit.update(0.5f);
    shoot(unit, "gtx330_self_test");
    // Ten more steps of 0.5 s bring the unit from 0.5 s to 5.5 s, by when the self test has given
    // way to the code page.
    for (int i = 0; i < 10; ++i) {
        unit.update(0.5f);
    }
    shoot(unit, "gtx330_code_page");
}

} // namespace
} // namespace ZYR::AvionicsTest
