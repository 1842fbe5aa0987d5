/*
 * Connects the Turbo Arrow to its kneeboard builder, which reads the package's files: when
 * get_package_files() returns null, no page is built and the kneeboard stays as it came.
 */
#include "aircraft/justflight/TurboArrow.h"

#include "kneeboard/TurboArrowKneeboardBuilder.h"

namespace ZYR::XPlane::JustFlight {

TurboArrow::TurboArrow(ISimAdapter& adapter)
    : HostModelAircraft(adapter, "Piper P28R-201T Turbo Arrow", "JustFlight Turbo Arrow XP11")
{
}

TurboArrow::~TurboArrow() = default;

void TurboArrow::setup_kneeboard(Kneeboard& kneeboard)
{
    if (const ISimFilesAdapter* files = get_package_files()) {
        TurboArrowKneeboardBuilder(*files).BuildKneeboard(kneeboard);
    }
}

} // namespace ZYR::XPlane::JustFlight
