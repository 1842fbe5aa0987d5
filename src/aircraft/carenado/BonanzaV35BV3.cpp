/*
 * Describes the V35B package for X-Plane 10 in one constant record and hands it to the shared
 * Bonanza base.
 */
#include "aircraft/carenado/BonanzaV35BV3.h"

namespace ZYR::XPlane::Carenado {

// Only the last flag, v35b, is true. Putting 29 into the pattern gives 35-590118-29.
const Bonanza::Variant BonanzaV35BV3::VARIANT = {"Beechcraft Bonanza V35B",
                                                 "Carenado V35 XP10",
                                                 "Carenado Bonanza V35B v3.2 for X-Plane 10",
                                                 61,
                                                 "35-590118-%d",
                                                 29,
                                                 false,
                                                 true};

BonanzaV35BV3::BonanzaV35BV3(ISimAdapter& adapter)
    : Bonanza(adapter, VARIANT)
{
}

BonanzaV35BV3::~BonanzaV35BV3() = default;

} // namespace ZYR::XPlane::Carenado
