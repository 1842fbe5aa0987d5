#pragma once

#include "core/IActivated.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class ISimAdapter;

// Takes over the host's drawing of a turning propeller's disc: its stroboscopic apparent
// speed, its transparency by daylight and the width of its side view.
class PropellerDisc : public IUpdate, public IActivated
{
public:
    PropellerDisc(ISimAdapter& adapter, int engine_number);
    ~PropellerDisc() override;

    void update(float dt) override;
    void on_enable() override;
    void on_disable() override;

private:
    LinearInterpolation mApparentSpeed;
    LinearInterpolation mDiscAlpha;
    LinearInterpolation mSideAlpha;
    LinearInterpolation mDiscS;
    LinearInterpolation mSideWidth;
    ISimAdapter& mAdapter;
    int mEngineNumber;
};

} // namespace ZYR
