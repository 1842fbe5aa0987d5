#pragma once

#include <memory>
#include <string>

namespace ZYR {

class ISimAdapter;
class ISound;

// The press and release clicks of a panel unit's buttons, heard inside the cockpit.
// Missing sounds are made again at each create(); a sound that cannot be made stays silent.
class PanelClicks
{
public:
    // The names are files of the package's sound folder.
    PanelClicks(const ISimAdapter& adapter, std::string press_name, std::string release_name);
    ~PanelClicks();
    PanelClicks(const PanelClicks&) = delete;
    PanelClicks& operator=(const PanelClicks&) = delete;

    void create();
    void play_press() const;
    void play_release() const;

private:
    const ISimAdapter& mAdapter;
    std::string mPressName;
    std::string mReleaseName;
    std::unique_ptr<ISound> mPress;
    std::unique_ptr<ISound> mRelease;
};

} // namespace ZYR
