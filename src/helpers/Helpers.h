#pragma once
// All the helpers; new code may include just the header of the concern it uses.
#include "helpers/Atmosphere.h"
#include "helpers/Files.h"
#include "helpers/Numbers.h"
#include "helpers/OilGrades.h"
#include "helpers/Strings.h"
#include "helpers/Time.h"
#include "helpers/Units.h"

namespace ZYR {

class ISimAdapter;

namespace Helpers {

// No engine runs, the aircraft is on the ground and almost still. Reads the
// host, so it is defined with the system framework (core/OnGroundSafe.cpp).
bool on_ground_safe(const ISimAdapter& adapter);

} // namespace Helpers

} // namespace ZYR
