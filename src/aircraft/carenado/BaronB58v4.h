/*
 * Declares the Baron whose constructor needs nothing but the simulator adapter.
 */
#pragma once
#include "aircraft/carenado/BaronB58Base.h"

namespace ZYR::XPlane::Carenado {

class BaronB58v4 : public BaronB58Base
{
public:
    explicit BaronB58v4(ISimAdapter& adapter);
};

} // namespace ZYR::XPlane::Carenado
