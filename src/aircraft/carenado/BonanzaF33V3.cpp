/*
 * Describes the F33A package for X-Plane 10 in one constant record and hands it to the shared
 * Bonanza base.
 */
#include "aircraft/carenado/BonanzaF33V3.h"

namespace ZYR::XPlane::Carenado {

// With both flags false, this is the plain case, without the version 11 or V35B differences.
const Bonanza::Variant BonanzaF33V3::VARIANT = {"Beechcraft Bonanza F33A",
                                                "Carenado F33 XP10",
                                                "Carenado Bonanza F33A v3.2 for X-Plane 10",
                                                61,
                                                "33-590009-%d",
                                                13,
                                                false,
                                                false};

BonanzaF33V3::BonanzaF33V3(ISimAdapter& adapter)
    : Bonanza(adapter, VARIANT)
{
}

BonanzaF33V3::~BonanzaF33V3() = default;

} // namespace ZYR::XPlane::Carenado
