#pragma once

namespace ZYR {

// The camera-shake plug-in's engine vibration and g-force settings. Every
// operation is harmless when that plug-in is not installed.
class IShakeAdapter
{
public:
    virtual void override_engine_vibrations(bool on) = 0;
    virtual void set_engine_vibration_ratio(unsigned engine, float ratio) = 0;
    virtual void set_engine_vibration_frequency(unsigned engine, float frequency) = 0;
    // 0 when the plug-in is absent.
    virtual float get_gforce_general_sensitivity() const = 0;
    virtual void set_gforce_general_sensitivity(float sensitivity) = 0;
    virtual ~IShakeAdapter() = default;
};

} // namespace ZYR
