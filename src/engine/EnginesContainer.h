#pragma once

namespace ZYR {

// The common base of what holds an aircraft's engines. It has no behaviour of its own.
class EnginesContainer
{
public:
    virtual ~EnginesContainer() = default;
};

} // namespace ZYR
