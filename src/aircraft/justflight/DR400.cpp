/*
 * Sets up the DR400 on the shared host model base and adds its own kneeboard.
 */
#include "aircraft/justflight/DR400.h"

#include "kneeboard/DR400KneeboardBuilder.h"

namespace ZYR::XPlane::JustFlight {

DR400::DR400(ISimAdapter& adapter)
    : HostModelAircraft(adapter, "Robin DR400", "JustFlight DR400 XP11")
{
}

DR400::~DR400() = default;

void DR400::setup_kneeboard(Kneeboard& kneeboard)
{
    // Without package files the kneeboard is left untouched.
    if (const ISimFilesAdapter* files = get_package_files()) {
        DR400KneeboardBuilder(*files).BuildKneeboard(kneeboard);
    }
}

} // namespace ZYR::XPlane::JustFlight
