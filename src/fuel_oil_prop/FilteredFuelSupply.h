#pragma once

#include "core/IRatioProvider.h"

namespace ZYR {

class FuelFilter;

// An engine's fuel feed behind its filter: the feed upstream while the filter passes
// fuel, 0 once it has clogged. Handed to that engine's fuel lines, so a clogged filter
// starves its own engine only.
class FilteredFuelSupply : public IRatioProvider
{
public:
    FilteredFuelSupply(const IRatioProvider& upstream, const FuelFilter& filter);
    ~FilteredFuelSupply() override;

    float get_ratioprovider_value() const override;

private:
    const IRatioProvider& mUpstream;
    const FuelFilter& mFilter;
};

} // namespace ZYR
