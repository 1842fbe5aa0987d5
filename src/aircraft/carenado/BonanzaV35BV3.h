#pragma once
#include "aircraft/carenado/Bonanza.h"

namespace ZYR::XPlane::Carenado {

// The Bonanza package of the V35B with its optional tip tanks, for host version 10.
class BonanzaV35BV3 : public Bonanza
{
public:
    explicit BonanzaV35BV3(ISimAdapter& adapter);
    ~BonanzaV35BV3() override;

    static const Variant VARIANT;
};

} // namespace ZYR::XPlane::Carenado
