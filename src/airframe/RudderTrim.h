#pragma once

#include "airframe/Trim.h"

namespace ZYR {

// The rudder trim, kept across flights.
class RudderTrim : public Trim
{
public:
    explicit RudderTrim(ISimAdapter& adapter);
    ~RudderTrim() override;
};

} // namespace ZYR
