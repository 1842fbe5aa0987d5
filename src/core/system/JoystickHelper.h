#pragma once

#include "core/JoystickAxis.h"

namespace ZYR {

class ISimAdapter;

// Whether the user bound a joystick axis to a function in the host, and where it stands.
class JoystickHelper
{
public:
    explicit JoystickHelper(const ISimAdapter& adapter);
    virtual ~JoystickHelper();

    bool is_axis_active(JoystickAxis axis) const;
    float get_axis_value(JoystickAxis axis) const;
    // The host's axis-function number, -1 for none.
    int joystickaxis_to_int(JoystickAxis axis) const;

private:
    const ISimAdapter& m_adapter;
};

} // namespace ZYR
