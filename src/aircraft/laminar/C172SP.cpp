/*
 * Hands the kneeboard to a temporary builder that takes no package files, so the pages are built
 * without any check.
 */
#include "aircraft/laminar/C172SP.h"

#include "kneeboard/Cessna172SPKneeboardBuilder.h"

namespace ZYR::XPlane::Laminar {

C172SP::C172SP(ISimAdapter& adapter)
    : HostModelAircraft(adapter, "Cessna 172SP", "Laminar C172 XP11")
{
}

C172SP::~C172SP() = default;

void C172SP::setup_kneeboard(Kneeboard& kneeboard)
{
    Cessna172SPKneeboardBuilder().BuildKneeboard(kneeboard);
}

} // namespace ZYR::XPlane::Laminar
