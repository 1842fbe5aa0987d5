#pragma once
#include <XPLMCamera.h>

#include <vector>

#include "core/IUpdate.h"
#include "host/ISimCamera.h"

namespace ZYR {

class ISimAdapter;

// The view camera. Free, it reports the host's camera in aircraft axes; in
// control, it flies the host camera at a base pose set by its user plus the
// offsets the user adds with the host's view commands and the mouse.
class XPlaneCamera : public ISimCamera, public IUpdate
{
public:
    explicit XPlaneCamera(ISimAdapter& adapter);
    ~XPlaneCamera() override;
    XPlaneCamera(const XPlaneCamera&) = delete;
    XPlaneCamera& operator=(const XPlaneCamera&) = delete;

    void set_position(const IPosition3D& position, bool reset) override;
    float get_x() const override;
    float get_y() const override;
    float get_z() const override;
    float get_heading() const override;
    float get_pitch() const override;
    float get_roll() const override;
    bool has_control() const override { return control; }
    void start_control() override;
    void end_control() override;

    // Mouse panning while in control.
    void update(float dt) override;

    static int camera_callback(XPLMCameraPosition_t* position, int losing_control, void* reference);

private:
    enum Axis {
        X,
        Y,
        Z,
        PITCH,
        ROLL,
        HEADING
    };

    void register_handlers();
    // Moves the eye by step metres along the view's heading (forward) and across it (right).
    void move(double forward, double right);
    void write_position() const;

    ISimAdapter& adapter;
    bool control = false;
    bool mouse_pan = false;
    std::vector<unsigned> handler_handles;
    float base[6] = {0, 0, 0, 0, 0, 0};
    float offset[6] = {0, 0, 0, 0, 0, 0};
    float last_mouse_x = -1;
    float last_mouse_y = -1;
};

} // namespace ZYR
