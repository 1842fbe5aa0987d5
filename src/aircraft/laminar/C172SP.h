#pragma once
#include "aircraft/HostModelAircraft.h"

namespace ZYR::XPlane::Laminar {

// The host's own Cessna 172SP: its kneeboard, hour meter, economies and state.
class C172SP : public HostModelAircraft
{
public:
    explicit C172SP(ISimAdapter& adapter);
    ~C172SP() override;

protected:
    void setup_kneeboard(Kneeboard& kneeboard) override;
};

} // namespace ZYR::XPlane::Laminar
