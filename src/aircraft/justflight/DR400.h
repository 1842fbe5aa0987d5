#pragma once
#include "aircraft/HostModelAircraft.h"

namespace ZYR::XPlane::JustFlight {

// The Robin DR400 package: its kneeboard, hour meter, economies and state.
class DR400 : public HostModelAircraft
{
public:
    explicit DR400(ISimAdapter& adapter);
    ~DR400() override;

protected:
    void setup_kneeboard(Kneeboard& kneeboard) override;
};

} // namespace ZYR::XPlane::JustFlight
