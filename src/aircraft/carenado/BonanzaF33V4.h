#pragma once
#include "aircraft/carenado/Bonanza.h"

namespace ZYR::XPlane::Carenado {

// The Bonanza package of the F33A for host version 11.
class BonanzaF33V4 : public Bonanza
{
public:
    explicit BonanzaF33V4(ISimAdapter& adapter);
    ~BonanzaF33V4() override;

    static const Variant VARIANT;
};

} // namespace ZYR::XPlane::Carenado
