#pragma once
#include "aircraft/HostModelAircraft.h"

namespace ZYR::XPlane::JustFlight {

// The Piper Arrow III package: its kneeboard, hour meter, economies and state.
class Arrow : public HostModelAircraft
{
public:
    explicit Arrow(ISimAdapter& adapter);
    ~Arrow() override;

protected:
    void setup_kneeboard(Kneeboard& kneeboard) override;
};

} // namespace ZYR::XPlane::JustFlight
