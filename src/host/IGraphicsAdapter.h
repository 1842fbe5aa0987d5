#pragma once
#include "host/IExtraGraphicsLibrary.h"
#include "host/IGraphicsLibrary.h"

namespace ZYR {

// The drawing service every window, widget and display is given.
class IGraphicsAdapter : public IGraphicsLibrary, public IExtraGraphicsLibrary
{
public:
    ~IGraphicsAdapter() override = default;
};

} // namespace ZYR
