#pragma once
#include "core/IUpdate.h"

namespace ZYR {

// Switches the outside GTN avionics plug-in on and off; updated every frame.
class IGtnBridge : public IUpdate
{
public:
    virtual bool is_gtn_installed() const = 0;
    virtual void enable_gtn() = 0;
    virtual void disable_gtn() = 0;
    ~IGtnBridge() override = default;
};

} // namespace ZYR
