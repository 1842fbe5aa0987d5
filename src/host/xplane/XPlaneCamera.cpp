/*
 * Keeps a view pose relative to the aircraft: a base given through set_position plus an offset
 * that commands and mouse panning change. While control is on, the getters return base plus
 * offset, and the host's camera callback turns that into local coordinates. While it is off, they
 * derive the pose from the host's own camera. Panning relies on update being called regularly, as
 * it works from the difference between two mouse samples.
 */
#include "host/xplane/XPlaneCamera.h"

#include <XPLMDisplay.h>

#include <cmath>
#include <cstdio>

#include "core/IPosition3D.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

constexpr double DEG_TO_RAD = 3.14159265358979323846 / 180.0;

struct Pose {
    float x, y, z, pitch, heading, roll;
};

Pose read_host_camera()
{
    XPLMCameraPosition_t camera{};
    XPLMReadCameraPosition(&camera);
    return {camera.x, camera.y, camera.z, camera.pitch, camera.heading, camera.roll};
}

// The eye's horizontal position in aircraft axes while the host flies the camera.
void host_eye(const ISimAdapter& adapter, float& x, float& z)
{
    const Pose camera = read_host_camera();
    const double psi = adapter.get_float(flightmodel_position_psi) * DEG_TO_RAD;
    const float dx = camera.x - static_cast<float>(adapter.get_double(flightmodel_position_local_x));
    const float dz = camera.z - static_cast<float>(adapter.get_double(flightmodel_position_local_z));
    // Turns the offset back by the aircraft's heading, the inverse of the rotation in
    // camera_callback, so both must change together. With psi 90 and the eye 10 along local z, x
    // becomes 10 and z 0.
    x = static_cast<float>(dx * std::cos(psi) + dz * std::sin(psi));
    z = static_cast<float>(dz * std::cos(psi) - dx * std::sin(psi));
}

} // namespace

XPlaneCamera::XPlaneCamera(ISimAdapter& adapter)
    : adapter(adapter)
{
    register_handlers();
}

XPlaneCamera::~XPlaneCamera()
{
    // The handlers capture this, so they must go before the object does; the adapter has to be
    // alive here.
    for (unsigned handle : handler_handles)
        adapter.unregister_command(handle);
}

void XPlaneCamera::register_handlers()
{
    using Phase = ISimAdapter::CommandPhase;
    using Result = ISimAdapter::CommandResult;
    handler_handles.push_back(adapter.on_command(view_pan_with_mouse, [this](Phase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN)
            mouse_pan = true;
        else if (phase == ISimAdapter::COMMAND_END)
            mouse_pan = false;
        return ISimAdapter::COMMAND_HANDLED;
    }));
    handler_handles.push_back(adapter.on_command(camera_write_position, [this](Phase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN)
            write_position();
        return ISimAdapter::COMMAND_HANDLED;
    }));

    // Each group: fast, plain and slow, in the order of the command ids.
    const float moves[3] = {0.006f, 0.001f, 0.0005f};
    const float turns[3] = {1.5f, 0.3f, 0.15f};
    struct Group {
        // Id of the fast variant. The plain and slow ids must follow it directly, since the loop
        // adds 0, 1 and 2.
        CommandId first;
        // forward and right for a movement, axis and sign for the others
        double forward, right;
        // -1 marks a movement along the view heading; otherwise the index into offset.
        int axis;
        float sign;
    };
    const Group groups[] = {
        {general_backward_fast, -1, 0, -1, 0},
        {general_forward_fast, 1, 0, -1, 0},
        {general_left_fast, 0, -1, -1, 0},
        {general_right_fast, 0, 1, -1, 0},
        {general_up_fast, 0, 0, Y, 1},
        {general_down_fast, 0, 0, Y, -1},
        {general_rot_down_fast, 0, 0, PITCH, -1},
        {general_rot_up_fast, 0, 0, PITCH, 1},
        {general_rot_left_fast, 0, 0, HEADING, -1},
        {general_rot_right_fast, 0, 0, HEADING, 1},
    };
    for (const Group& group : groups) {
        for (int speed = 0; speed < 3; ++speed) {
            const CommandId id = static_cast<CommandId>(group.first + speed);
            std::function<void()> effect;
            if (group.axis < 0) {
                const double forward = group.forward * moves[speed];
                const double right = group.right * moves[speed];
                effect = [this, forward, right] { move(forward, right); };
            } else {
                const int axis = group.axis;
                // general_rot_left_fast steps by -1.5 degrees, the two ids after it by -0.3 and
                // -0.15.
                const float step = group.sign * (axis == Y ? moves[speed] : turns[speed]);
                effect = [this, axis, step] { offset[axis] += step; };
            }
            // The phase is ignored, so each call adds one whole step, whatever the frame time.
            handler_handles.push_back(adapter.on_command(id, [effect](Phase) -> Result {
                effect();
                return ISimAdapter::COMMAND_CONTINUE_HOST;
            }));
        }
    }
}

void XPlaneCamera::move(double forward, double right)
{
    // Steps follow the view, not the nose: at heading 90 a forward step of 0.006 goes entirely
    // into x.
    const double h = get_heading() * DEG_TO_RAD;
    // Forward is towards the nose, along -z at heading 0.
    offset[Z] = static_cast<float>(offset[Z] - forward * std::cos(h) + right * std::sin(h));
    offset[X] = static_cast<float>(offset[X] + forward * std::sin(h) + right * std::cos(h));
}

void XPlaneCamera::set_position(const IPosition3D& position, bool reset)
{
    base[X] = position.x();
    base[Y] = position.y();
    base[Z] = position.z();
    base[HEADING] = position.heading();
    base[ROLL] = position.roll();
    base[PITCH] = position.pitch();
    // Without reset the offsets survive, so the user's adjustments carry over to the new base.
    if (reset) {
        for (float& value : offset)
            value = 0;
    }
}

float XPlaneCamera::get_x() const
{
    if (control)
        return base[X] + offset[X];
    float x = 0;
    float z = 0;
    host_eye(adapter, x, z);
    return x;
}

float XPlaneCamera::get_y() const
{
    if (control)
        return base[Y] + offset[Y];
    return read_host_camera().y - static_cast<float>(adapter.get_double(flightmodel_position_local_y));
}

float XPlaneCamera::get_z() const
{
    if (control)
        return base[Z] + offset[Z];
    float x = 0;
    float z = 0;
    host_eye(adapter, x, z);
    return z;
}

float XPlaneCamera::get_heading() const
{
    if (control)
        return base[HEADING] + offset[HEADING];
    // Not wrapped to 0..360: camera 10 and aircraft 350 give -340, which the sine and cosine in
    // move treat like 20.
    return read_host_camera().heading - adapter.get_float(flightmodel_position_psi);
}

float XPlaneCamera::get_pitch() const
{
    if (control)
        return base[PITCH] + offset[PITCH];
    return read_host_camera().pitch;
}

float XPlaneCamera::get_roll() const
{
    if (control)
        return base[ROLL] + offset[ROLL];
    return read_host_camera().roll;
}

void XPlaneCamera::start_control()
{
    // Set before the callback is registered, because camera_callback gives the camera back
    // whenever this flag is false.
    control = true;
    for (float& value : offset)
        value = 0;
    XPLMControlCamera(xplm_ControlCameraForever, camera_callback, this);
}

void XPlaneCamera::end_control()
{
    // The release itself happens in the next camera_callback, which sees the flag and returns 0.
    control = false;
}

int XPlaneCamera::camera_callback(XPLMCameraPosition_t* position, int losing_control, void* reference)
{
    XPlaneCamera* self = static_cast<XPlaneCamera*>(reference);
    // Returning 0 gives up the camera and leaves position unwritten.
    if (losing_control != 0 || self == nullptr || !self->control || position == nullptr)
        return 0;
    const ISimAdapter& adapter = self->adapter;
    const float psi_degrees = adapter.get_float(flightmodel_position_psi);
    const double psi = psi_degrees * DEG_TO_RAD;
    const double s = std::sin(psi);
    const double c = std::cos(psi);
    const float x = self->get_x();
    const float z = self->get_z();
    // Rotates about the vertical axis only, so the aircraft's pitch and roll don't move the eye.
    // With psi 90, x 10 and z 0 land 10 along local z.
    position->x =
        static_cast<float>(x * c - z * s + static_cast<float>(adapter.get_double(flightmodel_position_local_x)));
    position->z =
        static_cast<float>(x * s + z * c + static_cast<float>(adapter.get_double(flightmodel_position_local_z)));
    position->y = self->get_y() + static_cast<float>(adapter.get_double(flightmodel_position_local_y));
    position->heading = self->get_heading() + psi_degrees;
    position->pitch = self->get_pitch();
    position->roll = self->get_roll();
    return 1;
}

void XPlaneCamera::update(float)
{
    if (control && mouse_pan) {
        int mx = 0;
        int my = 0;
        XPLMGetMouseLocation(&mx, &my);
        const float x = static_cast<float>(mx);
        const float y = static_cast<float>(my);
        // -1 means no earlier sample: the first frame of a pan only records the mouse, so the view
        // doesn't jump. After that, 50 to the right turns the heading by 10 degrees.
        if (last_mouse_x > -1 && last_mouse_y > -1) {
            offset[HEADING] = static_cast<float>(offset[HEADING] + (x - last_mouse_x) * 0.2);
            offset[PITCH] = static_cast<float>(offset[PITCH] + (y - last_mouse_y) * 0.2);
        }
        last_mouse_x = x;
        last_mouse_y = y;
    } else {
        last_mouse_x = -1;
        last_mouse_y = -1;
    }
}

void XPlaneCamera::write_position() const
{
    // Append mode keeps the poses written earlier. The values are relative to the aircraft,
    // whoever flies the camera, and roll is left out.
    FILE* file = std::fopen("zyr_camera_positon.txt", "a");
    if (file == nullptr)
        return;
    std::fprintf(file, "%.3f, %.3f, %.3f, %.3f, %.3f\n", get_x(), get_y(), get_z(), get_heading(), get_pitch());
    std::fclose(file);
}

} // namespace ZYR
