#pragma once
#include "core/IHotSpotsProvider.h"

namespace ZYR {

// What the package setup asks of the aircraft definition; the aircraft
// configuration base implements it.
class ISetupConfiguration : public IHotSpotsProvider
{
public:
    virtual bool is_experimental_fm_supported() const = 0;
    // True: the package is installed at the first frame without asking.
    virtual bool is_direct_installation() const = 0;
    // The supported model and version the package expects; empty for none.
    virtual const char* installation_hint_id() const = 0;
    // The short package text, such as "Carenado B58 XP11".
    virtual const char* friendly_id() const = 0;
    ~ISetupConfiguration() override = default;
};

} // namespace ZYR
