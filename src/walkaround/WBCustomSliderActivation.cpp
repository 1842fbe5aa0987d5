/*
 * Reads the slider's value from the host at each query, so nothing is cached; only an exact match
 * with the configured value counts as active.
 */
#include "walkaround/WBCustomSliderActivation.h"

#include "host/ISimAdapter.h"

namespace ZYR {

WBCustomSliderActivation::WBCustomSliderActivation(ISimAdapter& adapter, unsigned slider, int value)
    : mSimAdapter(adapter)
    , mSlider(slider)
    , mValue(value)
{
}

bool WBCustomSliderActivation::is_active() const
{
    return mSimAdapter.get_int(DataId::cockpit2_switches_custom_slider_on, static_cast<int>(mSlider)) == mValue;
}

} // namespace ZYR
