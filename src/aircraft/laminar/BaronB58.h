#pragma once
#include "aircraft/carenado/BaronB58Base.h"

namespace ZYR::XPlane::Laminar {

// The simulator's own Baron B58, flown by the same builder as the Carenado packages.
class BaronB58 : public Carenado::BaronB58Base
{
public:
    explicit BaronB58(ISimAdapter& adapter);
};

} // namespace ZYR::XPlane::Laminar
