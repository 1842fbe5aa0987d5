#pragma once
#include "aircraft/HostModelAircraft.h"

namespace ZYR::XPlane::JustFlight {

// The Piper Turbo Arrow package: its kneeboard, hour meter, economies and state.
class TurboArrow : public HostModelAircraft
{
public:
    explicit TurboArrow(ISimAdapter& adapter);
    ~TurboArrow() override;

protected:
    void setup_kneeboard(Kneeboard& kneeboard) override;
};

} // namespace ZYR::XPlane::JustFlight
