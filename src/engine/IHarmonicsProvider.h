#pragma once

namespace ZYR {

// The vibration of one engine.
class IHarmonicsProvider
{
public:
    virtual float get_harmonics_amplitude() const = 0;
    virtual float get_harmonics_frequency() const = 0;
    // The engine index, 0-based.
    virtual unsigned get_number() const = 0;
    virtual ~IHarmonicsProvider() = default;
};

} // namespace ZYR
