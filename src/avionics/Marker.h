#pragma once

#include "avionics/AvionicsComponent.h"

namespace ZYR {

// The host's marker receiver: wear, failure and overhaul only.
class Marker : public AvionicsComponent
{
public:
    explicit Marker(ISimAdapter& adapter);
    ~Marker() override;
};

} // namespace ZYR
