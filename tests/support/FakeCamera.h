#pragma once
#include <vector>

#include "core/IPosition3D.h"
#include "host/ISimCamera.h"

namespace ZYRTest {

// A camera whose pose the test sets; a set position is only written down.
class FakeCamera : public ZYR::ISimCamera
{
public:
    void set_position(const ZYR::IPosition3D& position, bool reset) override
    {
        placed_x.push_back(position.x());
        resets += reset ? 1 : 0;
    }
    float get_x() const override { return x; }
    float get_y() const override { return y; }
    float get_z() const override { return z; }
    float get_heading() const override { return heading; }
    float get_pitch() const override { return pitch; }
    float get_roll() const override { return roll; }
    bool has_control() const override { return control; }
    void start_control() override { control = true; }
    void end_control() override { control = false; }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float heading = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    bool control = false;
    // The x of every set position, and how many reset the user's offsets.
    std::vector<float> placed_x;
    int resets = 0;
};

} // namespace ZYRTest
