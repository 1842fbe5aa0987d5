#pragma once

namespace ZYR {

// A curve y(x).
class XYFunction
{
public:
    virtual ~XYFunction() = default;
    virtual float get_y_value(float x) const = 0;
};

} // namespace ZYR
