/*
 * Supplies only the variant, texts and number that BaronB58Base needs for this Baron.
 */
#include "aircraft/laminar/BaronB58.h"

namespace ZYR::XPlane::Laminar {

BaronB58::BaronB58(ISimAdapter& adapter)
    : BaronB58Base(adapter, Variant::Laminar, "Laminar B58 XP11", "Laminar Research default B58 Baron", 69)
{
}

} // namespace ZYR::XPlane::Laminar
