#pragma once

namespace ZYR {

// The aircraft key known to the FSEconomy service; empty when none is set.
class IFSEconomyIdProvider
{
public:
    virtual const char* get_fseconomy_aircraft_id() const = 0;
    virtual ~IFSEconomyIdProvider() = default;
};

} // namespace ZYR
