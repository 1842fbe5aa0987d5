#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;
class KneeboardTable;

class BonanzaF33ABKneeboardBuilder : public KneeboardBuilder
{
public:
    explicit BonanzaF33ABKneeboardBuilder(const ISimFilesAdapter& files);
    ~BonanzaF33ABKneeboardBuilder() override;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

    void add_cruise_table_header(KneeboardTable& table, const char* condition) const;
    // Pressure altitude, OAT in F and C, engine speed, manifold pressure, fuel flow in PPH and GPH, TAS, CAS.
    void add_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude, const char* oat_f,
                              const char* oat_c, const char* rpm, const char* map, const char* pph, const char* gph,
                              const char* tas, const char* cas) const;

private:
    const ISimFilesAdapter& mFiles;
};

} // namespace ZYR
