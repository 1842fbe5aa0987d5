#pragma once

#include "core/IActivationController.h"

namespace ZYR {

class ISimAdapter;

// Active while one of the host's custom sliders holds the given value.
class WBCustomSliderActivation : public IActivationController
{
public:
    WBCustomSliderActivation(ISimAdapter& adapter, unsigned slider, int value);
    bool is_active() const override;

private:
    ISimAdapter& mSimAdapter;
    unsigned mSlider;
    int mValue;
};

} // namespace ZYR
