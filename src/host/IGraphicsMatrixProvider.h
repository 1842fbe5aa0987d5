#pragma once

namespace ZYR {

// The host's current drawing matrices and viewport.
class IGraphicsMatrixProvider
{
public:
    // 16 floats, column by column.
    virtual void get_modelview_matrix(float* out) const = 0;
    virtual void get_projection_matrix(float* out) const = 0;
    // 4 integers: x, y, width, height.
    virtual void get_viewport(int* out) const = 0;
    virtual ~IGraphicsMatrixProvider() = default;
};

} // namespace ZYR
