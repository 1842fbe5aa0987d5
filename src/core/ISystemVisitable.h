#pragma once

namespace ZYR {

class ISystemVisitor;

// A leaf calls its own visit overload; a container passes the visitor on.
class ISystemVisitable
{
public:
    virtual void accept(ISystemVisitor& visitor) = 0;
    virtual ~ISystemVisitable() = default;
};

} // namespace ZYR
