#pragma once

#include "core/IValueUpdater.h"

namespace ZYR {

// A change of a system's status per frame; only negative changes count.
class IDamage : public IValueUpdater
{
public:
    ~IDamage() override = default;
    virtual const char* get_description() const = 0;
};

} // namespace ZYR
