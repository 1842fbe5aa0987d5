#pragma once

#include "airframe/Trim.h"

namespace ZYR {

// The aileron trim, kept across flights.
class AileronTrim : public Trim
{
public:
    explicit AileronTrim(ISimAdapter& adapter);
    ~AileronTrim() override;
};

} // namespace ZYR
