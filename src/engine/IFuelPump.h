#pragma once

namespace ZYR {

// A pump that feeds an engine's fuel lines.
class IFuelPump
{
public:
    // The pump delivers fuel, so the lines may build pump pressure.
    virtual bool is_on() const = 0;
    // The engine index, 0-based.
    virtual unsigned number() const = 0;
    virtual ~IFuelPump() = default;
};

} // namespace ZYR
