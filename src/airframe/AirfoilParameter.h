/*
 * Joins a reference value, a curve and a list of factors into one flight-model target. Reference
 * and factors are read through interfaces, so they can come from datarefs or from other systems.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"
#include "core/SettingsId.h"
#include "host/DataId.h"

namespace ZYR {

class DatarefValueProvider;
class IRatioProvider;
class ISimAdapter;
class IValueProvider;

// A correction of the host's flight model: curve(reference) times factors,
// written into a target inside a window of height and airspeed, faded out
// linearly with height.
class AirfoilParameter : public IUpdate
{
public:
    AirfoilParameter(ISimAdapter& adapter, DataId reference, DataId target, Points points);
    AirfoilParameter(ISimAdapter& adapter, const IValueProvider& reference, DataId target, Points points);
    ~AirfoilParameter() override;
    AirfoilParameter(const AirfoilParameter&) = delete;
    AirfoilParameter& operator=(const AirfoilParameter&) = delete;

    void set_linear_effect_agl(bool linear);
    void set_debug(const char* label);
    void set_min_agl_ft(float feet);
    void set_max_agl_ft(float feet);
    void set_min_ias(float knots);
    void set_max_ias(float knots);
    void set_simvar_index(int index);
    void set_control_setting(SettingsId setting);
    void add_ratioprovider(const IRatioProvider& provider);
    void update(float dt) override;

private:
    ISimAdapter& mSimAdapter;
    LinearInterpolation mCurve;
    // Set only by the constructor that takes a DataId. It must stay declared before mReference,
    // which is bound to it during construction.
    std::unique_ptr<DatarefValueProvider> mOwnedReference;
    const IValueProvider& mReference;
    DataId mTarget;
    std::vector<const IRatioProvider*> mRatios;
    bool mSettingGate = false;
    // Has no effect until mSettingGate is true.
    SettingsId mGateSetting = SettingsId::damages_on;
    bool mLinearFade = true;
    std::string mDebugLabel;
    float mMinAgl = 0.0f;
    // Metres, like mMinAgl; with the default window the fade is slight, a factor of 0.99 at 1000
    // m.
    float mMaxAgl = 100000.0f;
    // Knots; by default nothing is written below 20 knots, such as when parked.
    float mMinIas = 20.0f;
    float mMaxIas = 10000.0f;
};

} // namespace ZYR
