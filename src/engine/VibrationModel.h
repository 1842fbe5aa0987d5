#pragma once

#include <memory>
#include <vector>

#include "core/Point.h"
#include "core/system/System.h"
#include "engine/IHarmonicsProvider.h"

namespace ZYR {

class IRatioProvider;
class LinearInterpolation;

// The vibration of one engine, amplitude and frequency over its rpm, handed every frame
// to the camera-shake plug-in and offered to other parts.
class VibrationModel : public System, public IHarmonicsProvider
{
public:
    VibrationModel(ISimAdapter& adapter, unsigned engine_number, Points amplitude_vs_rpm, Points frequency_vs_rpm);
    ~VibrationModel() override;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

    float get_harmonics_amplitude() const override;
    float get_harmonics_frequency() const override;
    unsigned get_number() const override;

    // The provider stays the caller's.
    void add_ratio_provider(const IRatioProvider& provider);

private:
    std::vector<const IRatioProvider*> mAmplitudeRatios;
    unsigned mEngineNumber;
    std::unique_ptr<LinearInterpolation> mAmplitudeVsRpm;
    std::unique_ptr<LinearInterpolation> mFrequencyVsRpm;
    float mHarmonicsAmplitude = 0.0f;
    float mHarmonicsFrequency = 0.0f;
};

} // namespace ZYR
