#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class KneeboardTable;

class BaronB58KneeboardBuilder : public KneeboardBuilder
{
public:
    BaronB58KneeboardBuilder();
    ~BaronB58KneeboardBuilder() override;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

    void add_cruise_table_header(KneeboardTable& table) const;
    // Pressure altitude, IOAT in C and F, manifold pressure, fuel flow per engine in PPH and GPH, KIAS, KTAS.
    void add_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude, const char* ioat_c,
                              const char* ioat_f, const char* manifold_pressure, const char* pph, const char* gph,
                              const char* kias, const char* ktas) const;
};

} // namespace ZYR
