#pragma once

namespace ZYR {

// The mixture an engine runs with: 0 cut-off, 1 full rich.
class IMixtureDataProvider
{
public:
    virtual float get_commanded_mixture_ratio() const = 0;
    virtual ~IMixtureDataProvider() = default;
};

} // namespace ZYR
