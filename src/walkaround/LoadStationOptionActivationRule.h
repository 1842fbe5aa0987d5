#pragma once

#include "core/IActivationController.h"

namespace ZYR {

class LoadStationOptions;

// Active while a load station's chosen option is the given one.
class LoadStationOptionActivationRule : public IActivationController
{
public:
    LoadStationOptionActivationRule(const LoadStationOptions& options, unsigned index);
    bool is_active() const override;

private:
    const LoadStationOptions& mOptions;
    unsigned mIndex;
};

} // namespace ZYR
