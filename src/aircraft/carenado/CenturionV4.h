#pragma once
#include "aircraft/carenado/Centurion.h"

namespace ZYR::XPlane::Carenado {

// The Centurion package edition for X-Plane 11, with its own engine sound set when the
// package ships one.
class CenturionV4 : public Centurion
{
public:
    explicit CenturionV4(ISimAdapter& adapter);
};

} // namespace ZYR::XPlane::Carenado
