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
// The host's engine count held to the 0..8 its engine arrays hold, so that a
// damaged count never walks past them.
int engine_count(const ISimAdapter& adapter);
constexpr int MAX_ENGINES = 8;

} // namespace Helpers

} // namespace ZYR
