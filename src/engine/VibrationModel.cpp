/*
 * Looks up vibration amplitude and frequency from the engine's rpm, scales the amplitude by the
 * registered ratios and stores both for the getters. The same values go to the shake adapter when
 * there is one, so other users of the harmonics do not depend on it.
 */
#include "engine/VibrationModel.h"

#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/LinearInterpolation.h"
#include "engine/EngineSpeedHold.h"
#include "engine/FiniteValues.h"
#include "helpers/Helpers.h"
#include "host/IShakeAdapter.h"
#include "host/ISimAdapter.h"

namespace ZYR {

VibrationModel::VibrationModel(ISimAdapter& adapter, unsigned engine_number, Points amplitude_vs_rpm,
                               Points frequency_vs_rpm)
    : System(adapter)
    , mEngineNumber(engine_number)
    , mAmplitudeVsRpm(new LinearInterpolation(std::move(amplitude_vs_rpm)))
    , mFrequencyVsRpm(new LinearInterpolation(std::move(frequency_vs_rpm)))
{
}

// Defined here, where LinearInterpolation is a complete type, because the unique_ptr members need
// that to delete their curves.
VibrationModel::~VibrationModel() = default;

void VibrationModel::accept(ISystemVisitor& visitor)
{
    // The cast selects the visitor's overload for the interface, so visitors see a harmonics
    // provider and not this class.
    visitor.visit(static_cast<IHarmonicsProvider&>(*this));
}

void VibrationModel::on_enable()
{
    System::on_enable();
    // A null shake adapter is allowed; the model then runs without handing anything over.
    if (IShakeAdapter* shake = get_adapter().get_shake_adapter()) {
        shake->override_engine_vibrations(true);
    }
}

void VibrationModel::on_disable()
{
    System::on_disable();
}

void VibrationModel::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    // While paused, the getters keep the values of the last running update.
    if (sim.is_sim_paused()) {
        return;
    }
    const float rpm = Helpers::rads_to_rpm(
        FiniteValues::or_fallback(EngineSpeedHold::host_rads(sim, static_cast<int>(mEngineNumber)), 0.0f));
    float amplitude = mAmplitudeVsRpm->get_y_value(rpm);
    for (const IRatioProvider* ratio : mAmplitudeRatios) {
        // The ratios multiply: 0.8 from the curve with two providers at 0.5 becomes 0.2. One
        // provider at 0 silences the amplitude, while the frequency is unaffected.
        amplitude *= ratio->get_ratioprovider_value();
    }
    mHarmonicsAmplitude = FiniteValues::or_fallback(amplitude, 0.0f);
    mHarmonicsFrequency = FiniteValues::or_fallback(mFrequencyVsRpm->get_y_value(rpm), 0.0f);
    if (IShakeAdapter* shake = sim.get_shake_adapter()) {
        shake->set_engine_vibration_ratio(mEngineNumber, mHarmonicsAmplitude);
        shake->set_engine_vibration_frequency(mEngineNumber, mHarmonicsFrequency);
    }
}

bool VibrationModel::is_running() const
{
    return true;
}

float VibrationModel::get_harmonics_amplitude() const
{
    return mHarmonicsAmplitude;
}

float VibrationModel::get_harmonics_frequency() const
{
    return mHarmonicsFrequency;
}

unsigned VibrationModel::get_number() const
{
    return mEngineNumber;
}

void VibrationModel::add_ratio_provider(const IRatioProvider& provider)
{
    // The pointer is used in later updates, so the provider must stay alive as long as this model
    // is updated. Adding one twice applies its ratio twice.
    mAmplitudeRatios.push_back(&provider);
}

} // namespace ZYR
