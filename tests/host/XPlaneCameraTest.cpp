/*
 * Exercises XPlaneCamera against two fakes: a sim adapter that supplies aircraft values and fires
 * commands, and a simulated host that owns the XPLM camera, the mouse and the frames. Without
 * control, the getters turn the host's camera into aircraft axes. With control, they return a base
 * set by set_position plus offsets built up by view commands and mouse panning, and the host's
 * next frame shows the result. The host is shared global state, so the fixture resets it around
 * each test.
 */
#include <gtest/gtest.h>

#include <XPLMCamera.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "FakeSimAdapter.h"
#include "StandinHost.h"
#include "TempDir.h"
#include "core/Position3D.h"
#include "host/xplane/XPlaneCamera.h"

using namespace ZYR;
using zyr_standin::Host;

namespace {

class XPlaneCameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host::get().reset();
        camera = std::make_unique<XPlaneCamera>(sim);
    }
    void TearDown() override
    {
        // The camera goes first, while the adapter and the host state it was used with are still
        // in place. Resetting a pointer that a test has already emptied does nothing.
        camera.reset();
        Host::get().reset();
    }
    void aircraft(float psi, float x, float y, float z)
    {
        sim.set_value(flightmodel_position_psi, psi);
        sim.set_value(flightmodel_position_local_x, x);
        sim.set_value(flightmodel_position_local_y, y);
        sim.set_value(flightmodel_position_local_z, z);
    }
    // Heading comes before pitch in the arguments, but the XPLM struct wants pitch first, so the
    // initialiser swaps them. The last field is zoom, held at 1.
    void host_camera(float x, float y, float z, float heading, float pitch = 0, float roll = 0)
    {
        XPLMCameraPosition_t p{x, y, z, pitch, heading, roll, 1.0f};
        Host::get().set_camera(p);
    }

    // Declared before the camera so that it is destroyed after it: the camera's destruction
    // removes its handlers from this adapter.
    FakeSimAdapter sim;
    std::unique_ptr<XPlaneCamera> camera;
};

} // namespace

TEST_F(XPlaneCameraTest, FreeCameraIsReadInAircraftAxes)
{
    struct Case {
        float psi;
        float camera_x, camera_z, heading;
        float x, z, relative_heading;
    };
    // With psi 90 the eye is 5 east and 1 north of the aircraft, so dx = 5 and dz = -1. Then x =
    // dx cos + dz sin = -1 and z = -dx sin + dz cos = -5, where negative z is ahead. In the last
    // row the relative heading is simply 10 - 350 = -340.
    const Case cases[] = {
        {0, 101, 205, 10, 1, 5, 10},
        {90, 105, 199, 100, -1, -5, 10}, // the aircraft looks east (+x): the eye is ahead
        {180, 99, 195, 180, 1, 5, 0},
        {350, 100, 200, 10, 0, 0, -340}, // no wrapping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.psi);
        aircraft(c.psi, 100, 10, 200);
        host_camera(c.camera_x, 12.5f, c.camera_z, c.heading, 7, -3);
        EXPECT_NEAR(c.x, camera->get_x(), 1e-4);
        EXPECT_NEAR(c.z, camera->get_z(), 1e-4);
        EXPECT_NEAR(2.5f, camera->get_y(), 1e-5);
        EXPECT_NEAR(c.relative_heading, camera->get_heading(), 1e-4);
        // Pitch and roll pass through unchanged; only position and heading are made relative to
        // the aircraft.
        EXPECT_FLOAT_EQ(7, camera->get_pitch());
        EXPECT_FLOAT_EQ(-3, camera->get_roll());
        EXPECT_FALSE(camera->has_control());
    }
}

TEST_F(XPlaneCameraTest, ControlFliesTheHostCameraAtBasePlusOffset)
{
    aircraft(90, 100, 10, 200);
    camera->start_control();
    EXPECT_TRUE(camera->has_control());
    EXPECT_TRUE(Host::get().camera_controlled());
    camera->set_position(Position3D(1, 2, 3, 20, 5, -4), true);
    // One step up adds 0.001 to the base height of 2, so the checks below see the base and the
    // offset together.
    sim.fire(general_up, ISimAdapter::COMMAND_BEGIN);
    // The host camera is compared only after a frame, because the host asks the camera callback
    // for a position then.
    Host::get().run_frame();
    const XPLMCameraPosition_t p = Host::get().camera();
    // Aircraft axes turned by the aircraft's heading.
    EXPECT_NEAR(100 + 1 * std::cos(M_PI / 2) - 3 * std::sin(M_PI / 2), p.x, 1e-4);
    // At psi 90 the offset x = 1, z = 3 lands at world x = 100 - 3 = 97 and z = 200 + 1 = 201.
    // Heading adds up as 90 + 20 = 110.
    EXPECT_NEAR(200 + 1 * std::sin(M_PI / 2) + 3 * std::cos(M_PI / 2), p.z, 1e-4);
    EXPECT_NEAR(10 + 2.001, p.y, 1e-5);
    EXPECT_FLOAT_EQ(110, p.heading);
    EXPECT_FLOAT_EQ(5, p.pitch);
    EXPECT_FLOAT_EQ(-4, p.roll);
    EXPECT_FLOAT_EQ(2.001f, camera->get_y());

    // Given back, the camera returns to the host at the callback's next call.
    camera->end_control();
    EXPECT_FALSE(camera->has_control());
    Host::get().run_frame();
    EXPECT_FALSE(Host::get().camera_controlled());
}

TEST_F(XPlaneCameraTest, HostTakingTheCameraKeepsTheControlFlag)
{
    camera->start_control();
    camera->set_position(Position3D(1, 2, 3, 20, 5, -4), true);
    // Losing the camera to the host does not clear the flag, so has_control() tells what was asked
    // for, not who drives the view. The getters also keep returning the base position.
    Host::get().take_camera_back();
    Host::get().run_frame();
    EXPECT_FALSE(Host::get().camera_controlled());
    EXPECT_TRUE(camera->has_control());
    EXPECT_FLOAT_EQ(1, camera->get_x());
    // Asking again takes it again, with the offsets cleared.
    sim.fire(general_up, ISimAdapter::COMMAND_BEGIN);
    camera->start_control();
    EXPECT_TRUE(Host::get().camera_controlled());
    // The base height of 2 survives the second start_control(); only the 0.001 from the command is
    // dropped.
    EXPECT_FLOAT_EQ(2, camera->get_y());
}

TEST_F(XPlaneCameraTest, ViewCommandsMoveTheEyeInItsOwnAxes)
{
    struct Case {
        CommandId id;
        float heading;
        float dx, dy, dz, dpitch, dheading;
    };
    const float s = std::sqrt(0.5f);
    // Each row is one call of a command: 0.001 normal, 0.006 fast and 0.0005 slow for moves, 0.3,
    // 1.5 and 0.15 degrees for turns. Moves follow the eye's heading, so forward, which is -z at
    // heading 0, becomes +x at heading 90. At 45 a fast right step splits into 0.006 * 0.7071 =
    // 0.00424 on both x and z. Up and down ignore heading.
    const Case cases[] = {
        {general_forward, 0, 0, 0, -0.001f, 0, 0},
        {general_forward_fast, 0, 0, 0, -0.006f, 0, 0},
        {general_forward_slow, 0, 0, 0, -0.0005f, 0, 0},
        {general_forward, 90, 0.001f, 0, 0, 0, 0},
        {general_backward, 0, 0, 0, 0.001f, 0, 0},
        {general_backward_fast, 90, -0.006f, 0, 0, 0, 0},
        {general_left, 0, -0.001f, 0, 0, 0, 0},
        {general_left_slow, 90, 0, 0, -0.0005f, 0, 0},
        {general_right, 0, 0.001f, 0, 0, 0, 0},
        {general_right_fast, 45, 0.006f * s, 0, 0.006f * s, 0, 0},
        {general_up, 30, 0, 0.001f, 0, 0, 0},
        {general_up_fast, 0, 0, 0.006f, 0, 0, 0},
        {general_down_slow, 0, 0, -0.0005f, 0, 0, 0},
        {general_rot_up, 0, 0, 0, 0, 0.3f, 0},
        {general_rot_up_fast, 0, 0, 0, 0, 1.5f, 0},
        {general_rot_down_slow, 0, 0, 0, 0, -0.15f, 0},
        {general_rot_left, 0, 0, 0, 0, 0, -0.3f},
        {general_rot_right_fast, 0, 0, 0, 0, 0, 1.5f},
        {general_rot_right_slow, 0, 0, 0, 0, 0, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        camera->start_control();
        // Clearing the offsets here keeps one row's movement out of the next.
        camera->set_position(Position3D(1, 2, 3, c.heading, 0, 0), true);
        // View moves let the host go on with the command, unlike the pan and write commands, which
        // report it as handled.
        EXPECT_EQ(ISimAdapter::COMMAND_CONTINUE_HOST, sim.fire(c.id, ISimAdapter::COMMAND_CONTINUE));
        EXPECT_NEAR(1 + c.dx, camera->get_x(), 1e-6);
        EXPECT_NEAR(2 + c.dy, camera->get_y(), 1e-6);
        EXPECT_NEAR(3 + c.dz, camera->get_z(), 1e-6);
        EXPECT_NEAR(c.dpitch, camera->get_pitch(), 1e-6);
        EXPECT_NEAR(c.heading + c.dheading, camera->get_heading(), 1e-5);
    }
}

TEST_F(XPlaneCameraTest, EveryCallOfAHeldCommandMoves)
{
    camera->start_control();
    camera->set_position(Position3D(0, 0, 0, 0, 0, 0), true);
    sim.press(general_forward, 10); // begin, ten continues, end
    // The end call moves the eye too: 1 + 10 + 1 = 12 calls of 0.001 give 0.012.
    EXPECT_NEAR(-0.012, camera->get_z(), 1e-6);
    EXPECT_NEAR(0, camera->get_x(), 1e-9);
}

TEST_F(XPlaneCameraTest, SetPositionKeepsOrClearsTheUsersOffsets)
{
    camera->start_control();
    camera->set_position(Position3D(1, 2, 3, 10, 0, 0), true);
    sim.fire(general_rot_right_fast, ISimAdapter::COMMAND_BEGIN);
    camera->set_position(Position3D(1, 2, 3, 20, 0, 0), false);
    // The false argument keeps the 1.5 degrees from the fast turn on top of the new base of 20.
    EXPECT_FLOAT_EQ(21.5f, camera->get_heading());
    camera->set_position(Position3D(1, 2, 3, 20, 0, 0), true);
    EXPECT_FLOAT_EQ(20, camera->get_heading());
}

TEST_F(XPlaneCameraTest, MousePanTurnsTheEyeWhileTheCommandIsHeld)
{
    camera->start_control();
    camera->set_position(Position3D(0, 0, 0, 0, 0, 0), true);
    Host::get().set_mouse(500, 300);
    camera->update(0.1f);
    EXPECT_FLOAT_EQ(0, camera->get_heading()); // not panning

    EXPECT_EQ(ISimAdapter::COMMAND_HANDLED, sim.fire(view_pan_with_mouse, ISimAdapter::COMMAND_BEGIN));
    camera->update(0.1f);
    EXPECT_FLOAT_EQ(0, camera->get_heading()); // the first frame only records the mouse
    Host::get().set_mouse(510, 295);
    camera->update(0.1f);
    // The mouse moved 10 right and 5 down from the recorded point, at 0.2 degrees per unit: +2
    // heading and -1 pitch.
    EXPECT_FLOAT_EQ(2, camera->get_heading());
    EXPECT_FLOAT_EQ(-1, camera->get_pitch());
    EXPECT_EQ(ISimAdapter::COMMAND_HANDLED, sim.fire(view_pan_with_mouse, ISimAdapter::COMMAND_CONTINUE));

    EXPECT_EQ(ISimAdapter::COMMAND_HANDLED, sim.fire(view_pan_with_mouse, ISimAdapter::COMMAND_END));
    // This move happens while not panning. Measured from the old point at 510, it would add 90 *
    // 0.2 = 18 degrees once panning resumes, so a new begin has to record the mouse afresh.
    Host::get().set_mouse(600, 295);
    camera->update(0.1f);
    EXPECT_FLOAT_EQ(2, camera->get_heading());
    // Panning again starts without a jump.
    sim.fire(view_pan_with_mouse, ISimAdapter::COMMAND_BEGIN);
    camera->update(0.1f);
    EXPECT_FLOAT_EQ(2, camera->get_heading());
}

TEST_F(XPlaneCameraTest, WritePositionAppendsOnBeginOnly)
{
    ZYRTest::TempDir dir;
    char old[4096];
    ASSERT_NE(nullptr, getcwd(old, sizeof old));
    // The camera writes to a relative file name, so the working directory decides where the file
    // lands. It is process-wide and is put back at the end for later tests.
    ASSERT_EQ(0, chdir(dir.path().c_str()));
    // Another plug-in creates the command.
    sim.set_command_exists(camera_write_position, true);
    camera->start_control();
    camera->set_position(Position3D(1.5f, 2, -3.25f, 45, 10, 99), true);
    EXPECT_EQ(ISimAdapter::COMMAND_HANDLED, sim.fire(camera_write_position, ISimAdapter::COMMAND_BEGIN));
    EXPECT_EQ(ISimAdapter::COMMAND_HANDLED, sim.fire(camera_write_position, ISimAdapter::COMMAND_CONTINUE));
    EXPECT_EQ(ISimAdapter::COMMAND_HANDLED, sim.fire(camera_write_position, ISimAdapter::COMMAND_END));
    sim.fire(camera_write_position, ISimAdapter::COMMAND_BEGIN);
    std::ifstream in("zyr_camera_positon.txt");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Two begins give two lines, while continue and end add none. Roll, set to 99, is left out,
    // and the numbers have three decimals.
    EXPECT_EQ("1.500, 2.000, -3.250, 45.000, 10.000\n1.500, 2.000, -3.250, 45.000, 10.000\n", text);
    ASSERT_EQ(0, chdir(old));
}

TEST_F(XPlaneCameraTest, HandlersAreRegisteredAndRemovedWithTheCamera)
{
    const CommandId ids[] = {view_pan_with_mouse, camera_write_position, general_backward_fast, general_rot_right_slow,
                             general_down};
    for (CommandId id : ids)
        EXPECT_EQ(1, sim.handler_count(id)) << id;
    // Zoom has no handler here, so the camera leaves that command alone.
    EXPECT_EQ(0, sim.handler_count(general_zoom_in));
    // Destroying the camera must unregister its handlers, or the adapter would call into a dead
    // object.
    camera.reset();
    for (CommandId id : ids)
        EXPECT_EQ(0, sim.handler_count(id)) << id;
}
