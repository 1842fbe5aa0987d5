#pragma once
#include "aircraft/carenado/Centurion.h"

namespace ZYR::XPlane::Carenado {

// The Centurion package edition for X-Plane 10.
class CenturionV3 : public Centurion
{
public:
    explicit CenturionV3(ISimAdapter& adapter);
};

} // namespace ZYR::XPlane::Carenado
