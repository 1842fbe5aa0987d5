/*
 * Makes two named clicks on load and plays them on request; before load both pointers are null and
 * playing does nothing. The names are kept as bare pointers, so their text must stay valid until
 * load has run.
 */
#include "avionics/PanelClicks.h"

#include "avionics/PartSounds.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

PanelClicks::PanelClicks(const ISimAdapter& adapter, const char* press, const char* release)
    : mAdapter(adapter)
    , mPressName(press)
    , mReleaseName(release)
{
}

PanelClicks::~PanelClicks() = default;

void PanelClicks::load()
{
    // A sound that came back null is tried again on the next call.
    if (!mPress) {
        mPress = PartSounds::create_named(mAdapter, mPressName, EQUALIZER_INTERNAL);
    }
    if (!mRelease) {
        mRelease = PartSounds::create_named(mAdapter, mReleaseName, EQUALIZER_INTERNAL);
    }
}

void PanelClicks::play_press() const
{
    play_inside(mAdapter, mPress.get());
}

void PanelClicks::play_release() const
{
    play_inside(mAdapter, mRelease.get());
}

void PanelClicks::play_inside(const ISimAdapter& adapter, const ISound* sound)
{
    if (sound != nullptr && adapter.get_int(DataId::graphics_view_view_is_external) == 0) {
        sound->play(false);
    }
}

} // namespace ZYR
