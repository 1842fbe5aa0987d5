#pragma once

namespace ZYR {

// Advanced once per frame; dt is the frame time in seconds.
class IUpdate
{
public:
    virtual void update(float dt) = 0;
    virtual ~IUpdate() = default;
};

} // namespace ZYR
