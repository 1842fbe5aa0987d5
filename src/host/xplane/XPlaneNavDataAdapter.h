#pragma once
#include "host/INavDataAdapter.h"

namespace ZYR {

class ISimAdapter;

// Airports of the host's navigation database.
class XPlaneNavDataAdapter : public INavDataAdapter
{
public:
    explicit XPlaneNavDataAdapter(const ISimAdapter& adapter)
        : adapter(adapter)
    {
    }
    ~XPlaneNavDataAdapter() override = default;

    void get_nearest_airport_icao(char* out) const override;
    // Only an airport whose identifier is the whole text, in any letter case.
    bool is_valid_airport_icao(char* icao) const override;

private:
    const ISimAdapter& adapter;
};

} // namespace ZYR
