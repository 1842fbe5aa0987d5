/*
 * Sets up the Arrow III on the shared host model base and adds its own kneeboard.
 */
#include "aircraft/justflight/Arrow.h"

#include "kneeboard/Arrow3KneeboardBuilder.h"

namespace ZYR::XPlane::JustFlight {

Arrow::Arrow(ISimAdapter& adapter)
    : HostModelAircraft(adapter, "Piper P28R-201 Arrow III", "JustFlight Arrow XP11")
{
}

Arrow::~Arrow() = default;

void Arrow::setup_kneeboard(Kneeboard& kneeboard)
{
    // Without package files the kneeboard is left untouched.
    if (const ISimFilesAdapter* files = get_package_files()) {
        Arrow3KneeboardBuilder(*files).BuildKneeboard(kneeboard);
    }
}

} // namespace ZYR::XPlane::JustFlight
