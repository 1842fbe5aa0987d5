/*
 * Passes engine vibration and g-force settings on to datarefs through the sim adapter, with each
 * access gated on the plug-in id that on_enable looks up.
 */
#include "host/xplane/XPlaneKelvorthAdapter.h"

#include <XPLMPlugin.h>

#include "host/ISimAdapter.h"

namespace ZYR {

XPlaneKelvorthAdapter::XPlaneKelvorthAdapter(ISimAdapter& adapter)
    : mAdapter(adapter)
{
}

void XPlaneKelvorthAdapter::on_enable()
{
    // The lookup gives -1 when no plug-in has the signature, the same value the field starts with,
    // so one test covers "not found" and "not enabled yet".
    mPluginId = XPLMFindPluginBySignature(mSignature);
}

// The last values written stay with the camera-shake plug-in.
void XPlaneKelvorthAdapter::on_disable() {}

bool XPlaneKelvorthAdapter::is_shake_available() const
{
    return mPluginId != -1;
}

void XPlaneKelvorthAdapter::override_engine_vibrations(bool on)
{
    if (is_shake_available())
        mAdapter.set_int(DataId::tavermond_kelvorth_pistonengine_override_vibration, on ? 1 : 0);
}

void XPlaneKelvorthAdapter::set_engine_vibration_ratio(unsigned engine, float ratio)
{
    if (is_shake_available())
        mAdapter.set_float(DataId::tavermond_kelvorth_pistonengine_vibration_ratio, int(engine), ratio);
}

void XPlaneKelvorthAdapter::set_engine_vibration_frequency(unsigned engine, float frequency)
{
    if (is_shake_available())
        mAdapter.set_float(DataId::tavermond_kelvorth_pistonengine_vibration_freq, int(engine), frequency);
}

float XPlaneKelvorthAdapter::get_gforce_general_sensitivity() const
{
    // 0 also stands for an absent plug-in; a caller that must tell the two apart asks
    // is_shake_available.
    return is_shake_available() ? mAdapter.get_float(DataId::tavermond_kelvorth_gforce_sensitivity) : 0.0f;
}

void XPlaneKelvorthAdapter::set_gforce_general_sensitivity(float sensitivity)
{
    if (is_shake_available())
        mAdapter.set_float(DataId::tavermond_kelvorth_gforce_sensitivity, sensitivity);
}

} // namespace ZYR
