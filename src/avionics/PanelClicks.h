#pragma once

#include <memory>

#include "host/ISoundAdapter.h"

namespace ZYR {

class ISimAdapter;
class ISound;

// A panel unit's button clicks: one on the press, one on the release, heard in the
// internal view only. The sounds are made at the unit's first update.
class PanelClicks
{
public:
    // press, release: files of the package's sound folder ("bendix/click_1.wav").
    PanelClicks(const ISimAdapter& adapter, const char* press, const char* release);
    ~PanelClicks();

    // Makes the sounds not yet made.
    void load();
    void play_press() const;
    void play_release() const;
    // Plays a sound once when it exists and the view is internal.
    static void play_inside(const ISimAdapter& adapter, const ISound* sound);

private:
    const ISimAdapter& mAdapter;
    const char* mPressName;
    const char* mReleaseName;
    std::unique_ptr<ISound> mPress;
    std::unique_ptr<ISound> mRelease;
};

} // namespace ZYR
