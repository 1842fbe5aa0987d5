/*
 * Describes the F33A package for X-Plane 11 in one constant record and hands it to the shared
 * Bonanza base.
 */
#include "aircraft/carenado/BonanzaF33V4.h"

namespace ZYR::XPlane::Carenado {

// The first flag, v4, is true here; the serial pattern and first number match the X-Plane 10
// package.
const Bonanza::Variant BonanzaF33V4::VARIANT = {"Beechcraft Bonanza F33A",
                                                "Carenado F33 XP11",
                                                "Carenado Bonanza F33A v1.1 or newer for X-Plane 11",
                                                66,
                                                "33-590009-%d",
                                                13,
                                                true,
                                                false};

BonanzaF33V4::BonanzaF33V4(ISimAdapter& adapter)
    : Bonanza(adapter, VARIANT)
{
}

BonanzaF33V4::~BonanzaF33V4() = default;

} // namespace ZYR::XPlane::Carenado
