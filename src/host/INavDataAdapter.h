#pragma once

namespace ZYR {

// Airport questions to the host's navigation database. Identifier buffers hold
// at least the host's identifier size (32 characters).
class INavDataAdapter
{
public:
    virtual ~INavDataAdapter() = default;
    // An empty text when there is no airport.
    virtual void get_nearest_airport_icao(char* out) const = 0;
    virtual bool is_valid_airport_icao(char* icao) const = 0;
};

} // namespace ZYR
