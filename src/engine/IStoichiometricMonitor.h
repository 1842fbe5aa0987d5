#pragma once

namespace ZYR {

// What an engine's mixture monitor tells its readers that need no chemistry of their own
// (the backfire sounds): how rich the mixture burns and whether the host runs the engine.
class IStoichiometricMonitor
{
public:
    // Fuel flow over best power times specific consumption; well above 1 when very rich, 0 stopped.
    virtual float get_average_sfc_ratio() const = 0;
    // True while the host reports the engine running.
    virtual bool has_valid_data() const = 0;
    virtual unsigned get_engine_number() const = 0;
    virtual ~IStoichiometricMonitor() = default;
};

} // namespace ZYR
