#pragma once

#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"
#include "core/SettingsId.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// More or less authority for a control at a given speed: adds
// curve(indicated airspeed) times the control's position to a target.
class ControlAuthority : public IUpdate
{
public:
    ControlAuthority(ISimAdapter& adapter, DataId control, DataId target, Points points);
    ControlAuthority(ISimAdapter& adapter, DataId control, int index, DataId target, Points points);
    ~ControlAuthority() override;

    void set_min_agl_ft(float feet);
    void set_control_setting(SettingsId setting);
    void update(float dt) override;

private:
    ISimAdapter& mSimAdapter;
    DataId mControl;
    DataId mTarget;
    int mIndex;
    LinearInterpolation mCurve;
    bool mSettingGate = false;
    float mMinAgl = 0.0f;
    SettingsId mGateSetting = SettingsId::damages_on;
};

} // namespace ZYR
