#include "avionics/PanelClicks.h"

#include "avionics/PartSounds.h"
#include "host/ISound.h"

namespace ZYR {

PanelClicks::PanelClicks(const ISimAdapter& adapter, std::string press_name, std::string release_name)
    : mAdapter(adapter)
    , mPressName(std::move(press_name))
    , mReleaseName(std::move(release_name))
{
}

PanelClicks::~PanelClicks() = default;

void PanelClicks::create()
{
    if (!mPress) {
        mPress = PartSounds::create_named(mAdapter, mPressName.c_str(), EQUALIZER_INTERNAL);
    }
    if (!mRelease) {
        mRelease = PartSounds::create_named(mAdapter, mReleaseName.c_str(), EQUALIZER_INTERNAL);
    }
}

void PanelClicks::play_press() const
{
    if (mPress) {
        mPress->play(false);
    }
}

void PanelClicks::play_release() const
{
    if (mRelease) {
        mRelease->play(false);
    }
}

} // namespace ZYR
