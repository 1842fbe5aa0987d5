#pragma once
#include "aircraft/carenado/Bonanza.h"

namespace ZYR::XPlane::Carenado {

// The Bonanza package of the F33A for host version 10.
class BonanzaF33V3 : public Bonanza
{
public:
    explicit BonanzaF33V3(ISimAdapter& adapter);
    ~BonanzaF33V3() override;

    static const Variant VARIANT;
};

} // namespace ZYR::XPlane::Carenado
