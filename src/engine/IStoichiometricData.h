#pragma once

namespace ZYR {

// The mixture chemistry of one cylinder.
class IStoichiometricData
{
public:
    virtual ~IStoichiometricData() = default;
    virtual unsigned get_cylinder_number() const = 0;
    virtual float get_lambda() const = 0;
    virtual float get_sfc_ratio() const = 0;
    // kg/s, positive rich of the ideal flow, negative lean.
    virtual double get_offset_from_sfc_kgs() const = 0;
};

} // namespace ZYR
